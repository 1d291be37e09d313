/*
 * Builds each species from its recipe and checks that the result can be used in the game: the size
 * and closure of its meshes, its clips, the way it moves and the regions a shot can hit. The
 * parameterised test makes one creature and hands it to the Expect functions, which pose it
 * through PoseAt and measure deformed vertices. Winged species stop after the clip check. A
 * separate test feeds broken recipes to the reader and checks that the message names the line.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "forge/animals/coat.h"
#include "forge/animals/creature.h"
#include "forge/animals/gaits.h"
#include "forge/animals/models.h"
#include "forge/animals/organs.h"
#include "forge/animals/templates.h"

namespace forge::animals {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

// The recipes are looked up beside the program's folder, not in the working directory.
RecipeReader Recipes() {
    return RecipeReader(engine::ProgramFolder().parent_path() / "recipes/animals");
}

Species Load(const std::string& name) {
    RecipeReader recipes = Recipes();
    return LoadSpecies(recipes, name);
}

// The act gives a stance, the rig solves it, and the result is a matrix per bone that carries
// points of the rest pose to the posed body.
PerBone<Mat4> PoseAt(const Creature& creature, const Act& act, float time) {
    return creature.rig.Deformation(creature.rig.Solve(act.stanceAt(time)));
}

/// The height of the lowest point of each part, without its hair.
std::map<Part, float> LowestPoints(const Creature& creature, const PerBone<Mat4>& pose) {
    std::map<Part, float> lowest;
    for (const Vertex& vertex : creature.skin.vertices) {
        // An alpha of 0 marks hair, which may hang lower than the body it grows on.
        if (vertex.color.a == 0) continue;
        const float height = Deformed(vertex, pose).y;
        // A vertex counts for the part with its largest share. The first one creates the record
        // with its own height; later ones find it and can lower it.
        float& record = lowest.try_emplace(PartShares::Of(vertex).Largest(), height).first->second;
        record = std::min(record, height);
    }
    return lowest;
}

/// Above 0 for a closed mesh that faces outward.
float Volume(const Mesh& mesh) {
    float sum = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) {
            return mesh.vertices[mesh.indices[first + i]].position;
        };
        // This is the signed volume of the tetrahedron between the triangle and the origin. Over a
        // closed mesh the parts outside cancel out, wherever the origin lies; a mesh turned inside
        // out gives a negative sum.
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

/// The mask's colour where a shot from the right, aimed at `target`, meets skin that is turned to
/// it.
Vec3 RegionHit(const Mesh& skin, const Image& mask, Vec3 target) {
    Vec3 color(0);
    // The surface with the greatest x is met first. Hits at x = -1 or less are not counted.
    float nearest = -1;
    for (std::size_t first = 0; first < skin.indices.size(); first += 3) {
        Vec3 areas(0);
        const auto corner = [&](int i) -> const Vertex& {
            // The remainder lets i + 1 and i + 2 wrap around to the first corners.
            return skin.vertices[skin.indices[first + i % 3]];
        };
        // The x of each cross product is twice the area between the target and the side opposite
        // corner i, seen along x. All three are positive just when the target lies inside the
        // triangle and the triangle faces right.
        for (int i = 0; i < 3; ++i)
            areas[i] =
                glm::cross(corner(i + 1).position - target, corner(i + 2).position - target).x;
        if (corner(0).color.a == 0 || !glm::all(glm::greaterThan(areas, Vec3(0)))) continue;
        // The areas are the corners' weights. With areas 1, 1 and 2, the first blend goes halfway
        // from corner 0 to corner 1 and the second halfway on to corner 2.
        const Vertex hit = Blend(Blend(corner(0), corner(1), areas.y / (areas.x + areas.y)),
                                 corner(2), areas.z / (areas.x + areas.y + areas.z));
        if (hit.position.x <= nearest) continue;
        nearest = hit.position.x;
        // Rounding turns blended mask values into whole channels. A shot that misses returns
        // black, which no region below expects.
        color = glm::round(Vec3(mask.Sample(hit.uv)));
    }
    return color;
}

// Checks that feet stand still on the ground while the body moves on at `speed`, and that exactly
// `legsInUse` feet carry weight during the clip.
void ExpectPlantedFeet(const Creature& creature, const char* clip, float speed, int legsInUse) {
    constexpr int kSteps = 100;
    const Act& act = creature.Find(clip);
    const Legs& legs = *creature.species.legs;
    int planted = 0;
    for (const Bone foot :
         {Bone::RightForeFoot, Bone::LeftForeFoot, Bone::RightHindFoot, Bone::LeftHindFoot}) {
        const Vec4 ball =
            (foot == Bone::RightForeFoot || foot == Bone::LeftForeFoot ? legs.fore : legs.hind)[4];
        // The measured point is at ground height, ahead of the ball by its fourth component. The
        // recipe gives one side, so x is mirrored to the side of this foot's joint.
        const Vec3 toe(creature.rig.Joint(foot).x > 0 ? ball.x : -ball.x, 0, ball.z + ball.w);
        const auto overGround = [&](int step) {
            const float time = act.seconds * static_cast<float>(step) / kSteps;
            // The clip is animated on the spot, so the distance travelled by then is added: at
            // speed 2, half a second adds 1.
            return TransformPoint(PoseAt(creature, act, time)[foot], toe) + kForward * speed * time;
        };
        int stepsDown = 0;
        for (int step = 0; step < kSteps; ++step) {
            const Vec3 before = overGround(step);
            const Vec3 after = overGround(step + 1);
            EXPECT_GT(before.y, -0.002f) << clip;
            // A step counts as planted when both of its ends are within 1e-4 of the ground;
            // lifting and landing steps may slide.
            if (before.y > 1e-4f || after.y > 1e-4f) continue;
            EXPECT_LT(glm::distance(before, after), 0.002f) << clip << " at " << step << "%";
            ++stepsDown;
        }
        // A foot has to be down for at least 12 of the 100 steps, so one that brushes the ground
        // does not count.
        planted += stepsDown >= kSteps / 8 ? 1 : 0;
    }
    EXPECT_EQ(planted, legsInUse) << clip;
}

void ExpectSoundMovement(const Creature& creature) {
    const Species& species = creature.species;
    ExpectPlantedFeet(creature, "Walk", species.gait.walk, 4);
    ExpectPlantedFeet(creature, "Run", species.gait.run, 4);
    // The wounded walk is a share of the running speed and spares one leg, hence three planted
    // feet.
    ExpectPlantedFeet(creature, "WoundedWalk", species.gait.run * kWoundedPace, 3);
    if (species.temper == Temper::Grazer) {
        const Act& grazing = creature.Find("Idle2");
        // Halfway through this idle a grazer's muzzle is down at the grass, between -0.02 and 0.1.
        EXPECT_NEAR(
            LowestPoints(creature, PoseAt(creature, grazing, grazing.seconds / 2))[Part::Head],
            0.04f, 0.06f);
    }

    // The centre is in x, y and z, the radius in w. Poses have to stay inside it, as the reach
    // check below demands.
    const Vec4 sphere = EnclosingSphere(creature);
    for (const Act& act : creature.acts) {
        SCOPED_TRACE(act.name);
        const PerBone<Mat4> last = PoseAt(creature, act, act.seconds);
        // The last pose of a death is a body lying on the ground: it may sink in a little, but no
        // part deeper than 0.1. Horns keep the head higher, so they get a wider limit.
        if (act.name.find("Death") != std::string::npos) {
            std::map<Part, float> lowest = LowestPoints(creature, last);
            EXPECT_NEAR(lowest[Part::Body], -0.03f, 0.03f);
            EXPECT_LT(lowest[Part::Head], species.horns ? 0.25f : 0.08f);
            for (const auto& [part, height] : lowest)
                EXPECT_GT(height, -0.1f) << engine::EnumName(part);
        }
        // A final act has no successor to join, and its reach is not checked either.
        if (act.kind == Act::Kind::Final) continue;

        // Idles follow each other without a fade, and loops follow themselves.
        const PerBone<Mat4> next =
            PoseAt(creature, act.kind == Act::Kind::Loop ? act : creature.Find("Idle1"), 0);
        // A digit at the end of the name picks out the numbered idles. A loop is compared with its
        // own start, the others with the start of Idle1.
        const bool mustJoin = act.kind == Act::Kind::Loop || act.name == "WalkToIdle" ||
                              std::isdigit(act.name.back());
        // Reach is sampled at this one moment, so a longer swing elsewhere in the act would go
        // unnoticed.
        const PerBone<Mat4> middle = PoseAt(creature, act, act.seconds * 0.37f);
        float jump = 0;
        float reach = 0;
        for (const Vertex& vertex : creature.skin.vertices) {
            jump = std::max(jump, glm::distance(Deformed(vertex, last), Deformed(vertex, next)));
            reach = std::max(reach, glm::distance(Deformed(vertex, middle), Vec3(sphere)));
        }
        // Acts outside mustJoin may jump; for the rest, no vertex may move by 0.005 or more across
        // the join.
        EXPECT_TRUE(!mustJoin || jump < 0.005f) << jump;
        EXPECT_LT(reach, sphere.w);
    }
}

void ExpectShootable(const Creature& creature) {
    const Species& species = creature.species;
    const Mesh organs = BuildOrgans(creature.anatomy);
    // Distances are negative inside the body, so the greatest one belongs to the organ point
    // nearest the skin. It has to stay below 0 for the organs to lie wholly inside.
    float shallowest = -1;
    for (const Vertex& vertex : organs.vertices)
        shallowest = std::max(shallowest, creature.anatomy.Distance(vertex.position));
    EXPECT_LT(shallowest, 0);
    EXPECT_GT(Volume(organs), 0.002f);
    // Zero is allowed, since a species without horns has an empty mesh.
    EXPECT_GE(Volume(creature.horns), 0);

    constexpr int kQuickSize = 512;
    const Image mask = PaintCoats(creature.anatomy, creature.pieces, kQuickSize).mask;
    // The targets come from the species' own measurements, so one table suits animals of different
    // build. Just y and z of a target matter to RegionHit, as the shot travels along x.
    const struct {
        const char* region;
        Vec3 target, color;
    } shots[] = {{"Body", species.InChest({0, 0.5f, -0.7f}), {1, 0, 0}},
                 {"Head", species.head.ToBody({0, 0, 0.6f}), {0, 1, 0}},
                 {"Neck", species.neck[1], {1, 1, 0}},
                 {"Leg", species.legs->fore[2], {0, 1, 1}},
                 {"Leg", species.legs->hind[2], {0, 1, 1}},
                 {"Tail", Spline(species.tail, 0.7f), {0, 0, 1}}};
    for (const auto& shot : shots)
        EXPECT_EQ(RegionHit(creature.skin, mask, shot.target), shot.color) << shot.region;
}

std::set<std::string> ClipsOf(const Model& model) {
    std::set<std::string> names;
    for (const Clip& clip : model.clips) names.insert(clip.name);
    return names;
}

class EverySpecies : public testing::TestWithParam<std::string> {};

// One test, because sculpting a species is what takes the time.
TEST_P(EverySpecies, IsFitForTheHunt) {
    const Creature creature(Load(GetParam()));
    const Model model = BuildModel(creature);
    // The limit covers skin and horns together.
    EXPECT_LE(creature.skin.TriangleCount() + creature.horns.TriangleCount(), 5600u);
    EXPECT_GT(Volume(creature.skin), 0);
    // The node named after the species has to be a root of the model.
    EXPECT_EQ(model.nodes.at(model.Find(GetParam())).parent, kNone);
    // The checks further down dereference `legs` and look up walking clips, so a winged species
    // must not reach them.
    if (creature.species.wings) {
        EXPECT_THAT(ClipsOf(model), IsSupersetOf({"fly", "Glide", "HitToDrop", "Drop", "Impact"}));
        return;
    }

    // Further clips are allowed; a missing one fails.
    EXPECT_THAT(ClipsOf(model), IsSupersetOf({"Idle1",
                                              "Idle2",
                                              "Idle3",
                                              "Idle4",
                                              "Walk",
                                              "Run",
                                              "Vigilance",
                                              "HitToRun",
                                              "HitToWound",
                                              "WoundedWalk",
                                              "RunHitToWounded",
                                              "WoundedWalkHitReact",
                                              "DeathFront",
                                              "RunDeath",
                                              "IdleToWalk",
                                              "WalkToIdle",
                                              "Stun",
                                              "DeathLeft",
                                              "DeathRight",
                                              "VigilanceToDeath",
                                              "RunDeathHeadLeft",
                                              "RunDeathHeadRight",
                                              "Breathe_Heartbeat"}));
    if (creature.species.charges) {
        EXPECT_THAT(ClipsOf(model), IsSupersetOf({"HitTurn", "TurnLeft", "TurnRight", "TurnToIdle",
                                                  "Attack", "AttackDeath"}));

        // The camera is put on the head without a jump from where the hunter stands.
        const Act& attack = creature.Find("Attack");
        // The joint plus the offset is a point of the rest pose. The head's matrix at the end of
        // the hang then has to bring it to the hunter's eye, at the leap's distance.
        const Vec3 view =
            creature.rig.Joint(Bone::Head) + VictimsView(creature.rig, attack, 0).position;
        const Vec3 eye = TransformPoint(PoseAt(creature, attack, Leap::kHangEnd)[Bone::Head], view);
        EXPECT_LT(glm::distance(eye, Vec3(0, Leap::kEyeHeight, Leap(creature.species).distance)),
                  0.01f);
    }
    ExpectSoundMovement(creature);
    ExpectShootable(creature);
}

// The recipe folder is listed before the tests run, so a new species is tested without a change
// here. Its name becomes the test's name and has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Animals, EverySpecies, testing::ValuesIn(Recipes().List("species")),
                         [](const auto& test) { return test.param; });

TEST(AnimalRecipes, NameTheLineOfAFault) {
    const struct {
        const char *recipe, *message;
    } cases[] = {{"hair: 0.03\nwhiskers: 3", "lion.yaml:2"},
                 {"hair: 0.03\nface: [{color: mauve}]", "lion.yaml:2: no such colour: mauve"},
                 {"trunk:\n  - [0.2, 1, 0.5, 0.2]\n  - [0.1, 1, 0.5, 0.2]",
                  "lion.yaml:3: sections must run"},
                 {"tail:\n  - [-0.7, 0.9, 0, 0]\n  - [-1, 0.5, 0, 0.02]", "lion.yaml:2: a radius"}};
    // The family's colours are replaced by a full plain set, so that a recipe of a few lines fails
    // for the fault under test and not for a missing colour.
    DataNode family = Recipes().Recipe("families/cat.yaml");
    *family.Find("colors") = DataNode::Parse(
        "{coat: 808080, back: 808080, belly: 808080, iris: 808080, lid: 808080, mouth: 808080, "
        "foot: 808080, "
        "ear: 808080, earRim: 808080, earInside: 808080, nose: 808080, nostril: 808080}",
        "cat.yaml");
    for (const auto& fault : cases) {
        EXPECT_THAT(
            [&] { ReadSpecies("lion", DataNode::Parse(fault.recipe, "lion.yaml"), family); },
            testing::ThrowsMessage<engine::DataError>(HasSubstr(fault.message)));
    }
}

}  // namespace
}  // namespace forge::animals
