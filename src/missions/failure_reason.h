#pragma once

namespace kestrova {

/// What to advise a player who keeps losing. The first reason recorded for a mission holds.
class FailureReason {
public:
    /// `NONE` is no reason yet; `ABILITY` is a loss for which the gear is not to blame.
    enum class FailureType {
        WEAPON_TYPE,
        VISION_TYPE,
        SHOOT_POSITION,
        SHOOT_TARGET,
        WEAPON_UPGRADE,
        CAR_UPGRADE,
        VISION_UPGRADE,
        ABILITY,
        NONE,
    };

    void SetDefaultFailure() { currentFailureType = FailureType::NONE; }

    /// The ids are the store's class of the gear to change to, and its place in that class.
    void SetLevelFailureType(FailureType type, int id1 = 0, int id2 = 0) {
        if (currentFailureType != FailureType::NONE) return;
        currentFailureType = type;
        needWeaponClassId = id1;
        needWeaponRankId = id2;
    }

    void DetermineFailureType() { SetLevelFailureType(FailureType::ABILITY); }

    FailureType CurrentFailureType() const { return currentFailureType; }
    int NeedWeaponClassId() const { return needWeaponClassId; }
    int NeedWeaponClassRankId() const { return needWeaponRankId; }

private:
    FailureType currentFailureType = FailureType::NONE;
    int needWeaponClassId = 0;
    int needWeaponRankId = 0;
};

}  // namespace kestrova
