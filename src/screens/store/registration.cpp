/*
 * Enters the store's component classes in the engine's registry, each under a text name equal to
 * its class name.
 */
#include "screens/store/registration.h"

#include "screens/store/gear_preview.h"
#include "screens/store/new_weapon_dialog.h"
#include "screens/store/sale_flash.h"
#include "screens/store/store_index.h"
#include "screens/store/store_item.h"
#include "screens/store/weapon_store.h"

namespace kestrova {

// The strings are the keys under which the registry holds the classes, so renaming a class must
// leave its string alone unless whatever uses the key changes too.
void RegisterStoreComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<ShowBuyNewWeaponDialog>("ShowBuyNewWeaponDialog");
    registry.Add<UIShowWeaponModel>("UIShowWeaponModel");
    registry.Add<UIStoreIndexMenuObject>("UIStoreIndexMenuObject");
    registry.Add<UIStoreObject>("UIStoreObject");
    registry.Add<WeaponSaleFlash>("WeaponSaleFlash");
    registry.Add<WeaponStoreItem>("WeaponStoreItem");
}

}  // namespace kestrova
