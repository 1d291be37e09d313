/*
 * Flies a rocket frame by frame and, separately, applies the blast to the animals around an
 * explosion. Init fixes the velocity and the planned time, OnFrame moves the rocket and tests its
 * path, and Burst sends out the explosion message and gives the rocket back to the pool. The blast
 * runs once for each time its component is enabled, and then alarms the animals.
 */
#include "hunter/effects/rocket.h"

#include "animals/animal.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "framework/core/messager.h"
#include "hunter/effects/pooled_effects.h"
#include "hunter/player_camera.h"
#include "hunter/weapons/weapon.h"

namespace kestrova {

void RocketControl::Init(Weapon& weapon, const Vec3& start, const Vec3& end) {
    // Without a parent, the rocket no longer moves with whatever held it. Init does not place it,
    // so it must already be at `start`.
    Object().SetParent(nullptr);

    const float speed = weapon.CurrentWeaponData().velocity;
    const PlayerCamera* camera = PlayerCamera::Instance();
    const Vec3 carried = camera ? VectorXZ(camera->PlayerSpeed()).toVector3() : Vec3(0);
    velocity_ = engine::Normalized(end - start) * speed + carried;
    startPosition = start;
    endPosition = end;
    // The ride's velocity is left out: 200 units at speed 100 plan 2 seconds, however fast the
    // ride goes.
    time = glm::distance(start, end) / speed;
    startTime = 0;
    isOk = false;
}

void RocketControl::OnFrame() {
    if (isOk) return;
    const float seconds = engine::Time::Get().Delta();
    startTime += seconds;
    if (startTime > time) return Burst(endPosition);

    const Vec3 position = Object().Position() + velocity_ * seconds;
    Object().SetPosition(position);
    // The line runs from the muzzle and not from the last position, so no gap opens between
    // frames.
    if (engine::Physics::Get().Linecast(startPosition, position, kStopsProjectiles))
        Burst(position);
}

void RocketControl::Burst(const Vec3& position) {
    isOk = true;
    Messager::OnExplosion(position, "WeaponFire/Explosion");
    ReturnToPool(&Object(), kTemplate);
}

void Explosion::Describe(Description<Explosion>& type) {
    type.Field("XZRange", &Explosion::XZRange).Field("YRange", &Explosion::YRange);
}

void Explosion::OnFrame() {
    if (!std::exchange(isStart, true)) ProcessHit();
}

void Explosion::ProcessHit() {
    // Every kill is recorded before any is applied, for applying one may end the mission.
    std::vector<Ref<Animal>> struck;
    for (Animal* animal : Animal::ALL()) {
        const Vec3 offset = animal->Position() - Object().Position();
        // With a range of 10 and a radius of 1, an animal 10.5 away is struck and one 11 away is
        // not.
        if (VectorXZ(offset).magnitude() < XZRange + animal->Radius &&
            std::abs(offset.y) < YRange + animal->ColliderHeight) {
            struck.emplace_back(animal);
            animal->NotifyHit();
        }
    }
    for (const Ref<Animal>& animal : struck) {
        // An earlier call in this loop may have destroyed this animal.
        if (animal) animal->SpecialProcessingHit();
    }
    SetFlee();
}

void Explosion::SetFlee() {
    Animal::NotifyAll(Animal::kAlarm);
}

}  // namespace kestrova
