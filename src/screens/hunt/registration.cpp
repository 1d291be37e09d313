/*
 * Ties each component type of the hunt's screens to the text by which the engine's registry knows
 * it, in one chained call.
 */
#include "screens/hunt/registration.h"

#include "screens/hunt/continue_screen.h"
#include "screens/hunt/counter_attack_screen.h"
#include "screens/hunt/energy_slider.h"
#include "screens/hunt/hud.h"
#include "screens/hunt/hunt_ui_manager.h"
#include "screens/hunt/last_shot_screen.h"
#include "screens/hunt/organ_tips_dialog.h"
#include "screens/hunt/pause_screen.h"
#include "screens/hunt/preview_screen.h"
#include "screens/hunt/quick_buy_screen.h"
#include "screens/hunt/range_screen.h"
#include "screens/hunt/result_screen.h"
#include "screens/hunt/zoom_slider.h"

namespace kestrova {

// Each text equals its class name, and the entries are in alphabetical order. Whatever refers to a
// component by name depends on the exact text, so renaming a class should not change its text
// unless those references change too. A component added to these screens needs its own entry here,
// with its header included above.
void RegisterHuntScreenComponents() {
    engine::ComponentRegistry::Get()
        .Add<EnergySlider>("EnergySlider")
        .Add<GameInAttackObject>("GameInAttackObject")
        .Add<GameInObject>("GameInObject")
        .Add<GameInPreviewObject>("GameInPreviewObject")
        .Add<GameInSightUIControl>("GameInSightUIControl")
        .Add<GameLastShowObject>("GameLastShowObject")
        .Add<GameOverItem>("GameOverItem")
        .Add<GameOverObject>("GameOverObject")
        .Add<TestShootShow>("TestShootShow")
        .Add<UIAttackButton>("UIAttackButton")
        .Add<UIGameInBuyObject>("UIGameInBuyObject")
        .Add<UIGameManager>("UIGameManager")
        .Add<UIOrganTipsDialog>("UIOrganTipsDialog")
        .Add<UIPauseObject>("UIPauseObject")
        .Add<UIShootObject>("UIShootObject")
        .Add<UISightSlider>("UISightSlider")
        .Add<UIUseSummonerObject>("UIUseSummonerObject");
}

}  // namespace kestrova
