#pragma once

#include <string_view>

#include "framework/ui/ui_state.h"

/// The keys of the menu scene's screens. A screen's panel is the template "UI/" + its key.
namespace kestrova::menu {

inline constexpr const char* kMain = "UIMainMenu";
inline constexpr const char* kMissions = "UIMainMission";
/// These two take the mission, as a `const LevelData*`.
inline constexpr const char* kLoadout = "UIChosseWeapon";
inline constexpr const char* kRequirements = "UIEquipitemRequest";
inline constexpr const char* kLoginBonus = "UIDailyBouns";
inline constexpr const char* kLottery = "UILottery";
inline constexpr const char* kSettings = "UISetting";
inline constexpr const char* kStore = "UIStore";
inline constexpr const char* kCategories = "UIStoreIndexMenu";
inline constexpr const char* kUpgrades = "UIWeaponUpgrade";
inline constexpr const char* kAchievements = "UIAchievement";
inline constexpr const char* kRange = "UIShootObject";
inline constexpr const char* kLoading = "UILoading";
/// The week's sale has no panel of its own: it borrows the store's.
inline constexpr const char* kSale = "UISpecialStore";
inline constexpr const char* kOffers = "UISpecialMenu";

/// `state` may be null.
inline bool Is(const UIState* state, std::string_view key) {
    return state && state->Key() == key;
}

}  // namespace kestrova::menu
