/*
 * Names every field of a weapon row for its description, and derives from a filled row what its
 * columns only imply: the gold price of a wait, a line of text and the assets of a shot. The
 * derived values are worked out anew on each call from the row's own members, so they follow any
 * change to the row and there is no cache to refresh.
 */
#include "content/data/weapon_data.h"

namespace kestrova {

void WeaponData::Describe(Description<WeaponData>& type) {
    type.Field("tableName", &WeaponData::tableName);
    type.Field("weaponName", &WeaponData::weaponName);
    type.Field("weaponDisplayName", &WeaponData::weaponDisplayName);
    type.Field("description", &WeaponData::description);
    type.Field("weaponfireName", &WeaponData::weaponfireName);
    type.Field("weaponBulletName", &WeaponData::weaponBulletName);
    type.Field("weaponType", &WeaponData::weaponType);
    type.Field("weaponAction", &WeaponData::weaponAction);
    // Decides how the row's other numbers are read: a damage of 10 is the starting value in a base
    // row, but is added to the sum in an upgrade row.
    type.Field("weaponDataType", &WeaponData::weaponDataType);
    type.Field("magazinType", &WeaponData::magazinType);
    type.Field("inWater", &WeaponData::inWater);
    type.Field("damage", &WeaponData::damage);
    type.Field("maxDamage", &WeaponData::maxDamage);
    type.Field("numsShot", &WeaponData::numsShot);
    type.Field("velocity", &WeaponData::velocity);
    type.Field("minPower", &WeaponData::minPower);
    type.Field("maxPower", &WeaponData::maxPower);
    type.Field("maxRecoil", &WeaponData::maxRecoil);
    type.Field("Shake", &WeaponData::Shake);
    type.Field("shock", &WeaponData::shock);
    type.Field("magazineCapacity", &WeaponData::magazineCapacity);
    type.Field("rankRegion", &WeaponData::rankRegion);
    type.Field("sightType", &WeaponData::sightType);
    type.Field("cost", &WeaponData::cost);
    type.Field("cost2", &WeaponData::cost2);
    type.Field("isUseInfrared", &WeaponData::isUseInfrared);
    type.Field("shotStartTime", &WeaponData::shotStartTime);
    type.Field("shotloopTime", &WeaponData::shotloopTime);
    type.Field("shotEndTime", &WeaponData::shotEndTime);
    type.Field("shotfireTime", &WeaponData::shotfireTime);
    type.Field("rechamberTime", &WeaponData::rechamberTime);
    type.Field("loadStartTime", &WeaponData::loadStartTime);
    type.Field("loadLoopTime", &WeaponData::loadLoopTime);
    type.Field("loadEndTime", &WeaponData::loadEndTime);
    type.Field("loadSpeed", &WeaponData::loadSpeed);
    type.Field("minReticleRadius", &WeaponData::minReticleRadius);
    type.Field("maxReticleRadius", &WeaponData::maxReticleRadius);
    // Vectors are held as one float per axis, so that each axis has a name of its own.
    type.Field("onePosX", &WeaponData::onePosX);
    type.Field("onePosY", &WeaponData::onePosY);
    type.Field("onePosZ", &WeaponData::onePosZ);
    type.Field("oneEulerX", &WeaponData::oneEulerX);
    type.Field("oneEulerY", &WeaponData::oneEulerY);
    type.Field("oneEulerZ", &WeaponData::oneEulerZ);
    type.Field("twoPosX", &WeaponData::twoPosX);
    type.Field("twoPosY", &WeaponData::twoPosY);
    type.Field("twoPosZ", &WeaponData::twoPosZ);
    // These are the values as described. WeaponTableData settles them for base rows, and may put
    // the type back to -1 and the amount to 1.
    type.Field("discountType", &WeaponData::discountType);
    type.Field("discountAmount", &WeaponData::discountAmount);
    type.Field("discountTime", &WeaponData::discountTime);
    type.Field("batteryLife", &WeaponData::batteryLife);
    type.Field("animTime", &WeaponData::animTime);
    type.Field("importTime", &WeaponData::importTime);
    type.Field("WeaponAudioName", &WeaponData::WeaponAudioName);
    type.Field("muzzleScaleX", &WeaponData::muzzleScaleX);
    type.Field("muzzleScaleY", &WeaponData::muzzleScaleY);
    type.Field("muzzleScaleZ", &WeaponData::muzzleScaleZ);
    type.Field("isNeedUpdatePart", &WeaponData::isNeedUpdatePart);
    type.Field("Quality", &WeaponData::Quality);
    type.Field("frequency", &WeaponData::frequency);
    type.Field("PutOnTime", &WeaponData::PutOnTime);
    type.Field("needRechamber", &WeaponData::needRechamber);
    type.Field("crossFadeTime", &WeaponData::crossFadeTime);
    type.Field("unlockRegion", &WeaponData::unlockRegion);
    type.Field("unlockMedal", &WeaponData::unlockMedal);
}

// A name that does not parse gives no error, so a caller cannot tell it from a row that really
// says "Other".
WeaponData::WeaponType WeaponData::GetWeaonType(std::string_view name) {
    return engine::ParseEnum<WeaponType>(name).value_or(WeaponType::Other);
}

int WeaponData::importCost() const {
    // The divisor is a double so that the fraction survives until the rounding up: 61 seconds cost
    // 2 and 60 cost 1, while 0 costs nothing.
    return static_cast<int>(std::ceil(importTime / 60.0));
}

std::string WeaponData::rankRegionStr() const {
    const std::vector<std::string_view> pieces = engine::Split(rankRegion, '#');
    // Both pieces are needed below, so text without a '#' gives an empty string. "3#5" gives
    // "Suites for 3 missions for 5 Hunters.", and pieces after the second are ignored.
    if (pieces.size() < 2) return "";
    return fmt::format("Suites for {} missions for {} Hunters.", pieces[0], pieces[1]);
}

// The muzzle fire comes from the row itself, the other two assets from the weapon's class. Both
// kinds of rifle take the default branch, and so does every type without a case of its own.
WeaponEffects WeaponData::Effects() const {
    const std::string fire = "WeaponFire/" + weaponfireName;
    switch (weaponType) {
        case WeaponType::Pistol:
            return {fire, "WeaponBullets/Gunshoot_Pistol", "WeaponBullets/Bullet_pistol"};
        case WeaponType::Shotgun:
            return {fire, "WeaponBullets/Gunshoot_Shotgun", "WeaponBullets/Bullet_ball"};
        default: return {fire, "WeaponBullets/Gunshoot_Rifle", "WeaponBullets/Bullet"};
    }
}

}  // namespace kestrova
