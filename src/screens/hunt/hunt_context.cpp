/*
 * Gives the mission's screens one way to reach the current mission, hunter and weapon, and to
 * freeze time, report events and offer a refill. Hunter and weapon are looked up afresh on each
 * call.
 */
#include "screens/hunt/hunt_context.h"

#include "engine/core/time.h"
#include "framework/ui/ui_manager.h"
#include "hunter/player.h"
#include "missions/game_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova::hunt {

const LevelData& Mission() {
    // Static, so that the reference returned without a mission stays valid after the call.
    static const LevelData kNone;
    const LevelData* mission = Missions().CurrentLevelData();
    return mission ? *mission : kNone;
}

Player* Hunter() {
    return GameManger::Instance()->Player();
}

Weapon* Firearm() {
    return Hunter() ? Hunter()->Weapon() : nullptr;
}

bool IsHud(const UIState* state) {
    return state && state->Key() == kHud;
}

void FreezeHunt() {
    engine::Time::Get().SetScale(GameManger::gamePauseScale);
}

void ThawHunt() {
    engine::Time::Get().SetScale(1);
}

void Report(std::string_view title, std::string_view name) {
    HostBridge::FlurrySend(title, name, Mission().LevelName);
}

void OfferPassRefill(Component& asker, std::function<void()> onRefilled) {
    const auto yes = [owner = Ref<Component>(asker), call = std::move(onRefilled)](const Boxed&) {
        // The callback may hold its screen by raw pointer, as the pause screen's does, so the
        // asker must be tested first.
        if (owner) call();
    };
    UIManager::Instance()->OpenDialog("HuntingPassDialog", yes);
    HostBridge::FlurrySend(HostBridge::FlurryEnergyEvents, HostBridge::FlurryEnergyEmptyTips,
                           std::to_string(PlayerDataManager::GetPlayerLevel()));
}

}  // namespace kestrova::hunt
