#pragma once

#include <string>
#include <vector>

#include "framework/core/vocabulary.h"

namespace kestrova {

class Animal;
struct BodyData;

/// Where a ray met a triangle, in the world. The normal is not of unit length.
struct HitInfo {
    Vec3 point{0};
    Vec3 normal{0};
    Vec2 uv{0};
    float distance = 0;
};

/// One struck region of an animal. A bird's has no point.
struct HitResult {
    std::string RegionName;
    kestrova::HitInfo HitInfo;
};

/// What one pellet hands to the animal that it struck.
struct WeaponShotInfo {
    Ref<Animal> animal;
    float damge = 0;
    std::vector<HitResult> hitInfoList;
};

/// One hit in an animal's history.
struct ShotInfo {
    float damage = 0;

    /// The part that counts. Never null in a recorded hit.
    const BodyData* bodyData = nullptr;
    double hitTime = 0;
    bool isUseInfrared = false;
    float killBouns = 0;
    bool isKilled = false;

    /// Empty for an explosion and for close combat.
    std::vector<HitResult> hitResultList;
};

}  // namespace kestrova
