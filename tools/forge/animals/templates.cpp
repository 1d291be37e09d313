/*
 * Builds the data that goes with a creature's model: its colliders and components, the speeds that
 * its clips were made for, and the camera clip of an attack. `Wrapper` draws on the helpers here,
 * taking the sphere from `EnclosingSphere` and both the antler colliders and their names from
 * `AntlerColliders`, so that names and nodes agree. Each function reads the finished creature,
 * whose skin, horns, rig and acts must already be in place, and changes nothing in it.
 */
#include "forge/animals/templates.h"

#include <fmt/format.h>

#include "forge/animals/gaits.h"
#include "forge/animals/horns.h"
#include "forge/animals/models.h"

namespace forge::animals {
namespace {

constexpr int kAnimalLayer = 9;
/// Shots stop on the colliders of other layers as on scenery.
constexpr int kAntlerLayer = 0;

/// Three capsules along each beam, as children of the head.
Yaml AntlerColliders(const Species& species) {
    constexpr int kSpans = 3;
    Yaml::List colliders;
    // The empty list carries through: `AntlerNames` then gives no names and `Wrapper` adds no
    // children to the head.
    if (!species.horns || species.horns->tusks) return colliders;
    const std::vector<Vec4> beam = HornLines(*species.horns, species.head).front();
    for (const float side : {1.0f, -1.0f}) {
        for (int span = 0; span < kSpans; ++span) {
            const auto at = [&](float step) {
                // Taking off the head's origin makes the point local to the head, whose children
                // the colliders become. `side` mirrors x alone, so one beam serves both sides and
                // w, the thickness, stays as it is.
                return (Spline(beam, (static_cast<float>(span) + step) / kSpans) -
                        Vec4(species.head.origin, 0)) *
                       Vec4(side, 1, 1, 1);
            };
            const Vec3 along = at(1) - at(0);
            const float radius = at(0.5f).w + species.horns->beams[0].spiral.y / 2;
            // The name is made before the list grows, so two sides of three spans give Antler1 to
            // Antler6.
            colliders.push_back({{"name", fmt::format("Antler{}", colliders.size() + 1)},
                                 {"layer", kAntlerLayer},
                                 {"position", Vec3(at(0) + at(0.5f) + at(1)) / 3.0f},
                                 {"rotation", engine::ToEuler(RotationBetween(kUp, along))},
                                 {"CapsuleCollider",
                                  {{"radius", radius},
                                   {"height", glm::length(along) + radius},
                                   {"isTrigger", true}}}});
        }
    }
    return colliders;
}

std::vector<std::string> AntlerNames(const Species& species) {
    // Counts the colliders themselves, so the names stay right if the number of spans changes.
    std::vector<std::string> names(std::get<Yaml::List>(AntlerColliders(species).Get()).size());
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = fmt::format("Antler{}", i + 1);
    return names;
}

}  // namespace

Vec4 EnclosingSphere(const Creature& creature) {
    const Species& species = creature.species;
    // A bird's sphere is what shots hit, so it leaves out the tips of the wings.
    if (species.wings) return {0, 0, 0, creature.skin.Measure().max.x * 0.75f};

    constexpr int kPoses = 12;
    constexpr std::size_t kStride = 3;
    constexpr float kSlack = 1.04f;
    // The horns are posed along with the skin, and a boss's horns are added to the usual ones, so
    // one sphere does for both.
    Mesh shape = Mesh(creature.skin).Append(creature.horns);
    if (species.bossHorns) shape.Append(BuildHorns(*species.bossHorns, species.head));
    std::vector<Vec3> points;
    Bounds bounds;
    for (const Act& act : creature.acts) {
        for (int pose = 0; pose < kPoses && act.kind != Act::Kind::Final; ++pose) {
            // Samples run from the start of the act to 11/12 of it; the very end is not among
            // them.
            const Stance stance = act.stanceAt(act.seconds * static_cast<float>(pose) / kPoses);
            const PerBone<Mat4> deformation = creature.rig.Deformation(creature.rig.Solve(stance));
            for (std::size_t i = 0; i < shape.vertices.size(); i += kStride) {
                bounds.Add(points.emplace_back(Deformed(shape.vertices[i], deformation)));
            }
        }
    }
    // The centre stays on the creature's middle plane, x = 0, even if its poses lean more to one
    // side.
    const Vec3 centre = bounds.Center() * Vec3(0, 1, 1);
    float radius = 0;
    for (const Vec3& point : points) radius = std::max(radius, glm::distance(point, centre));
    // Only every third vertex of twelve poses per act was measured. The extra 4 % leaves room for
    // points in between that reach a little further.
    return {centre, radius * kSlack};
}

Yaml Wrapper(const Creature& creature) {
    const Species& species = creature.species;
    const Paths paths(species.name);
    const Vec4 sphere = EnclosingSphere(creature);
    Yaml wrapper{
        {"template", paths.model},
        {"layers", kAnimalLayer},
        {"ClipPlayer", {{"playOnEnable", false}}},
        {"SphereCollider", {{"center", Vec3(sphere)}, {"radius", sphere.w}, {"isTrigger", true}}},
        {"AnimalLoad",
         {{"BodyRender", species.name},
          {"HeadTransform", "Head"},
          {"AntlerColliderArray", AntlerNames(species)},
          {"mRadius", creature.radius},
          {"mHalfHeight", creature.halfHeight},
          {"mWidthHeight", creature.halfWidth}}}};
    // A winged species needs no mask textures or antlers, so its wrapper has no overrides.
    if (species.wings) return wrapper;

    wrapper["override"][species.name]["SkinnedCollisionHelper"]["mMapTexture"] = paths.mask;
    Yaml& organs = wrapper["override"][OrganNode(species)];
    organs["SkinnedCollisionHelper"]["mMapTexture"] = Paths::kOrganMask;
    organs["ChangeShader"]["TheChangeType"] = "Animal";
    if (const Yaml antlers = AntlerColliders(species); !antlers.IsEmpty()) {
        // The key is the path of the head's node in the model; renaming a bone along it means
        // changing it here too.
        wrapper["override"]["Spine/Chest/NeckBase/NeckMiddle/Head"]["children"] = antlers;
    }
    return wrapper;
}

Yaml Measurements(const Creature& creature) {
    const Species& species = creature.species;
    Yaml all;
    const float strideSeconds = Stride::Walk(species).seconds;
    Yaml& row = all["AnimalData"] = {{"maxSpeedRun", species.gait.run},
                                     {"minSpeedWalk", 0},
                                     {"maxSpeedWalk", species.gait.walk},
                                     {"accSpeedWalk", species.gait.walk / strideSeconds},
                                     {"deccSpeedWalk", species.gait.walk / strideSeconds}};
    if (species.charges) {
        row["attackDistanceFromCamera"] = Leap(species).distance;
        row["attackStartTime"] = Leap::kHangStart;
        row["attackEndTime"] = Leap::kHangEnd;
        row["attackHeight"] = Leap::kEyeHeight;
    }
    return all;
}

Yaml AttackCamera(const Creature& creature) {
    constexpr int kFrames = 60;
    // The clip covers only what is left of the leap after the hang, and its own time starts at 0.
    constexpr float kSeconds = Leap::kSeconds - Leap::kHangEnd;
    Yaml track;
    Vec3 angles(0);
    for (int frame = 0; frame <= kFrames; ++frame) {
        const float time = kSeconds * static_cast<float>(frame) / kFrames;
        const Pose view = VictimsView(creature.rig, creature.Find("Attack"), time);

        // A clip turns exactly as far as it is written, so the angles must not wrap.
        const Vec3 wrapped = engine::ToEuler(view.rotation);
        // Each axis moves on from its running total by the turn to the new reading, so a reading
        // of -170 after 170 is written as 190.
        for (int axis = 0; axis < 3; ++axis)
            angles[axis] += engine::AngleBetween(angles[axis], wrapped[axis]);
        track["position"].Add(Yaml::List{time, view.position});
        track["rotation"].Add(Yaml::List{time, angles});
    }
    const std::string name = "attackCamera_" + creature.species.name;
    Yaml clips;
    clips.Add({{"name", name}, {"wrap", "Hold"}, {"tracks", {{".", track}}}});
    return {{"ClipPlayer", {{"clips", clips}, {"defaultClip", name}, {"playOnEnable", false}}}};
}

}  // namespace forge::animals
