/*
 * Enters the component types of the shared menus and dialogs, and of the top bar, in the engine's
 * single registry, pairing each class with a string key. The one function only adds entries: it
 * builds no component and keeps nothing of its own.
 */
#include "screens/registration.h"

#include "screens/currency_store.h"
#include "screens/menus/achievement_toast.h"
#include "screens/menus/achievements.h"
#include "screens/menus/announcements.h"
#include "screens/menus/exit_dialog.h"
#include "screens/menus/gear_download_dialog.h"
#include "screens/menus/hunting_pass_dialog.h"
#include "screens/menus/login_bonus.h"
#include "screens/menus/lottery.h"
#include "screens/menus/question_dialogs.h"
#include "screens/menus/settings.h"
#include "screens/menus/top_bar.h"

namespace kestrova {

// Each key repeats its class name letter for letter, odd spellings such as `DailyBounsDialog`
// included. The compiler checks the class but not the string, so renaming a class leaves its key
// as it was, and changing a key breaks whatever still looks the type up by the old one.
void RegisterSharedScreenComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<AchievementItem>("AchievementItem");
    registry.Add<BonusDayCell>("BonusDayCell");
    registry.Add<CommonDialog>("CommonDialog");
    registry.Add<DailyBounsDialog>("DailyBounsDialog");
    registry.Add<HuntingPassDialog>("HuntingPassDialog");
    registry.Add<LevelUpDialog>("LevelUpDialog");
    registry.Add<NewMissionUnlockDialog>("NewMissionUnlockDialog");
    registry.Add<ToastAchievementDialog>("ToastAchievementDialog");
    registry.Add<TurnTableControl>("TurnTableControl");
    registry.Add<UIAchievementMenuObject>("UIAchievementMenuObject");
    registry.Add<UICloseDialog>("UICloseDialog");
    registry.Add<UIDailyBounsObject>("UIDailyBounsObject");
    registry.Add<UIGoldMenuObject>("UIGoldMenuObject");
    registry.Add<UILotteryObject>("UILotteryObject");
    registry.Add<UIMoneyMenuObject>("UIMoneyMenuObject");
    registry.Add<UINecessaryDataDownload>("UINecessaryDataDownload");
    registry.Add<UISettingObject>("UISettingObject");
    registry.Add<UITopMenuObject>("UITopMenuObject");
    registry.Add<YesOrNoDialog>("YesOrNoDialog");
}

}  // namespace kestrova
