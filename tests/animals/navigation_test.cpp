/*
 * Checks how animals find their way: cheapest paths through linked nodes, steering round boxes,
 * the push between neighbours and the lookup of those near a point. A test builds a small scene
 * from text or loads a whole site, places animals, runs frames and looks at where they went. Paths
 * are asked for after InitNode has taken in the nodes, so building comes first. For whole sites
 * the fixture keeps a track per animal and judges fleeing herds and charging lions by the same
 * rules.
 */
#include <map>

#include "animal_test.h"
#include "animals/navigation/adjustors.h"
#include "animals/navigation/nav_path.h"
#include "animals/navigation/neighbours.h"
#include "animals/navigation/routes.h"
#include "engine/scene/template.h"
#include "framework/core/math_util.h"

namespace kestrova {
namespace {

using Routes = AnimalTest;

// Joins the names without a separator, so with one-letter nodes a path reads as "ACD" and an empty
// path as "".
std::string Names(const std::vector<Node*>& nodes) {
    std::string names;
    for (const Node* node : nodes) names += node->Object().name;
    return names;
}

// Works in the box's own space, so a turned box needs no special care, and leaves height out. With
// a size of 3, a point 1.5 from the centre counts as outside.
bool IsInside(const engine::BoxCollider& box, const Vec3& point) {
    const Vec3 local = glm::abs(box.Object().PointToLocal(point) - box.center);
    return local.x < box.size.x / 2 && local.z < box.size.z / 2;
}

// With A at the origin the sides of the diamond are 5 long, so A to D costs 10 by B or C and 12 by
// E. C wins the tie, being listed after B.
TEST_F(Routes, PathsAreTheCheapestAndFollowOneWayEdges) {
    // A diamond A-(B|C)-D with equal sides, a long way round by E, and F that only leads in.
    Build(R"(
children:
  - {name: A, Node: {mConnections: [E, B, C]}}
  - {name: B, position: [-3, 0, 4], Node: {mConnections: [D], TheLevelState: FarState}}
  - {name: C, position: [3, 0, 4], Node: {mConnections: [D], TheLevelState: FarState}}
  - {name: D, position: [0, 0, 8], Node: {TheLevelState: InOutState}}
  - {name: E, position: [0, 0, -2], Node: {mConnections: [D, G]}}
  - {name: F, position: [1, 0, 0], Node: {mConnections: [A], TheLevelState: InState}}
  - {name: G, position: [9, 0, 0], Node: {RegionIndex: 1}}
)");
    NodeManager::Instance().InitNode();
    Node* start = Find("A");

    EXPECT_EQ(Names(NavPath::GetPath(start, Find("D"))), "ACD");
    EXPECT_EQ(Names(NavPath::GetPath(start, Find("B")->Level())), "AC") << "the later of equals";
    EXPECT_EQ(Names(NavPath::GetPath(Find("F"), Node::kExitLevel)), "FACD");
    EXPECT_EQ(Names(NavPath::GetPath(start, Find("F"))), "");
    EXPECT_EQ(Names(NavPath::GetPath(start, start)), "");

    // G belongs to region 1. The search over the whole graph crosses into it, the one confined to
    // region 0 finds nothing.
    const Node* beyond = NodeManager::Instance().GetLevelNode(1, "G");
    EXPECT_EQ(Names(NavPath::GetPath(start, beyond)), "AEG");
    EXPECT_EQ(Names(NavPath::GetPath(0, start, beyond)), "");
    EXPECT_EQ(Names(NavPath::GetPath({Find("F"), Find("B")}, start, Find("B"))), "")
        << "the scan is as long as the list, which lacks the start";
}

struct WeakDevice : AnimalTest {
    WeakDevice() : AnimalTest(PerformanceLevel::Low) {}
};

TEST_F(WeakDevice, FarNodesAreLeftOutOfTheRegionsButNotOfTheWholeGraph) {
    Build(R"(
children:
  - {name: A, Node: {mConnections: [B]}}
  - {name: B, position: [0, 0, 5], Node: {mConnections: [C], isFar: true}}
  - {name: C, position: [0, 0, 9], Node: {TheLevelState: InOutState}}
)");
    NodeManager::Instance().InitNode();
    // B is marked isFar and so is missing from region 0, which cuts C off from A there; the search
    // over the whole graph still goes through B.
    EXPECT_EQ(Names(NodeManager::Instance().GetAnimPlaceNode()), "A");
    EXPECT_EQ(Names(NavPath::GetPath(0, Find("A"), Find("C"))), "");
    EXPECT_EQ(Names(NavPath::GetPath(Find("A"), Find("C"))), "ABC");
}

TEST_F(Routes, FlightsAndChargesGoRoundABoxInTheirWay) {
    BuildField();
    for (const bool charges : {false, true}) {
        SceneObject& rock =
            Build("{layer: 10, rotation: [0, 20, 0], BoxCollider: {size: [3, 6, 3]}}");
        rock.SetPosition(charges ? Vec3(0, 0, 9) : Vec3(20, 0, 30));
        Animal& lion = Spawn("Lion");
        lion.SetPosition({0, 0, 30});
        charges ? lion.StartAttack() : lion.Flee(Animal::kAnew, {});

        // The condition also checks the lion's place whenever it is asked, since a check after the
        // run would miss a short cut through the rock.
        EXPECT_TRUE(RunUntil([&] {
            EXPECT_FALSE(IsInside(*rock.GetComponent<engine::BoxCollider>(), lion.Position()))
                << charges;
            return !lion.IsALive || lion.IsIn(AnimalState::Attack);
        }));
    }
}

TEST_F(Routes, NeighboursPushEachOtherAsideButThePooledDoNot) {
    BuildField();
    Animal& animal = Spawn("Kudu");
    Animal& other = Spawn("Kudu");
    animal.WidthRadius = 1;
    animal.SetPosition(Vec3(0));
    animal.SetHeading(0);
    const auto push = [&](const Vec3& place, float heading) {
        other.SetPosition(place);
        other.SetHeading(heading);
        return ObjectAdjustor(2).CalculateDirection(animal).x;
    };
    EXPECT_NEAR(push({-1, 0, 0}, 0), 2.0f / 3, 0.001f) << "abreast on the left";
    EXPECT_NEAR(push({0, 0, 1.6f}, 170), -0.2f, 0.001f) << "head-on, veering right";
    // The reference is used after DestroyAnimal, so the object has to outlive that call. The push
    // must then be exactly 0, hence no tolerance.
    AnimalFactroy::Instance().DestroyAnimal(other);
    EXPECT_EQ(push({-1, -100, 0}, 0), 0);
}

TEST_F(Routes, ACrowdFindsEveryNeighbourInItsOwnOrderAndLeavesTheFarOut) {
    BuildField();
    constexpr int kCrowd = 60;
    for (int made = 0; made < kCrowd; ++made) ASSERT_TRUE(Create("Kudu"));
    RunFrames(2);
    // Scattered on both sides of both axes, wider than deep.
    const std::vector<Animal*>& all = Animal::ALL();
    for (int index = 0; index < kCrowd; ++index) {
        const float x = static_cast<float>(index % 10) * 2.9f - 14;
        const float z = static_cast<float>(index / 10) * 4 - 12;
        all[index]->SetPosition({x, 0, z});
    }
    RunFrames(1);

    // Maps an animal to its place in ALL and asks for ascending places, so the order does not
    // depend on how the neighbours were gathered.
    const auto isInOrder = [&](std::span<Animal* const> found) {
        return std::ranges::is_sorted(found, {}, [&](Animal* animal) {
            return std::ranges::find(all, animal) - all.begin();
        });
    };
    // Near may return more than the animals within reach but must not leave one out, so the test
    // goes from the crowd to the result and not the other way.
    const auto check = [&](VectorXZ point, float reach) {
        const std::span<Animal* const> found = Neighbours::Near(point, reach);
        for (Animal* animal : all) {
            if (VectorXZ::Distance(point, animal->Position()) < reach) {
                EXPECT_NE(std::ranges::find(found, animal), found.end())
                    << "near " << point.x << " " << point.z;
            }
        }
        EXPECT_TRUE(isInOrder(found));
        return found.size();
    };
    EXPECT_LT(check({-14, -12}, 1), all.size()) << "a corner sees only its own end of the crowd";
    check({0, 0}, 3);
    check({-2.4f, 8}, 6);
    EXPECT_EQ(check({200, 200}, 1), 0u);

    // Within the frame, a step of less than a square is still noticed.
    all[0]->SetPosition({-10.5f, 0, -12});
    check({-10.5f, -12}, 0.5f);
    // In the next, any move is.
    all[1]->SetPosition({90, 0, 90});
    RunFrames(1);
    check({90, 90}, 0.5f);
}

struct Site {
    // GoogleTest uses this to show a site by its name; without it a case would be listed by raw
    // bytes.
    friend void PrintTo(const Site& site, std::ostream* out) { *out << site.name; }

