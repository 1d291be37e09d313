#pragma once

#include "engine/core/geometry.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

class Animal;
class PlayerCamera;

/// The line through the middle of the screen, and the animals that stand near it.
class AimLine {
public:
    explicit AimLine(const PlayerCamera& camera);

    /// Of those that the line passes through, the one that it hits most squarely; null for none.
    Animal* GetNearAnimal() const;

    /// Whether any is within `halfAngle` radians of it.
    bool HasAnimalWithin(float halfAngle) const;

private:
    float SquaredDistanceTo(const Vec3& point) const;

    Vec3 eye_;
    engine::Ray ray_;
};

}  // namespace kestrova
