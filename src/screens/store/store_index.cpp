/*
 * Opens the store on the list of gear that belongs to the pressed button. A constant table links
 * each button name to a weapon type, and that type travels to the store state as its only
 * argument. Opening the panel also blurs the backdrop and tells the host to disable its feature
 * view.
 */
#include "screens/store/store_index.h"

#include <array>

#include "content/data/weapon_data.h"
#include "profile/host/host_bridge.h"
#include "screens/backdrop.h"
#include "screens/menus/menu_keys.h"

namespace kestrova {
namespace {

using Type = WeaponData::WeaponType;

struct Category {
    std::string_view button;
    Type list;
};

/// Every special weapon is listed under `Other`.
constexpr std::array<Category, 7> kCategories{{{"rifle_button_bk", Type::Rifle},
                                               {"shotgun_button_bk", Type::Shotgun},
                                               {"assaultRifle_button_bk", Type::AssaultRifles},
                                               {"pistols_button_bk", Type::Pistol},
                                               {"tvg_button_bk", Type::TVG},
                                               {"orv_button_bk", Type::ORV},
                                               {"special_button_bk", Type::Other}}};

}  // namespace

void UIStoreIndexMenuObject::Open(UIState*, const Arguments&) {
    ShowBackdrop(Backdrop::Blurred);
    HostBridge::DisableFeatureView();
}

// The button names are all different, so at most one entry matches, and an unknown name does
// nothing. "pistols_button_bk", for example, goes to the store with the number of Type::Pistol;
// the cast passes it as a plain int.
void UIStoreIndexMenuObject::Click(std::string_view name) {
    for (const Category& category : kCategories) {
        if (name == category.button) GoNextState(menu::kStore, {static_cast<int>(category.list)});
    }
}

}  // namespace kestrova
