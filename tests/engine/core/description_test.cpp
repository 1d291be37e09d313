/*
 * Checks that YAML is read into C++ records through the fields each type describes, and that
 * faults say where they are. Parse yields a node, and As fills a default-built record from it,
 * going down into nested records and lists. Faults surface as a DataError whose message the tests
 * match in part.
 */
#include "engine/core/description.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values have gaps and a negative, so names cannot be found by counting up from zero.
enum class Gait { None = -1, Walk, Run = 7 };

struct Leg {
    static void Describe(Description<Leg>& type) { type.Field("length", &Leg::length); }
    float length = 1;
};

struct Beast {
    static void Describe(Description<Beast>& type) {
        type.Field("gait", &Beast::gait).Field("tame", &Beast::tame).Field("legs", &Beast::legs);
        type.Field("coat", &Beast::coat).Field("size", &Beast::size);
    }
    Gait gait = Gait::Walk;
    bool tame = false;
    std::vector<Leg> legs;
    Color coat;
    Vec3 size{1};
};

TEST(Description, ReadsNestedRecordsAndKeepsDefaults) {
    const auto beast =
        DataNode::Parse("{gait: Run, legs: [{length: 2}, {}], coat: FF000080}", "b").As<Beast>();
    EXPECT_EQ(TypeOf<Beast>().FindField("gait")->print(&beast), "Run");
    ASSERT_EQ(beast.legs.size(), 2u);
    EXPECT_EQ(beast.legs[0].length, 2);
    EXPECT_EQ(beast.legs[1].length, 1);
    EXPECT_EQ(beast.coat, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(beast.size, Vec3(1));
}

TEST(Description, FaultsNameTheirFileAndLine) {
    const struct {
        // The alias inside its own list would nest without end, so a depth limit has to stop it.
        // The last row is broken YAML, and for it only the file name is matched.
        const char *yaml, *message;
    } cases[] = {
        {"tame: true\ngate: Run", "b.yaml:2: unknown field \"gate\""},
        {"gait: Trot", "b.yaml:1: expected one of None, Walk, Run, not \"Trot\""},
        {"tame: 1", "b.yaml:1: expected true or false"},
        {"legs:\n- length: 1\n- length: inf", "b.yaml:3: expected a number"},
        {"size: [1, 2]", "b.yaml:1: expected 3 numbers"},
        {"tame: true\ntame: false", "b.yaml:2: \"tame\" is given twice"},
        {"legs: &loop [*loop]", "too deep"},
        {"\nsize: [1, 2", "b.yaml:"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { DataNode::Parse(fault.yaml, "b.yaml").As<Beast>(); },
                    ThrowsMessage<DataError>(HasSubstr(fault.message)));
    }
}

}  // namespace
}  // namespace engine
