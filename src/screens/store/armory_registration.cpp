/*
 * Enters the component types of the loadout, the request screen, the offers and the upgrade bench
 * in the same engine registry that the shared screens use. It only adds entries and creates
 * nothing.
 */
#include "screens/store/armory_registration.h"

#include "screens/store/equipment_request.h"
#include "screens/store/import_dialogs.h"
#include "screens/store/loadout.h"
#include "screens/store/offer_dialogs.h"
#include "screens/store/special_offers.h"
#include "screens/store/upgrade_bench.h"

namespace kestrova {

// A type is found by its string, not by its C++ name, so both must be kept in step by hand. A new
// component of these screens needs its line here.
void RegisterArmoryComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<BuyItemObject>("BuyItemObject");
    registry.Add<GearStatView>("GearStatView");
    registry.Add<ImportArrives>("ImportArrives");
    registry.Add<ImportTipDialog>("ImportTipDialog");
    registry.Add<ItemChangeTable>("ItemChangeTable");
    registry.Add<LevelInofShow>("LevelInofShow");
    registry.Add<PartList>("PartList");
    registry.Add<QuickBuyShelf>("QuickBuyShelf");
    registry.Add<SpecialDialog>("SpecialDialog");
    registry.Add<SpecialItemObject>("SpecialItemObject");
    registry.Add<UIChosseWeaponObject>("UIChosseWeaponObject");
    registry.Add<UIEquipitemRequestObject>("UIEquipitemRequestObject");
    registry.Add<UISpecialMenuObject>("UISpecialMenuObject");
    registry.Add<UIWeaponUpgradeObject>("UIWeaponUpgradeObject");
    registry.Add<UpgradePriceArea>("UpgradePriceArea");
    registry.Add<WeaponUpgradeItem>("WeaponUpgradeItem");
}

}  // namespace kestrova