    const char* name;
    const char* species;
};

class Herds : public AnimalTest, public testing::WithParamInterface<Site> {
protected:
    void SetUp() override {
        // Only the nodes of a layout matter here.
        engine::ComponentRegistry::Get().skipsUnknown = true;
        const std::string site = GetParam().name;
        SceneObject* land = engine::Instantiate("Landscapes/Colliders/" + site);
        SceneObject* layout = engine::Instantiate("Layouts/" + site);
        // A fatal failure here returns before either pointer is used, and GoogleTest then does not
        // run the test body.
        ASSERT_TRUE(land && layout);
        obstacles_ = land->GetComponentsInChildren<engine::BoxCollider>();
        std::erase_if(obstacles_, [](const auto* box) {
            return box->Object().Layer() != DetouringNavigation::kObstacleLayer;
        });
        eye->SetPosition(layout->Find("Look3")->Position());
        NodeManager::Instance().InitNode();
    }

    /// Those that a mission may put an animal on.
    static std::vector<Node*> Starts() {
        std::vector<Node*> nodes = Node::ALL();
        std::erase_if(nodes, [](const Node* node) {
            return node->Level() == Node::kExitLevel ||
                   node->TheLevelState == Node::LevelState::SmoothState;
        });
        return nodes;
    }

    // Starts the track at the present heading. Tracks are keyed by address, so an animal that
    // comes back from the pool at the same address gets a fresh one and does not inherit old
    // turns.
    Animal& Place(std::string_view species, Node& node) {
        Animal& animal = *AnimalFactroy::Instance().CreateAnim(DataManager::GetAnimData(species),
                                                               &node, node.RegionIndex);
        tracks_[&animal] = {node.Object().name, animal.Heading()};
        return animal;
    }

