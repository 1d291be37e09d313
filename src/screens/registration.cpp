#include "screens/registration.h"

#include "screens/currency_store.h"
#include "screens/menus/achievement_toast.h"
#include "screens/menus/announcements.h"
#include "screens/menus/hunting_pass_dialog.h"
#include "screens/menus/question_dialogs.h"
#include "screens/menus/top_bar.h"

namespace kestrova {

void RegisterSharedScreenComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<CommonDialog>("CommonDialog");
    registry.Add<DailyBounsDialog>("DailyBounsDialog");
    registry.Add<HuntingPassDialog>("HuntingPassDialog");
    registry.Add<LevelUpDialog>("LevelUpDialog");
    registry.Add<NewMissionUnlockDialog>("NewMissionUnlockDialog");
    registry.Add<ToastAchievementDialog>("ToastAchievementDialog");
    registry.Add<UIGoldMenuObject>("UIGoldMenuObject");
    registry.Add<UIMoneyMenuObject>("UIMoneyMenuObject");
    registry.Add<UITopMenuObject>("UITopMenuObject");
    registry.Add<YesOrNoDialog>("YesOrNoDialog");
}

}  // namespace kestrova
