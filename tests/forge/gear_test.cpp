/*
 * Builds gear from the recipes next to the program and from short shapes written in the tests,
 * then checks the models, clips, grasps and baked textures that come out. Build turns a recipe
 * into a piece, Assemble turns inline text into an assembly, and both draw on one catalogue. The
 * hands are built for each test as the reference for the bones that held pieces must carry.
 * FindClip and ExpectJoin compare the poses in which one clip ends and another begins.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "forge/gear/bake.h"
#include "forge/gear/grasp.h"
#include "forge/gear/piece.h"

namespace forge::gear {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Gear : public testing::Test {
protected:
    /// From the shipped recipe, but with a texture that is quick to bake.
    Piece Build(const std::string& path, decltype(BuildHeld) build = BuildHeld) {
        DataNode recipe = recipes.Recipe(path + ".yaml");
        // The old entry goes first, so that the key does not occur twice once the small texture is
        // added.
        std::erase_if(recipe.Entries(), [](const auto& entry) { return entry.key == "texture"; });
        recipe.Entries().push_back({"texture", DataNode("256", path, 0)});
        return build("piece", recipe, catalogue);
    }

    Assembly Assemble(std::string_view shapes) {
        Assembly assembly;
        // The name given here is the one that faults in the shapes are reported under.
        assembly.Add(DataNode::Parse(shapes, "gun.yaml"), catalogue);
        return assembly;
    }

    void ExpectBonesOfHands(const Model& held) {
        // Bones are matched by name, since their indices in the held model may differ from those
        // in the hands.
        for (const int bone : hands.skins.at(0).bones) {
            EXPECT_NE(held.Find(hands.nodes[bone].name), kNone) << hands.nodes[bone].name;
        }
    }

    RecipeReader recipes{engine::ProgramFolder().parent_path() / "recipes/gear"};
    Catalogue catalogue = Catalogue::Read(recipes);
    // Must stay last: Build reads the recipes and the catalogue, which are initialized in the
    // order of declaration.
    Model hands = Build("hands", BuildHands).model;
};

// Returns a pointer into the model, or null if no clip has the name. It holds only as long as the
// model and its list of clips stay as they are.
const Clip* FindClip(const Model& model, std::string_view name) {
    const auto found = std::ranges::find(model.clips, name, &Clip::name);
    return found == model.clips.end() ? nullptr : &*found;
}

// Checks that the last pose of the first clip is the first pose of the second. Both clips must
// exist, and each node that the first moves must have a track in the second, or at() throws.
void ExpectJoin(const Model& model, const char* first, const char* second) {
    for (const auto& [node, track] : FindClip(model, first)->tracks) {
        const Track& next = FindClip(model, second)->tracks.at(node);
        // A node that ends the first clip scaled below 1 is left out, so a jump in its pose does
        // not count.
        if (!track.scales.values.empty() && track.scales.values.back().x < 1) continue;
        SCOPED_TRACE(std::string(first) + " into " + second + ": " + model.nodes[node].name);
        EXPECT_LT(
            engine::AngleBetween(track.rotations.values.back(), next.rotations.values.front()), 1);
        // A track may turn its node without moving it, and then there is no last position to
        // compare.
        if (track.positions.values.empty()) continue;
        EXPECT_LT(glm::distance(track.positions.values.back(), next.positions.values.front()),
                  0.001f);
    }
}

TEST_F(Gear, EveryFirearmHasTheAnchorsBonesAndClipsThatTheGameLooksFor) {
    const std::vector<std::string> firearms = recipes.List("firearms");
    // Without any firearm the loop below would pass without checking a thing.
    ASSERT_FALSE(firearms.empty());
    for (const std::string& name : firearms) {
        SCOPED_TRACE(name);
        const Model model = Build("firearms/" + name).model;
        ExpectBonesOfHands(model);
        for (const char* anchor : {"muzzleParent", "sightParent", "magazineParent"}) {
            // Counts the nodes directly under the anchor: exactly one part must hang there.
            EXPECT_EQ(std::ranges::count(model.nodes, model.Find(anchor), &Node::parent), 1)
                << anchor;
        }
        for (const char* anchor : {"barrelParent", "gunStockParent", "telescopeParent"}) {
            EXPECT_NE(model.Find(anchor), kNone) << anchor;
        }
        EXPECT_EQ(model.nodes.at(model.Find("stungrenade_ring_M")).parent,
                  model.Find("stungrenade_body_M"));

        for (const char* clip :
             {"Idle", "Takeout", "MoveStart", "Move", "MoveEnd", "Shoot", "DartleStart", "Dartle",
              "DartleEnd", "PullBolt", "Beloaded", "stungrenade", "telescope"}) {
            // Stops at a missing clip, because the checks below use the found clips without
            // testing for null.
            ASSERT_TRUE(FindClip(model, clip)) << clip;
        }
        // The last key of one rotation track stands for the length of the clip.
        EXPECT_GT(FindClip(model, "stungrenade")->tracks.begin()->second.rotations.times.back(),
                  0.8f);

        // The game cuts from clip to clip without blending.
        for (const char* clip : {"Idle", "Takeout", "MoveEnd", "Shoot", "Dartle", "PullBolt"})
            ExpectJoin(model, clip, "Idle");
        // Where loading is split in three, the pieces must join in a chain that ends in the idle
        // pose. A firearm without a start clip skips these checks.
        if (FindClip(model, "BeloadedStart")) {
            ExpectJoin(model, "BeloadedStart", "Beloaded");
            ExpectJoin(model, "Beloaded", "BeloadedEnd");
            ExpectJoin(model, "BeloadedEnd", "Idle");
        }
        // The clip must also end as it begins, so that it can follow itself.
        ExpectJoin(model, "Beloaded", "Beloaded");
    }
}

TEST_F(Gear, TheAxeCarriesTheHandsAndPlaysEachClipOnce) {
    const Model axe = Build("axe").model;
    ExpectBonesOfHands(axe);
    for (const char* clip : {"StartCounter", "SuccessfulCounter", "FailureCounter"}) {
        ASSERT_TRUE(FindClip(axe, clip)) << clip;
        EXPECT_FALSE(FindClip(axe, clip)->loops) << clip;
    }
}

TEST_F(Gear, FingersCloseOntoAHandleWithoutSinkingIn) {
    constexpr float kRadius = 20;
    // The profile runs from -90 to 90 along the axis at radius 20. After the turn the axis lies
    // along x, so the distance from it is the length of y and z alone.
    const TriangleTree handle(
        Assemble("[{lathe: [[-90, 20], [90, 20]], sides: 24, turn: [0, 90, 0], finish: steel}]")
            .Merged());
    for (const Side side : kSides) {
        const Grasp grasp = SolveGrasp({.side = side}, handle);
        // Starts past the thumb, which is not held to this distance.
        for (int digit = kThumb + 1; digit < kDigitCount; ++digit) {
            const Vec3 tip =
                grasp.wrist * OnSide(side, JointsOf(digit, grasp.shape[digit]).back().position);
            // A finger that just touches has its tip joint one finger radius outside the handle:
            // 20 plus that radius from the axis. A much smaller distance means that it sank in, a
            // much larger one that it stayed open.
            EXPECT_NEAR(glm::length(Vec2(tip.y, tip.z)), kRadius + kDigits[digit].radii.back(), 4)
                << kDigits[digit].name;
        }
    }
}

TEST_F(Gear, EachShapeIsBakedInItsOwnFinishAndShadedByItsNeighbours) {
    // The first two sheets lie far from the others. The third has a larger sheet 3 units off its
    // face, which must darken it.
    Assembly assembly = Assemble(
        R"([{sheet: [40, 40], finish: red}, {sheet: [40, 40], at: [500, 0, 0], finish: white},
                                     {sheet: [40, 40], at: [900, 0, 0], finish: white}, {sheet: [200, 200], at: [900, 3, 0], finish: hole}])");
    const Image texture = Bake(assembly.solids, {128});
    const auto colorOf = [&](std::size_t solid) {
        const auto& corners = assembly.solids[solid].mesh.vertices;
        // The mean of three corners lies within their triangle on the texture, away from the edges
        // where colours may mix.
        return texture.Sample((corners[0].uv + corners[1].uv + corners[2].uv) / 3.0f);
    };
    EXPECT_GT(colorOf(0).r, 3 * colorOf(0).g);
    // The same white finish must come out bright in the open and dark under the neighbour.
    EXPECT_GT(colorOf(1).g, 0.8f);
    EXPECT_LT(colorOf(2).g, 0.4f);
}

TEST_F(Gear, ABadShapeIsReportedWithItsLine) {
    for (const char* shape :
         {"{use: bayonet}", "{box: 5, finish: velvet}", "{box: 5, finish: steel, widht: 3}",
          "{plate: [[0, 0], [1], [1, 1]], width: 2, finish: steel}"}) {
        EXPECT_THAT([&] { Assemble(std::string("- {use: screw}\n- ") + shape); },
                    ThrowsMessage<engine::DataError>(HasSubstr("gun.yaml:2")))
            << shape;
    }
}

}  // namespace
}  // namespace forge::gear
