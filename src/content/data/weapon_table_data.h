#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/data/weapon_data.h"

namespace kestrova {

/// One piece of gear: its base row, and its upgrade rows by part kind. Row k of a kind is level k
/// + 1.
class WeaponTableData {
public:
    using Tables = engine::TextMap<WeaponTableData>;

    /// Table names by the store's class or sale list, in the order of the file.
    using NameLists = std::map<WeaponData::WeaponType, std::vector<std::string>>;

    static constexpr int kKindCount = 12;

    /// Also settles, for the whole run, which rows are on sale.
    static Tables GetAllTables(std::vector<WeaponData> list, NameLists& weaponDataNameClass);

    const WeaponData& BaseData() const { return mBaseData; }

    /// With the player's upgrades added. The record stays valid, and unchanged, after later
    /// upgrades.
    const WeaponData& CurrentData() const;

    WeaponData GetMaxData() const;

    /// With the first `grade` levels of every kind.
    WeaponData GetUpgradeData(int grade) const;

    void SetBaseData(WeaponData weaponData);
    void AddUpdateWeaponData(WeaponData weaponData);

    /// Empty for a kind that this gear lacks.
    const std::vector<WeaponData>& GetUpdateWeaponList(int type) const;

    /// Levels count from 1. Null where there is no row.
    const WeaponData* GetUpdateWeaponData(int type, int index) const;

    /// Whether upgrades of this kind show on the model.
    bool GetUpdatePartState(int type) const;
    bool IsUpgradeFinishData() const;

private:
    WeaponData WithLevels(const std::function<int(int kind)>& levelOf) const;
    void AddUpgrade(WeaponData& sum, const WeaponData& row) const;

    WeaponData mBaseData;
    std::array<std::vector<WeaponData>, kKindCount> UpdateWeaponData;

    /// Every record handed out as current, by the gear state word that it was built from.
    mutable std::map<std::int64_t, WeaponData> currentByState_;
};

}  // namespace kestrova
