#pragma once

#include <functional>
#include <string_view>

#include "screens/screen_panel.h"

namespace kestrova {

class Player;
class Weapon;
struct LevelData;

/// What all the screens of a mission need.
namespace hunt {

/// The screens' keys, which are also the names of their panels' objects.
inline constexpr const char* kPreview = "GameInPreviewObject";
inline constexpr const char* kHud = "GameInObject";
inline constexpr const char* kPause = "UIPause";
inline constexpr const char* kLastShot = "GameLastShowObject";
inline constexpr const char* kContinue = "UIUseSummoner";
inline constexpr const char* kResult = "GameOver";
inline constexpr const char* kCounterAttack = "GamInAttackObject";
inline constexpr const char* kQuickBuy = "UIGameInBuy";
inline constexpr const char* kGoldStore = "UIGoldMenu";
inline constexpr const char* kCashStore = "UIMoneyMenu";

/// A default record when a scene was opened without a mission.
const LevelData& Mission();

/// Both are null once the mission has been torn down.
Player* Hunter();
Weapon* Firearm();

/// `state` may be null.
bool IsHud(const UIState* state);

void FreezeHunt();
void ThawHunt();

/// Sends an analytics event whose value is the mission's name.
void Report(std::string_view title, std::string_view name);

/// Offers to refill the hunting pass, and makes the call if the player does while `asker` lives.
void OfferPassRefill(Component& asker, std::function<void()> onRefilled);

}  // namespace hunt
}  // namespace kestrova
