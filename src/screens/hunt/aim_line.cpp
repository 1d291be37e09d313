/*
 * Tests animals against a line taken from the camera once, at construction, so an instance does
 * not follow later camera movement. Both queries compare squared distances, which avoids square
 * roots.
 */
#include "screens/hunt/aim_line.h"

#include <algorithm>
#include <limits>

#include "animals/animal.h"
#include "hunter/player_camera.h"

namespace kestrova {
namespace {

constexpr float kLength = 1000;

/// The list also holds the animals that wait in the pool, wherever they left the scene.
bool IsInScene(const Animal& animal) {
    return animal.Object().IsLive();
}

}  // namespace

AimLine::AimLine(const PlayerCamera& camera)
    : eye_(camera.Object().Position()),
      ray_(camera.Camera().ScreenRay(PlayerCamera::ScreenCenter())) {}

float AimLine::SquaredDistanceTo(const Vec3& point) const {
    // A point behind the origin is measured to the origin, and one past the far end to that end.
    // The dot product is a length only if the direction has unit length.
    const float along = std::clamp(glm::dot(point - ray_.origin, ray_.direction), 0.0f, kLength);
    return engine::LengthSquared(point - ray_.At(along));
}

Animal* AimLine::GetNearAnimal() const {
    Animal* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Animal* animal : Animal::ALL()) {
        if (!IsInScene(*animal)) continue;
        const float squared = SquaredDistanceTo(animal->CenterPosition());
        // The centre must lie strictly inside the radius, and on a tie the earlier animal stays.
        if (squared >= least || squared >= animal->Radius * animal->Radius) continue;
        nearest = animal;
        least = squared;
    }
    return nearest;
}

bool AimLine::HasAnimalWithin(float halfAngle) const {
    const float spread = std::tan(halfAngle);
    return std::ranges::any_of(Animal::ALL(), [&](const Animal* animal) {
        const Vec3 center = animal->CenterPosition();
        // The allowed distance grows with range: at 50 units and 0.1 radians it is about 5.
        const float reach = glm::distance(eye_, center) * spread;
        return IsInScene(*animal) && SquaredDistanceTo(center) < reach * reach;
    });
}

}  // namespace kestrova
