/*
 * Checks forged landscapes by physics queries against their own colliders, and checks that
 * unusable stands are refused. For each site the fixture first instantiates the scene, then reads
 * the layout into eyes and named nodes, which form a graph through their connections. The test
 * walks that graph within each leg and casts rays for dry ground, open lanes and clear sight. The
 * last test needs no engine: it derives nodes from small sites written inline and expects a fault
 * at the right line.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/physics/physics.h"
#include "engine/platform/engine.h"
#include "engine/scene/template.h"
#include "forge/landscapes/layout.h"
#include "forge/landscapes/scenery.h"

namespace forge::landscapes {
namespace {

using engine::LayerMask;
using engine::Physics;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::filesystem::path BuildFolder() {
    return engine::ProgramFolder().parent_path();
}

/// Checks the forged layout of a site against its forged colliders, as the game will meet them.
class ForgedSite : public testing::TestWithParam<std::string> {
protected:
    // One place from the layout. Its connections are the names of other nodes, looked up in the
    // map below.
    struct Node {
        Vec3 position;
        float radius;
        Band band;
        int leg;
        bool isAtCamera;
        std::vector<std::string> connections;
    };

    void SetUp() override {
        // The scene's colliders must exist before any test casts a ray, or each query would meet
        // nothing.
        ASSERT_NE(engine::Instantiate("Landscapes/scene_" + GetParam() + "_day_low"), nullptr);
        const auto layout = DataNode::Load(BuildFolder() / "share/kestrova/forged/Layouts" /
                                           (GetParam() + ".yaml"));
        // The first group holds the places to look from, the second the nodes.
        const auto& groups = layout["children"].Items();
        for (const DataNode& look : groups[0]["children"].Items())
            eyes.push_back(look["position"].As<Vec3>());
        for (const DataNode& object : groups[1]["children"].Items()) {
            const DataNode& node = object["Node"];
            const Node read{object["position"].As<Vec3>(),
                            node["mRadius"].As<float>(),
                            node["TheLevelState"].As<Band>(),
                            node["RegionIndex"].As<int>(),
                            node.Get("isNearPlayerCameraNode", false),
                            node["mConnections"].As<std::vector<std::string>>()};
            // Connections refer to nodes by name, so a second node of the same name is a failure.
            ASSERT_TRUE(nodes.emplace(object["name"].Text(), read).second) << object["name"].Text();
            // Legs count from 0, so there is one more than the highest index.
            legCount = std::max(legCount, read.leg + 1);
        }
    }

    /// The ground under a point, or nothing if water or the void is met first.
    static std::optional<Vec3> DryGround(Vec3 point) {
        // The ray runs from height 50 down to -150 and stops at ground or water, whichever comes
        // first.
        const auto hit = Physics::Get().Raycast({{point.x, 50, point.z}, -kUp}, 200,
                                                {kGroundLayer, kWaterLayer});
        // Only the height of the hit is tested, not its layer, so this relies on water lying no
        // higher than 0.01.
        return hit && hit->point.y > 0.01f ? std::optional(hit->point) : std::nullopt;
    }

    // Searches the connections from a node without leaving its leg. The start itself may be the
    // goal, and the set of seen names ends the search where lanes run in circles.
    bool Reaches(const std::string& start, const std::function<bool(const Node&)>& isGoal) const {
        std::set<std::string> seen{start};
        for (std::vector<std::string> open{start}; !open.empty();) {
            // Refers to the node in the map, so it outlasts the name that is popped next.
            const Node& node = nodes.at(open.back());
            open.pop_back();
            if (isGoal(node)) return true;
            for (const std::string& next : node.connections) {
                if (nodes.at(next).leg == node.leg && seen.insert(next).second)
                    open.push_back(next);
            }
        }
        return false;
    }

    // The running engine that the scene and the physics queries need. As a member it is there
    // before SetUp begins.
    engine::Engine runtime{{}};
    std::vector<Vec3> eyes;
    std::map<std::string, Node> nodes;
    int legCount = 0;
};

TEST_P(ForgedSite, AnimalsStandDryAndInSightAndCanGetAway) {
    for (const Vec3& eye : eyes) {
        const auto floor = Physics::Get().Raycast({eye, -kUp}, 10, {kGroundLayer});
        ASSERT_TRUE(floor);
        // The eye must be at standing height above the ground, give or take 0.25.
        EXPECT_NEAR(floor->distance, kEyeHeight, 0.25f);
    }

    std::set<std::pair<int, Band>> bands;
    for (const auto& [name, node] : nodes) {
        SCOPED_TRACE(name);
        bands.emplace(node.leg, node.band);
        // Each animal needs a way out within its own leg.
        EXPECT_TRUE(Reaches(name, [](const Node& goal) { return goal.band == Band::InOutState; }));
        for (const std::string& next : node.connections) {
            const Vec3 lane = nodes.at(next).position - node.position;
            // The sphere travels one unit above the nodes and is 0.1 slimmer than the lane, so
            // that an obstacle just touching its edge does not count.
            EXPECT_FALSE(Physics::Get().SphereCast({node.position + kUp, lane}, kLaneRadius - 0.1f,
                                                   glm::length(lane), {kObstacleLayer}))
                << next;
            // A lane may cross water between two dry nodes, so three points along it are probed as
            // well.
            for (const float share : {0.25f, 0.5f, 0.75f})
                EXPECT_TRUE(DryGround(node.position + lane * share)) << next;
        }
        // Sight is only required of the bands from near to farthest.
        if (node.band < Band::NearState || node.band > Band::FarthestState) continue;

        // From the middle of a stand's path, or from where a ride's leg begins.
        const bool isRide = legCount > 1;
        // With 9 eyes, a stand uses eye 4. On a ride of 2 legs, leg 0 uses eye 0 and leg 1 uses
        // eye 1 * 8 / 2 = 4.
        const Vec3 eye = eyes[isRide ? node.leg * (eyes.size() - 1) / legCount : eyes.size() / 2];
        // The middle of the node and four points at nine tenths of its radius must all be dry and
        // visible.
        for (const Vec3& aside : {Vec3(0), kRight, -kRight, kForward, -kForward}) {
            const std::optional<Vec3> feet = DryGround(node.position + aside * node.radius * 0.9f);
            ASSERT_TRUE(feet);
            // Aims 0.7 above the feet, so low ground or cover may hide the legs. Obstacles are not
            // asked about here.
            EXPECT_FALSE(
                Physics::Get().Linecast(eye, *feet + kUp * 0.7f, {kGroundLayer, kCoverLayer}));
        }
        // Only a stand must also offer a way to a node at the camera.
        EXPECT_TRUE(isRide || Reaches(name, [](const Node& goal) { return goal.isAtCamera; }));
    }

    // Every leg has exits, entries and all five bands of places.
    for (int leg = 0; leg < legCount; ++leg) {
        // Counts on the bands' values running without a gap from 0 to InState.
        for (int band = 0; band <= static_cast<int>(Band::InState); ++band) {
            EXPECT_TRUE(bands.contains({leg, static_cast<Band>(band)})) << leg << " " << band;
        }
    }
}

// The names of the site recipes become the parameters, so a new recipe is tested without a change
// here. Each also ends the name of its test, which allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Landscapes, ForgedSite,
    testing::ValuesIn(RecipeReader(BuildFolder() / "recipes/landscapes").List("sites")),
    [](const auto& site) { return site.param; });

TEST(Landscapes, AStandWhereAnimalsWouldHideOrSwimIsRefusedAtItsLine) {
    const struct {
        const char* land;
        const char* fault;
    } cases[] = {
        {"waters: [[[-20, 40, 25], [20, 40, 25]]]", "stand.yaml:4: no part of this clearing"},
        {"hills: [{area: [0, 18, 40, 5], height: 6}]", "stand.yaml:4: no part of this clearing"},
        {"waters: [[[35, -50, 4], [35, 150, 4]]]", "stand.yaml:6: no dry, level and open way"},
        {"    entries: [[-30, 50], [0, 300]]\nwaters: [[[-20, 300, 30], [20, 300, 30]]]",
         "stand.yaml:7: no dry, level and open way leads from entry 2"},
    };
    for (const auto& [land, fault] : cases) {
        // Parsed outside the expectation, so a mistake in the recipe itself cannot pass for the
        // expected fault.
        const auto site = DataNode::Parse(std::string(R"(path: [[-5, 0, 0], [5, 0, 0]]
rise: 3
legs:
  - clearings: {Meadow: [0, 40, 9]}
    exits: [[-60, 40],
            [60, 40]]
)") + land,
                                          "stand.yaml")
                              .As<Site>();
        EXPECT_THAT([&site] { DeriveNodes(site, Terrain(site), {}); },
                    ThrowsMessage<engine::DataError>(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace forge::landscapes
