/*
 * Runs the automatic shot as a small state machine that steers the object it stands on.
 * StartAutoShooting picks an animal; OnFrame then turns onto it, waits for the weapon to fire,
 * adds the recoil while it does, and turns back to the weapon's own view. The end of the shot
 * arrives as a message, through ShootEnd, and not from OnFrame. Begin is the one way into a phase
 * and zeroes the turn's progress, so no turn inherits the share of the last.
 */
#include "hunter/auto_shooting.h"

#include "animals/animal.h"
#include "content/data/data_manager.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "framework/core/layers.h"
#include "framework/core/math_util.h"
#include "framework/core/messager.h"
#include "hunter/player.h"
#include "hunter/services.h"

namespace kestrova {
namespace {

constexpr float kTurnTime = 1.0f / 3;
constexpr float kTurnBackTime = 0.5f;
constexpr float kSightLineLength = 1000;

// Projects the point onto the line, whose direction must have unit length, and measures from
// there. A point 10 ahead and 3 to the side gives 9. The clamp makes a point behind the origin
// count from the origin itself.
float SquaredDistanceFrom(const engine::Ray& line, const Vec3& point) {
    const float along = glm::dot(point - line.origin, line.direction);
    return engine::LengthSquared(point - line.At(std::clamp(along, 0.0f, kSightLineLength)));
}

// The point must lie in front of the camera, strictly inside the picture, and have neither ground
// nor cover between it and the eye.
bool IsInView(const engine::Camera& camera, const Vec3& eye, const Vec3& point) {
    const Vec3 seen = camera.WorldToViewport(point);
    return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 &&
           !engine::Physics::Get().Linecast(eye, point, {layer::kGround, layer::kCover});
}

Animal* ChooseTarget(const engine::Camera& camera, const std::string& species) {
    const engine::Ray line = camera.ScreenRay(PlayerCamera::ScreenCenter());
    std::vector<Animal*> candidates;
    for (Animal* animal : Animal::ALL()) {
        if (animal->IsALive && animal->CurrentAnimalData()->AnimalName == species &&
            IsInView(camera, line.origin, animal->CenterPosition())) {
            candidates.push_back(animal);
        }
    }
    if (candidates.empty()) return nullptr;

    // Least health decides first: an animal with 40 left of 100 wins wherever it stands in the
    // view. Only when even the weakest has its full health does the distance from the middle of
    // the picture choose.
    Animal* weakest = std::ranges::min(candidates, {}, &Animal::CurrentHealth);
    if (weakest->CurrentHealth() < weakest->Health) return weakest;
    return std::ranges::min(candidates, {}, [&](const Animal* animal) {
        return SquaredDistanceFrom(line, animal->CenterPosition());
    });
}

}  // namespace

void AutoShooting::OnWake() {
    SingletonVelmor::OnWake();
    Messager::onWeaponShootEnd.Add(this, &AutoShooting::ShootEnd);
}

bool AutoShooting::StartAutoShooting() {
    // Stopping first means that any early return below leaves the item inactive, even if a former
    // run was still under way.
    StopAutoShoooting();
    const LevelData* mission = MissionInScene();
    const PlayerCamera* rig = PlayerCamera::Instance();
    if (!mission || !rig) return false;

    targetBodyName = mission->OrgameName().empty() ? "Body" : mission->OrgameName();
    currentAnimal = ChooseTarget(rig->Camera(), mission->target);
    if (currentAnimal) Begin(Phase::Turning);
    return IsAutoShoting();
}

Animal* AutoShooting::TargetAnimal() const {
    return currentAnimal && currentAnimal->IsALive ? currentAnimal.Get() : nullptr;
}

Vec3 AutoShooting::HitPosition() const {
    return currentAnimal->GetUseAutoShotingAnimalHitPosition(targetBodyName, Object().Position());
}

void AutoShooting::Begin(Phase phase) {
    state = phase;
    progress_ = 0;
}

// The message may also follow a shot that the item had no part in, so it counts only while the
// item is at work.
void AutoShooting::ShootEnd() {
    if (IsAutoShoting()) Begin(Phase::TurningBack);
}

void AutoShooting::OnFrame() {
    const PlayerCamera* rig = PlayerCamera::Instance();
    if (!IsAutoShoting() || !rig) return;

    if (state == Phase::TurningBack) {
        if (TurnToward(engine::FromEuler(rig->WeaponView()), kTurnBackTime)) StopAutoShoooting();
        return;
    }

    // The camera stays on a target that the shot has felled, until the shot is over.
    const Animal* target = state == Phase::Firing ? currentAnimal.Get() : TargetAnimal();
    if (!target) return Begin(Phase::TurningBack);
    const Quat onTarget = engine::LookRotation(target->LookViewPosition() - Object().Position());

    if (state == Phase::Turning) {
        if (TurnToward(onTarget, kTurnTime)) Begin(Phase::Waiting);
        return;
    }
    // PullTrigger may change the phase, so the next line reads it again and the recoil already
    // counts in the frame where firing is noticed.
    if (state == Phase::Waiting) PullTrigger();
    const Vec3 recoil = state == Phase::Firing ? rig->WeaponOffset() : Vec3(0);
    Object().SetEulerAngles(engine::ToEuler(onTarget) + recoil);
}

// Called on every frame of Waiting, so the input is repeated until the weapon reports that it
// fires. That test comes before the input, so no further one is sent once it does.
void AutoShooting::PullTrigger() {
    Player* player = Player::Current();
    if (!player || !player->Weapon()) return Begin(Phase::TurningBack);

    // The hunter drops the input while the sight moves, so only the weapon can say that it fired.
    if (player->Weapon()->IsFiring()) return Begin(Phase::Firing);
    player->SetTouchEvent(Player::TouchEvent::Shoot);
}

// Blends from the present rotation, not from the one at the start, so the turn follows a target
// that moves. With `seconds` at 1/3, a frame of 1/60 adds 0.05, and the turn takes about twenty
// frames.
bool AutoShooting::TurnToward(const Quat& rotation, float seconds) {
    progress_ += engine::Time::Get().Delta() / seconds;
    const float share = MathUtil::SmoothLerpForm(0, 1, engine::Clamp01(progress_));
    Object().SetRotation(engine::Slerp(Object().Rotation(), rotation, share));
    return progress_ > 1;
}

}  // namespace kestrova
