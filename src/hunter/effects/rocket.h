#pragma once

#include "framework/core/vocabulary.h"

namespace kestrova {

class Weapon;

/// Flies a pooled rocket in a straight line, until it strikes something or its time is up.
class RocketControl final : public Component {
public:
    static constexpr std::string_view kTemplate = "WeaponBullets/rocket";

    /// Leaves the muzzle, keeping the velocity of the hunter's ride.
    void Init(Weapon& weapon, const Vec3& start, const Vec3& end);

    void OnFrame() override;

private:
    void Burst(const Vec3& position);

    Vec3 startPosition{0};
    Vec3 endPosition{0};
    Vec3 velocity_{0};

    /// Seconds flown, and planned.
    float startTime = 0;
    float time = 0;

    /// It has burst, or has never been launched.
    bool isOk = true;
};

/// Kills every animal in a cylinder round its object, in the first frame after it is enabled.
class Explosion final : public Component {
public:
    static void Describe(Description<Explosion>& type);

    void OnEnable() override { isStart = false; }
    void OnFrame() override;

    void ProcessHit();
    void SetFlee();

    float XZRange = 10;
    float YRange = 20;

private:
    bool isStart = false;
};

}  // namespace kestrova