    /// Fails when an animal stands in an obstacle, or has gone round more than once.
    void Watch() {
        // A full turn and a quarter. Turns are summed with their sign, so 90 one way and 90 back
        // leave 0, while steady circling adds up and fails.
        constexpr float kMostTurning = 450;
        for (auto& [animal, track] : tracks_) {
            if (!animal->IsALive) continue;
            track.turned += MathUtil::RotationDir(track.heading, animal->Heading());
            track.heading = animal->Heading();
            EXPECT_LT(std::abs(track.turned), kMostTurning) << "circles, from " << track.start;
            for (const auto* box : obstacles_) {
                if (!IsInside(*box, animal->Position())) continue;
                ADD_FAILURE() << "from " << track.start << " into " << box->Object().name << " at "
                              << animal->Position().x << ", " << animal->Position().z;
            }
        }
    }

    template <class Condition>
    bool WatchUntil(Condition holds) {
        constexpr double kLongestRun = 60;
        // Watch runs before the condition, so the last state is checked too. A failure ends the
        // run early. The condition is asked once more at the end, so it must bear being repeated.
        RunUntil(
            [&] {
                Watch();
                return holds() || HasFailure();
            },
            kLongestRun);
        return holds();
    }

private:
    struct Track {
        std::string start;
        float heading = 0;
        float turned = 0;
    };

    std::vector<engine::BoxCollider*> obstacles_;
    std::map<Animal*, Track> tracks_;
};

TEST_P(Herds, EveryAlarmedAnimalReachesAnExitWithoutEnteringAnObstacleOrCircling) {
    // Without this a site with no starts would pass, as 0 exits equal 0 animals.
    ASSERT_FALSE(Starts().empty());
    for (Node* node : Starts()) Place(GetParam().species, *node);
    RunFrames(2);
    Animal::NotifyAll(Animal::kAlarm);
    EXPECT_TRUE(WatchUntil([&] { return exits == std::ssize(Starts()); }));
}

using Chargers = Herds;

// Lions go one at a time, so none gets in another's way and a failure names its node. Watch skips
// the dead, so lions already shot may stay in tracks_.
TEST_P(Chargers, GetToTheHunterFromEveryNode) {
    for (Node* node : Starts()) {
        Animal& lion = Place("Lion", *node);
        lion.StartAttack();
        ASSERT_TRUE(WatchUntil([&] { return lion.IsIn(AnimalState::Attack); }))
            << node->Object().name;
        Shoot(lion, {"Body"}, lion.Health);
        AnimalFactroy::Instance().DestroyAnimal(lion);
    }
}

constexpr Site kStands[] = {
    {"desert_dunes", "Gemsbok"},   {"desert_oasis", "Kudu"},    {"desert_canyon", "Hyena"},
    {"savanna_river", "Buffalo"},  {"savanna_kopje", "Lion"},   {"savanna_plain", "Great_Zebra"},
    {"forest_lake", "brown_bear"}, {"forest_glade", "RedDeer"}, {"forest_crag", "Wolf"}};
// These sites run the Herds test alone, the stands run Chargers too: 9 + 3 herd cases and 9
// charges.
constexpr Site kRides[] = {
    {"desert_track", "Warthog"}, {"savanna_track", "Zebra"}, {"forest_shore", "Boar"}};

INSTANTIATE_TEST_SUITE_P(Stands, Herds, testing::ValuesIn(kStands));
INSTANTIATE_TEST_SUITE_P(Rides, Herds, testing::ValuesIn(kRides));
INSTANTIATE_TEST_SUITE_P(Stands, Chargers, testing::ValuesIn(kStands));

}  // namespace
}  // namespace kestrova
