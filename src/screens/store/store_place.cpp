/*
 * Finds the table by name, then its position in the name list of its class.
 */
#include "screens/store/store_place.h"

#include <algorithm>

#include "content/data/data_manager.h"

namespace kestrova {

std::optional<Arguments> StorePlaceOf(std::string_view tableName) {
    const WeaponTableData* weapon = DataManager::GetWeaponTableData(tableName);
    if (!weapon) return std::nullopt;

    // Relies on the order of WeaponType: a type whose value lies beyond Other is clamped to Other,
    // which then also picks the list.
    const auto storeClass = std::min(weapon->BaseData().weaponType, WeaponData::WeaponType::Other);
    const std::vector<std::string>& names = DataManager::GetWeaponNameList(storeClass);
    const auto found = std::ranges::find(names, tableName);
    const int index = found == names.end() ? 0 : static_cast<int>(found - names.begin());
    return Arguments{static_cast<int>(storeClass), index};
}

}  // namespace kestrova
