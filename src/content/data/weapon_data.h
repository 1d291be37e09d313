#pragma once

#include <string>

#include "framework/core/vocabulary.h"
#include "framework/services.h"

namespace kestrova {

/// In an upgrade row `Undefine` keeps the sight that the weapon has.
enum class SightType { Normal, Scope, Undefine };

/// One row of a weapon, goggles or vehicle: its base, or what one level of one part adds to that.
///
/// Poses are in the camera's space and times in seconds.
struct WeaponData {
    /// `TVG` is goggles and `ORV` vehicles. The last four name lists of the store, never rows.
    enum class WeaponType {
        Rifle,
        Shotgun,
        AssaultRifles,
        Pistol,
        TVG,
        ORV,
        AnyWeapon,
        Other,
        Rocket,
        CutOff,
        DisCount1,
        DisCount2,
        DisCount3,
    };
    enum class WeaponAction { Auto, SemiAuto, NoAuto, Burst };
    enum class WeaponDataType {
        BaseData,
        DamageUpgrade,
        StabilityUpgrade,
        ZoomUpgrade,
        CapacityUpgrade,
        ReloadUpgrade,
        QualityUpgrade,
        ThermalUpgrade,
        PreTimeUpgrade,
        BumpUpgrade,
        FrequencyUpgrade,
        Count,
    };

    /// An internal magazine is loaded round by round; an external one is swapped.
    enum class MagazineType { Internal, External };

    /// The `discountType` of a sale that runs for `discountTime` hours from the first start.
    static constexpr int kTimedDiscount = 3;

    static void Describe(Description<WeaponData>& type);

    /// `Other` for an unknown name.
    static WeaponType GetWeaonType(std::string_view name);

    /// The store's class for a type; all the special ones share `Other`.
    static WeaponType GetType(WeaponType type) { return std::min(type, WeaponType::Other); }

    /// The part kind, from 0, by which upgrade rows and their levels are kept.
    static constexpr int KindOf(WeaponDataType type) { return static_cast<int>(type) - 1; }

    WeaponData Copy() const { return *this; }
    Vec3 muzzleScale() const { return {muzzleScaleX, muzzleScaleY, muzzleScaleZ}; }

    /// The gold that brings an ordered part at once: one for each started minute.
    int importCost() const;
    std::string rankRegionStr() const;
    WeaponEffects Effects() const;

    std::string tableName = "juji_gun";

    /// The model's asset, or in an upgrade row the part's template.
    std::string weaponName = "rifle_hummingbird5000";
    std::string weaponDisplayName = "GunName";

    /// "#" stands for a comma.
    std::string description = "123#456#789#";
    std::string weaponfireName = "SparkyMuzzleFire";
    std::string weaponBulletName = "MGcartridge";
    WeaponType weaponType = WeaponType::Rifle;
    WeaponAction weaponAction = WeaponAction::NoAuto;
    WeaponDataType weaponDataType = WeaponDataType::BaseData;
    MagazineType magazinType = MagazineType::External;
    bool inWater = false;

    /// Of one pellet; the end of the damage bar; pellets in a shot; a rocket's speed.
    float damage = 0;
    float maxDamage = 1000;
    int numsShot = 1;
    float velocity = 20;

    /// The range of the zoom.
    float minPower = 0;
    float maxPower = 0;
    float maxRecoil = 0.5f;

    /// The sway while aiming, and the strength of a vehicle's jolts.
    float Shake = 0;
    float shock = 0;
    int magazineCapacity = 0;
    std::string rankRegion;
    SightType sightType = SightType::Undefine;

    /// Not for cash below 0; not for gold unless `cost2` is above 0.
    int cost = -1;
    int cost2 = 0;
    bool isUseInfrared = false;
    float shotStartTime = -1;
    float shotloopTime = -1;
    float shotEndTime = -1;
    float shotfireTime = -1;

    /// Clip lengths, for the reload time that the store shows.
    float rechamberTime = -1;
    float loadStartTime = -1;
    float loadLoopTime = -1;
    float loadEndTime = -1;
    float loadSpeed = 0;

    /// At rest, and after a shot.
    float minReticleRadius = 0;
    float maxReticleRadius = 0;

    /// The pose at the hip, and the position while aiming.
    float onePosX = 0, onePosY = 0, onePosZ = 0;
    float oneEulerX = 0, oneEulerY = 0, oneEulerZ = 0;
    float twoPosX = 0, twoPosY = 0, twoPosZ = 0;

    /// -1 for none, a week of the three-week cycle, or `kTimedDiscount`. Only gold is discounted.
    int discountType = -1;
    float discountAmount = 1;
    int discountTime = 0;
    float batteryLife = 0;

    /// To raise or lower the weapon.
    float animTime = 0.2f;

    /// Until an ordered part arrives; with 0 it is installed at once.
    int importTime = 0;
    std::string WeaponAudioName;
    float muzzleScaleX = 1, muzzleScaleY = 1, muzzleScaleZ = 1;

    /// An upgrade of this kind shows on the model.
    bool isNeedUpdatePart = true;

    /// Raises the reward.
    float Quality = 0;

    /// Of a vehicle's jolts.
    float frequency = 0;
    float PutOnTime = 0;

    /// After a reload.
    bool needRechamber = true;
    float crossFadeTime = 0;

    /// The medals that unlock it, and where they count; always for sale without a region.
    std::string unlockRegion;
    int unlockMedal = 0;
};

}  // namespace kestrova
