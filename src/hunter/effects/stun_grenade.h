#pragma once

#include "framework/core/vocabulary.h"

namespace kestrova {

/// Watches the flight of a thrown grenade's body, and stuns every animal when it lands.
class StungrenadeControl final : public Component {
public:
    static constexpr std::string_view grenadeBody = "WeaponBullets/stungrenade_body";
    static constexpr std::string_view grenadeRing = "WeaponBullets/stungrenade_ring";
    static constexpr std::string_view explosionName = "WeaponFire/Item_AnestheticFX";

    /// As it leaves the hand, for a throw of about `time` seconds. One that is long overdue has
    /// left the land, and bursts where it is.
    void Init(float time);
    void StartExplosion(const Vec3& pos);

    void OnEnable() override { isStart = false; }
    void OnFrame() override;

private:
    bool isStart = false;
    float flyTime = 0;
    float flown_ = 0;
    Vec3 prePosition{0};
};

/// The cloud of a grenade: a moment after it appears it stuns again and shakes the view.
class StungrenadeExplosion final : public Component {
public:
    void OnEnable() override;
    void OnFrame() override;

private:
    bool isStart = false;
    float startTime = 0;
};

}  // namespace kestrova
