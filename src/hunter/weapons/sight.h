#pragma once

#include "content/data/weapon_data.h"

namespace kestrova {

/// A weapon's zoom, and the battery of the goggles that go with it.
///
/// The battery drains while the thermal view is on, flickers for a moment when it is empty, and is
/// then locked until it has all but recharged. Coolant ends that for the life of the weapon.
class Sight {
public:
    using SightType = kestrova::SightType;

    Sight(const WeaponData& weaponData, const WeaponData& nightVisionData);

    SightType sSightType() const { return sightType; }
    float Power() const { return engine::Lerp(mMinPower, mMaxPower, mZoomAmount); }
    float MinPower() const { return mMinPower; }
    float MaxPower() const { return mMaxPower; }

    /// Between the two powers, 0..1. A change counts only with `nowChangeCamera`.
    float ZoomAmount() const { return mZoomAmount; }
    void SetZoomAmount(float amout, bool nowChangeCamera);

    /// Gives the camera this sight's power.
    void SetToSight() const;

    /// 0..1.
    float Charge() const { return mCharge; }
    float CurrentBufferTime() const { return mCurrentBufferTime; }
    bool isOverRuturn() const { return isOver; }
    bool isCanUse() const;
    void SightInfraredEnable(bool isEnable);

    /// Whether coolant was used.
    bool IsDraing() const { return isdraing; }
    void SetIsDraing(bool isCooled);

    /// The battery's frame.
    void Update();

    /// The thermal view is on.
    bool UseBattery = false;

private:
    void Drain(float seconds);

    SightType sightType;
    float mMinPower;
    float mMaxPower;
    float mZoomAmount = 0;

    float mBatteryLifeTime;
    float mBufferTime;
    float mCurrentBufferTime;
    float mCharge = 1;
    bool isOver = false;
    bool isdraing = false;
};

}  // namespace kestrova
