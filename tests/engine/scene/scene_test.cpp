/*
 * Checks the life of scene objects: the order of component steps, lookup by class, destruction,
 * parenting and scene loads. `Witness` components write each step into a static list and may run a
 * script at a chosen line, so a test can change the scene in the middle of a step. The tests build
 * objects from YAML or code, run frames and compare the list, which `Steps` empties with each
 * look. List and scripts are shared by all witnesses, so the fixture has to clear them between
 * tests.
 */
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down its steps, and runs a script at the one that a test picks.
class Witness final : public Component {
public:
    // Static, so that the lines outlive the witnesses that wrote them, as in the checks for
    // "destroy".
    static inline std::vector<std::string> steps;
    static inline std::map<std::string, std::function<void(Witness&)>> scripts;

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(std::string_view step) {
        const std::string line = fmt::format("{} {}", Object().name, step);
        steps.push_back(line);
        // The line is stored before its script runs, so steps that the script causes are listed
        // after it. In "a wake" the script may even destroy this component's object.
        if (scripts.contains(line)) scripts[line](*this);
    }
};

/// Interfaces that lie at a different distance from the `Component` in each class that has them.
struct Hearing {
    virtual ~Hearing() = default;
    int heard = 0;
};
struct Seeing {
    virtual ~Seeing() = default;
    int seen = 0;
};
class Ear final : public Component, public Hearing {};
class Eye final : public Seeing, public Component {};
class Face final : public Component, public Seeing, public Hearing {};

class SceneTest : public support::EngineTest {
protected:
    // Lets the YAML in the tests name `Witness` as a component.
    SceneTest() { ComponentRegistry::Get().Add<Witness>("Witness"); }
    ~SceneTest() override {
        // Scripts go first: they may capture locals of a test body that has already ended, and
        // `DestroyAll` can still cause steps that would call them. The steps go last, since the
        // destruction writes new ones.
        Witness::scripts.clear();
        Scene::Get().DestroyAll();
        Witness::steps.clear();
    }

    // Hands over the lines since the last call and leaves the list empty, so a bare call just
    // discards what came before.
    static std::vector<std::string> Steps() { return std::exchange(Witness::steps, {}); }
};

TEST_F(SceneTest, StepsComeInOrderAndAHiddenChildStaysHidden) {
    SceneObject& a = Build("{name: a, Witness: , children: [{name: b, active: false, Witness: }]}");
    EXPECT_THAT(Steps(), ElementsAre("a wake", "a enable"));
    RunFrames();
    // The start is put off from `Build` to the first frame, where it comes right before the frame
    // step.
    EXPECT_THAT(Steps(), ElementsAre("a start", "a frame"));

    a.SetActive(false);
    a.SetActive(true);
    EXPECT_THAT(Steps(), ElementsAre("a disable", "a enable"));
    // Bringing `a` back does not activate `b`, which has its own inactive flag, and `Find` passes
    // over it.
    EXPECT_EQ(a.Find("b"), nullptr);

    // What never woke is not told of its end.
    a.DestroyNow();
    EXPECT_THAT(Steps(), ElementsAre("a disable", "a destroy"));
}

TEST_F(SceneTest, OnlyOverriddenStepsAreListed) {
    EXPECT_TRUE(ComponentTypeOf<Witness>().starts);
    // `Witness` overrides `OnStart`, and just one of the three steps that are flagged here.
    EXPECT_THAT(ComponentTypeOf<Witness>().steps, ElementsAre(false, true, false));
}

TEST_F(SceneTest, AComponentIsFoundByEachOfItsClassesWhereverThatLiesInIt) {
    SceneObject& senses = Scene::Get().Create("Senses");
    Ear& ear = senses.AddComponent<Ear>();
    Eye& eye = senses.AddComponent<Eye>();
    Face& face = senses.AddComponent<Face>();
    SceneObject& blind = Scene::Get().Create("Blind");
    Face& otherFace = blind.AddComponent<Face>();
    blind.AddComponent<Ear>();

    // Each is asked twice, since only the first answer for a class comes from the language.
    for (int round = 0; round < 2; ++round) {
        // The expected pointers are cast because a base such as `Hearing` lies at its own offset
        // in each class; the address of the whole component would be wrong. The order is that in
        // which the components were added.
        EXPECT_THAT(senses.GetComponents<Hearing>(),
                    ElementsAre(static_cast<Hearing*>(&ear), static_cast<Hearing*>(&face)));
        EXPECT_THAT(senses.GetComponents<Seeing>(),
                    ElementsAre(static_cast<Seeing*>(&eye), static_cast<Seeing*>(&face)));
        // All three match `Component`, so the one added first is given.
        EXPECT_EQ(senses.GetComponent<Component>(), &ear);
        EXPECT_EQ(senses.GetComponent<const Face>(), &face);
        EXPECT_EQ(senses.GetComponent<Witness>(), nullptr);
        // Here the first match is a `Face`, whereas on `senses` it was an `Ear`: an offset
        // remembered for `Hearing` must also depend on the component's own class.
        EXPECT_EQ(blind.GetComponent<Hearing>(), static_cast<Hearing*>(&otherFace));
        EXPECT_EQ(blind.GetComponent<Eye>(), nullptr);
    }
}

TEST_F(SceneTest, WhatComesUpInMidFrameMissesThatFramesStep) {
    SceneObject& a = Build("{name: a, Witness: , children: [{name: b, active: false, Witness: }]}");
    // Activated within the frame step of `a`, `b` wakes and is enabled at once, but its start and
    // first frame step wait for the second frame.
    Witness::scripts["a frame"] = [&](Witness&) { a.Child(0).SetActive(true); };
    // Drops the wake and enable of `a` that `Build` caused.
    Steps();
    RunFrames(2);
    EXPECT_THAT(Steps(), ElementsAre("a start", "a frame", "b wake", "b enable", "b start",
                                     "a frame", "b frame"));
}

