/*
 * Turns a thrown grenade's flight into a burst, and gives its cloud a delayed second effect. Init
 * starts the watch, OnFrame looks for a surface between two frames, and StartExplosion ends the
 * watch, returns the parts to the pool and stuns the animals. The cloud, once enabled, counts its
 * own short delay before it stuns again and kicks the camera.
 */
#include "hunter/effects/stun_grenade.h"

#include "animals/animal.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/performance_manager.h"
#include "hunter/effects/pooled_effects.h"
#include "hunter/player_camera.h"
#include "profile/audio_manager.h"
#include "profile/run_values.h"

namespace kestrova {
namespace {

constexpr float kBurstLift = 0.3f;

/// A flight this many times as long as the throw will never end by itself.
constexpr float kOverdue = 5;

constexpr float kShockDelay = 0.1f;
constexpr float kLeastKick = 0.6f;
constexpr float kMostKick = 0.8f;

}  // namespace

// Call this after the object is active and in place: OnEnable clears `isStart`, and the first line
// tested begins at the position read here.
void StungrenadeControl::Init(float time) {
    flyTime = time;
    flown_ = 0;
    isStart = true;
    prePosition = Object().Position();
}

void StungrenadeControl::OnFrame() {
    if (!isStart) return;
    flown_ += engine::Time::Get().Delta();

    const Vec3 position = Object().Position();
    const Vec3 from = std::exchange(prePosition, position);
    // Testing the whole step since the last frame keeps a fast grenade from passing through thin
    // cover.
    if (const auto hit = engine::Physics::Get().Linecast(from, position, kStopsProjectiles)) {
        StartExplosion(hit->point + engine::kUp * kBurstLift);
    } else if (flown_ > flyTime * kOverdue) {
        StartExplosion(position);
    }
}

void StungrenadeControl::StartExplosion(const Vec3& pos) {
    isStart = false;
    ReturnToPool(Object().FindChild("stungrenade_ring"), grenadeRing);
    ReturnToPool(&Object(), grenadeBody);
    // Physics must not go on moving a body that has been given back.
    if (auto* body = Object().GetComponent<engine::RigidBody>()) body->SetKinematic(true);

    // Weaker devices go without the cloud, but the stun and the sound below still come.
    if (DeviceTier() >= PerformanceLevel::Medium) {
        ShowPooled(explosionName, RunValues::stunTime, pos);
    }
    Animal::NotifyAll(Animal::kStun);
    Sounds().PlaySound(AudioManager::Explosion);
}

void StungrenadeExplosion::OnEnable() {
    startTime = 0;
    isStart = true;
}

void StungrenadeExplosion::OnFrame() {
    if (!isStart) return;
    startTime += engine::Time::Get().Delta();
    // With frames of 0.04 seconds this passes on the third, at 0.12.
    if (startTime < kShockDelay) return;

    isStart = false;
    Animal::NotifyAll(Animal::kStun);
    if (PlayerCamera* camera = PlayerCamera::Instance()) {
        camera->ApplyWeaponVelocity(engine::Random::Get().Range(kLeastKick, kMostKick));
    }
}

}  // namespace kestrova
