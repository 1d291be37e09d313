#include "drive/quarry.h"

#include "animals/body_parts.h"
#include "animals/skinned_collision_helper.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/core/layers.h"
#include "framework/core/math_util.h"
#include "hunter/player.h"
#include "missions/game_manager.h"

namespace drive {
namespace {

using namespace kestrova;

constexpr engine::LayerMask kCoverLayers{layer::kWater, layer::kGround, layer::kCover};

/// A hit counts as vital from this multiple of the weapon's damage on.
constexpr float kVitalDamage = 2;

/// Metres by which a round may land off the mark that the sight showed: the aim moves on for a
/// frame before the round is fired, and the animal breathes.
constexpr float kMargin = 0.04f;

/// True when any hit on the body would kill, so that the body, which a runner cannot pull out of
/// the line of fire in the frames before the shot, is the better mark.
bool IsFinishing(const LevelData& mission, const Animal& animal) {
    const Player* hunter = Player::Current();
    if (!mission.OrgameName().empty() || !hunter || !hunter->Weapon()) return false;
    const WeaponData& weapon = hunter->Weapon()->CurrentWeaponData();
    return animal.CurrentHealth() <=
           weapon.damage / static_cast<float>(std::max(weapon.numsShot, 1));
}

/// The lungs are the largest thing worth hitting, and the brain lies in the middle of the head.
/// The weakest devices show no organs, and there the head is the one part worth twice the body.
Vec3 MarkOn(const LevelData& mission, Animal& animal) {
    if (animal.IsBird()) return animal.BoundCollider->WorldBounds().Center();
    if (IsFinishing(mission, animal)) return animal.LookViewPosition();
    const std::string_view organ = mission.OrgameName();
    std::vector<std::string_view> marks{organ};
    if (organ.empty()) marks = {"Lung", "Head"};
    if (organ == "Head") marks = {"Brain", "Head"};

    const auto meshes = animal.Object().GetComponentsInChildren<SkinnedCollisionHelper>();
    for (const std::string_view mark : marks) {
        for (auto* mesh : meshes) {
            if (const auto center = mesh->FindRegionCenter(mark)) return *center;
        }
    }
    return animal.LookViewPosition();
}

bool IsInTheOpen(const Vec3& eye, const Vec3& point) {
    return !engine::Physics::Get().Linecast(eye, point, kCoverLayers);
}

bool IsWithin(const CameraPath::Sample& view, const Vec3& point) {
    const Vec2 turn = TurnTo(view.rotation * engine::kForward, point - view.position);
    return -view.limits.up < turn.x && turn.x < view.limits.down && -view.limits.left < turn.y &&
           turn.y < view.limits.right;
}

/// What a round along `line` would do.
Prospect ForeseeLine(const LevelData& mission, const engine::Ray& line, Animal& animal,
                     bool seesOrgans) {
    WeaponShotInfo pellet{&animal, 1, {}};
    if (!animal.DoMoreDetect(line, pellet.hitInfoList)) return Prospect::Miss;
    ShotInfo shot;
    BodyParts::Assess(shot, pellet, seesOrgans);
    if (!mission.OrgameName().empty()) {
        return Missions().IsShotGoalPart(shot.bodyData->BodyName) ? Prospect::Vital
                                                                  : Prospect::Miss;
    }
    if (shot.damage < 1) return Prospect::Miss;
    if (IsFinishing(mission, animal)) return Prospect::Vital;
    return shot.damage < kVitalDamage ? Prospect::Graze : Prospect::Vital;
}

}  // namespace

Vec2 TurnTo(const Vec3& from, const Vec3& direction) {
    return {MathUtil::Pitch(from) - MathUtil::Pitch(direction),
            MathUtil::RotationDir(MathUtil::Heading(from), MathUtil::Heading(direction))};
}

std::vector<Quarry> SpotQuarry(const LevelData& mission, const PlayerCamera& camera) {
    std::vector<Quarry> spotted;
    if (!camera.Path()) return spotted;

    const CameraPath::Sample view = camera.Path()->Evaluate(camera.PathPosition());
    for (Animal* animal : Animal::ALL()) {
        if (!animal->IsALive || animal->CurrentAnimalData()->AnimalName != mission.target) continue;
        const Vec3 mark = MarkOn(mission, *animal);
        if (IsWithin(view, mark) && IsInTheOpen(camera.Object().Position(), mark)) {
            spotted.push_back({animal, mark});
        }
    }
    return spotted;
}

int CountInView() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return 0;
    const Vec2 screen = engine::Screen::Get().Size();
    return static_cast<int>(std::ranges::count_if(Animal::ALL(), [&](Animal* animal) {
        if (!animal->IsALive) return false;
        const Vec3 body = animal->IsBird() && animal->BoundCollider
                              ? animal->BoundCollider->WorldBounds().Center()
                              : animal->LookViewPosition();
        const Vec3 seen = camera->WorldToScreen(body);
        return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= screen.x &&
               seen.y <= screen.y && IsInTheOpen(camera->Object().Position(), body);
    }));
}

Prospect Foresee(const LevelData& mission, const PlayerCamera& camera, const Lead& lead,
                 Animal& animal, bool seesOrgans) {
    const SceneObject& eye = camera.Object();
    const engine::Ray ray{eye.Position(), eye.Forward()};
    if (animal.IsBird()) {
        // Well inside its sphere, for it will have flown on by the time of the shot.
        const engine::Bounds body = animal.BoundCollider->WorldBounds();
        const float aside = glm::length(glm::cross(body.Center() - ray.origin, ray.direction));
        return aside < body.Size().x / 4 ? Prospect::Vital : Prospect::Miss;
    }

    // The worst of the line of fire and of lines a little way off it on every side, as the animal
    // will see them.
    const Vec3 origin = ray.origin - lead.drift;
    const Vec3 reach =
        glm::normalize(ray.direction + lead.turn) * glm::length(animal.LookViewPosition() - origin);
    Prospect worst = Prospect::Vital;
    for (const Vec3& aside : {Vec3(0), eye.Right(), -eye.Right(), eye.Up(), -eye.Up()}) {
        const engine::Ray line{origin, glm::normalize(reach + aside * kMargin)};
        worst = std::min(worst, ForeseeLine(mission, line, animal, seesOrgans));
        if (worst == Prospect::Miss) break;
    }
    return worst;
}

}  // namespace drive
