#pragma once

#include <optional>
#include <string>

#include "content/data/level_data.h"
#include "content/data/weapon_table_data.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// Looks for gear that meets a mission which the gear in hand does not. A null mission needs none.
class WeaponIntelligenceCheckManager : public Singleton<WeaponIntelligenceCheckManager> {
public:
    using WeaponType = WeaponData::WeaponType;

    /// The passes of a search: owned gear as it is, and fully upgraded; then gear for sale with the
    /// first level of each part, and fully upgraded.
    enum class NextWeaponState { OwnOkState, OwnUpgradeState, BuyBaseState, BuyMaxState };

    /// How one record stands against the demands that concern its kind of gear.
    struct Verdict {
        bool isOk = true;

        /// The type in which to look for better, and whether that is another than the record's.
        WeaponType currentType = WeaponType::Other;
        bool isChangeType = false;
    };

    /// True when no upgrade of `table` will do, and other gear would.
    bool CheckNeedChangeWeapon(const LevelData* levelData, const WeaponTableData& table);

    /// True when `table` falls short as it is, and some gear would do. Only owned gear is named.
    bool CheckNeedChangeWeaponNoUpgrade(const LevelData* levelData, const WeaponTableData& table);

    static Verdict LevelDataRequireIsOk(const LevelData& levelData, const WeaponData& weaponData);

    /// One pass over the gear of a type.
    bool NextWeaponDataIsOk(WeaponType currentType, const LevelData& levelData,
                            NextWeaponState state);

    /// Whether the player has the medals that unlock it.
    static bool isCurrentWeaponCanUse(const WeaponData& data);

    /// What the last search found: its table, the store's class, and its place there.
    const std::string& ChangeWeaponName() const { return mChangeWeaponName; }
    int ChangeWeaponClass() const { return mChangeWeaponClass; }
    int ChangeWeaponIndex() const { return mChangeWeaponIndex; }

private:
    /// The pass that found something, if `inHand` falls short.
    std::optional<NextWeaponState> Search(const LevelData* mission, const WeaponData& inHand);

    std::string mChangeWeaponName;
    int mChangeWeaponClass = 0;
    int mChangeWeaponIndex = 0;
};

}  // namespace kestrova