TEST_F(SceneTest, AStartThatDeactivatesCancelsTheFrameStep) {
    // The start comes in the first frame. Neither that frame nor the second may then call
    // `OnFrame`.
    Witness::scripts["a start"] = [](Witness& self) { self.Object().SetActive(false); };
    Build("{name: a, Witness: }");
    RunFrames(2);
    EXPECT_THAT(Steps(), ElementsAre("a wake", "a enable", "a start", "a disable"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfWhileWaking) {
    Ref<SceneObject> object;
    Witness::scripts["a wake"] = [&](Witness& self) {
        object = self.Object();
        self.Object().DestroyNow();
        // The object has to stay readable until the wake step that destroyed it has returned.
        EXPECT_EQ(self.Object().name, "a");
    };
    Build("{name: a, Witness: , children: [{name: b, Witness: }]}");
    RunFrames();
    // There is no "a disable", as `a` was never enabled, and nothing from `b`, whose parent was
    // gone before its turn to wake.
    EXPECT_THAT(Steps(), ElementsAre("a wake", "a destroy"));

    // Nor does a newcomer in the same slot revive the reference.
    for (int i = 0; i < 8; ++i) Scene::Get().Create("other");
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, DestroyDetachesAtOnceAndEndsWithTheFrame) {
    SceneObject& a = Build("{name: a, children: [{name: b, Witness: }, {name: c}]}");
    const Ref<SceneObject> b = a.Child(0);
    b->Destroy();
    // A second call must change nothing; the count at the end allows a single "b destroy".
    b->Destroy();
    // `b` has left its parent already, so "c" moves up to index 0, yet the reference stays valid
    // until the frame ends.
    EXPECT_EQ(a.Child(0).name, "c");
    EXPECT_TRUE(b);

    // `b` is no longer a child here, so the end of `a` must not destroy it a second time.
    a.DestroyNow();
    RunFrames();
    EXPECT_FALSE(b);
    EXPECT_EQ(std::ranges::count(Steps(), "b destroy"), 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndPutsTheChildLast) {
    SceneObject& a = Build(
        "{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2, "
        "children: [{name: b, position: [0, 0, 1]}, {name: c}]}");
    SceneObject& b = a.Child(0);
    // The scale makes [0, 0, 1] into [0, 0, 2], the turn by 90 degrees about y makes that [2, 0,
    // 0], and the parent's position adds up to [3, 2, 3].
    EXPECT_LT(glm::distance(b.Position(), Vec3(3, 2, 3)), 1e-5f);

    // Setting the same parent again still moves `b` from index 0 to the end.
    b.SetParent(&a);
    EXPECT_EQ(&a.Child(1), &b);

    b.SetParent(nullptr);
    // Without a parent, local and world pose are the same, so the local values must take over the
    // parent's turn and scale.
    EXPECT_LT(glm::distance(b.LocalPosition(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_NEAR(b.LocalEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(b.LocalScale(), Vec3(2));

    // Child 0 is now "c". It does not move within its parent, but its world pose does, and the
    // version has to show that.
    const std::uint32_t version = a.Child(0).PoseVersion();
    a.SetLocalPosition({0, 0, 0});
    EXPECT_NE(a.Child(0).PoseVersion(), version);
}

TEST_F(SceneTest, LoadsReplaceAddAndSpareWhatIsKept) {
    AddFile("Scenes/One.scene.yaml", "children: [{name: kept}, {name: old, Witness: }]");
    AddFile("Scenes/Two.scene.yaml", "children: [{name: new}]");
    AddFile("Scenes/Extra.scene.yaml", "children: [{name: extra}]");
    SceneLoader& loader = SceneLoader::Get();
    Scene& scene = Scene::Get();

    loader.Load("One");
    RunFrames();
    // Marks the object that must survive when "Two" replaces the rest of the scene.
    scene.KeepAcrossLoads(*scene.Find("kept"));

    const auto load = loader.LoadAsync("Two");
    Steps();
    RunFrames();
    // One frame after the request the old scene still runs its steps, and the load is not done.
    EXPECT_THAT(Steps(), ElementsAre("old frame"));
    EXPECT_FALSE(load->isDone);

    // Asked for while "Two" is still on its way. An added scene must neither be lost to that
    // replacement nor become the loaded name.
    loader.Load("Extra", SceneLoader::Mode::Add);
    RunFrames(5);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(loader.LoadedName(), "Two");
    EXPECT_TRUE(scene.Find("kept") && scene.Find("new") && scene.Find("extra"));
    EXPECT_FALSE(scene.Find("old"));
}

TEST_F(SceneTest, AFailedLoadIsDoneAndChangesNothing) {
    // The fault is on the third line, after a valid object. That no step is noted shows that the
    // valid `a` never woke.
    AddFile("Scenes/Bad.scene.yaml", "children:\n- {name: a, Witness: }\n- {Wittness: }");
    Scene::Get().Create("old");
    const auto load = SceneLoader::Get().LoadAsync("Bad");
    RunFrames(5);
    EXPECT_TRUE(load->isDone && load->hasFailed);
    EXPECT_TRUE(Scene::Get().Find("old"));
    EXPECT_THAT(Steps(), IsEmpty());
    // Takes the errors out of the log while comparing them.
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre("Scenes/Bad.scene.yaml:3: unknown component \"Wittness\""));
}

}  // namespace
}  // namespace engine
