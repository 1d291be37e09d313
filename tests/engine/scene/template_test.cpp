/*
 * Checks how objects are made from YAML templates, styles and overrides, and how faults in them
 * are reported. `Latch` offers an object reference, a list of component references, a method call
 * and a number, so that the tests can see where each one leads after instantiation. Files are
 * added under a name, instantiated by it, and the resulting tree is then searched by path.
 */
#include "engine/scene/template.h"

#include "engine/scene/method_call.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Latch : Component {
    static void Describe(Description<Latch>& type) {
        type.Field("door", &Latch::door).Field("seconds", &Latch::seconds);
        type.Field("onOpen", &Latch::onOpen).Field("others", &Latch::others);
        type.Method("Open", &Latch::Open);
    }
    void Open() { ++openings; }

    Ref<SceneObject> door;
    std::vector<Ref<Latch>> others;
    MethodCall onOpen;
    float seconds = 3;
    int openings = 0;
};

// Adds nothing of its own: it shows that the fields described for `Latch` can be set on a derived
// class, and that a list of `Latch` references accepts it.
struct SpringLatch final : Latch {};

class TemplateTest : public support::EngineTest {
protected:
    TemplateTest() {
        ComponentRegistry::Get().Add<Latch>("Latch").Add<SpringLatch>("SpringLatch");
        // The call starts from "Door": "../.." leads over "Post" to the root of the gate, and
        // ".Open" names the method there. The root in turn refers down to "Door", so references
        // cross in both directions.
        AddFile("gate.yaml",
                "Latch: {door: Door, others: [Door]}\n"
                "children: [{name: Post, children: [{name: Door, SpringLatch: {onOpen: "
                "../...Open}}]}]");
    }
};

TEST_F(TemplateTest, EachInstanceRefersToItsOwnParts) {
    AddFile("yard.yaml",
            "children:\n"
            "- {template: gate, name: A}\n"
            "- {template: gate, name: B, Latch: {seconds: 9}, override: {Door: {tag: Red}}}");
    SceneObject& yard = *Instantiate("yard");
    // Copies the live objects, not the file, so the references must be moved from the parts of
    // `yard` to those of `copy`.
    SceneObject& copy = Instantiate(yard);

    const Latch& latch = *copy.FindChild("B")->GetComponent<Latch>();
    EXPECT_EQ(latch.seconds, 9);
    EXPECT_EQ(latch.door, copy.FindChild("B/Post/Door"));
    EXPECT_EQ(latch.door->tag, "Red");
    // The override belongs to gate B and must not reach A, made from the same template.
    EXPECT_EQ(copy.FindChild("A/Post/Door")->tag, "");

    // Goes from the root to the door and by its `onOpen` back to the root. The count must rise in
    // the copy and stay 0 in the original.
    latch.others.at(0)->onOpen();
    EXPECT_EQ(latch.openings, 1);
    EXPECT_EQ(yard.FindChild("B")->GetComponent<Latch>()->openings, 0);
}

TEST_F(TemplateTest, StylesTakeParametersAndYieldToTheObject) {
    // "latched" takes its time from `$slow`, which is 8, unless told otherwise; "pair" has 1 as
    // its default and hands its own time on to "x".
    AddFile("kit.styles.yaml",
            "values: {slow: 8}\n"
            "styles:\n"
            "  latched: {parameters: {time: $slow}, tag: A, Latch: {seconds: $time, door: .}}\n"
            "  pair:\n"
            "    parameters: {time: 1}\n"
            "    children: [{name: x, style: latched, with: {time: $time}}]");
    SceneObject& top = Build(
        "use: kit\n"
        "style: pair\n"
        "with: {time: 2}\n"
        "layer: 5\n"
        "children: [{name: y, style: latched, tag: $1.99, Latch: {door: x}}]");

    const auto latches = top.GetComponentsInChildren<Latch>();
    ASSERT_EQ(latches.size(), 2u);
    // The style's child "x" comes before the object's own "y". It gets 2, since `with` at the top
    // replaces the 1 of "pair", while "y" passes nothing and falls back on 8.
    EXPECT_EQ(latches[0]->seconds, 2);
    EXPECT_EQ(latches[1]->seconds, 8);
    // The object's own `door: x` wins over the "." of the style, which stands for the object
    // itself.
    EXPECT_EQ(latches[1]->door->name, "x");
    // Names no value, so the text stays as it is.
    EXPECT_EQ(latches[1]->Object().tag, "$1.99");
    EXPECT_EQ(latches[1]->Object().Layer(), 5);
}

TEST_F(TemplateTest, FaultsAreLoggedOnceWithTheirPlace) {
    const struct {
        const char *yaml, *message;
    } cases[] = {
        {"\ncolour: red", "bad.yaml:2: an object has no \"colour\""},
        {"Latch:\n  second: 1", "bad.yaml:2: unknown field \"second\""},
        {"Latch: {door: Nowhere}", "bad.yaml:1: there is no object \"Nowhere\""},
        {"{Latch: {others: [a]}, children: [{name: a}]}", "lacks the component"},
        {"Latch: {onOpen: Shut}", "no component answers to \"Shut\""},
        {"template: missing", "bad.yaml:1: there is no \"missing\""},
        {"children: [{template: bad}]", "bad.yaml: includes itself"},
        {"{template: gate, override: {Roof: {}}}", "no \"Roof\" to override"},
        {"{styles: {a: {style: a}}, style: a}", "style \"a\" uses itself"},
        {"layer: 32", "layers run from 0 to 31"},
        {"- a list", "bad.yaml:1: expected a map"},
    };
    for (const auto& fault : cases) {
        // Replaces the file of the case before, so its new content has to be read although the
        // name is the same.
        AddFile("bad.yaml", fault.yaml);
        EXPECT_EQ(Instantiate("bad"), nullptr);
        // Fails again, but adds no second message: the list below must hold exactly one.
        EXPECT_EQ(Instantiate("bad"), nullptr);
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(fault.message)));
    }
}

}  // namespace
}  // namespace engine
