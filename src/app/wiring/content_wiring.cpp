/*
 * Lets the content tier reach the profile, the region nodes, the sounds and the game manager
 * through one interface. Nearly every call is passed straight on and no state is held here, so an
 * answer reflects the managers at the moment of asking.
 */
#include "animals/navigation/node_manager.h"
#include "app/wiring/wiring.h"
#include "content/services.h"
#include "missions/game_manager.h"
#include "profile/achievement_manager.h"
#include "profile/audio_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

class ContentWiring final : public ContentServices {
    using Profile = PlayerDataManager;

    GearState GearStateOf(std::string_view tableName) override {
        // The braces wrap the profile's weapon state in the type the content tier knows.
        return {Profile::GetWeaponState(tableName)};
    }
    engine::UtcTime FirstStartTime() override { return Profile::GetFirstStartGameTime(); }
    int OfferWeek() override { return Profile::GetWeeksFromFirstStartGame(); }
    int TipIndex() override { return Profile::GetCurrentTipsIndex(); }
    void SaveTipIndex(int index) override { Profile::SaveCurrentTipsIndex(index); }
    bool LowestDeviceUsesLowScenes() override { return Profile::lowestDeviceUseLowScence; }
    std::string WeaponInUse() override { return Profile::GetCurrentUseWeapon(); }
    int WeaponModelsToKeep() override { return Profile::WeaponFactroyPoolMaxCount; }
    void InitAchievement() override { AchievementManager::Instance().InitAchievement(); }

    Node* GetLevelNode(int regionIndex, std::string_view name) override {
        return NodeManager::Instance().GetLevelNode(regionIndex, name);
    }
    /// Empty in a scene opened without the game, which then falls back to the menus.
    std::string NextScenceName() override {
        const GameManger* game = GameManger::Instance();
        // The name is returned by value, so it stays valid if the manager goes away.
        return game ? game->NextScenceName : std::string();
    }
    double LoadingStartTime() override { return Profile::loadingStartTime; }
    // Written to the same profile field that LoadingStartTime reads, so the start of a load is
    // kept outside the scene being replaced.
    void SetLoadingStartTime(double realTime) override { Profile::loadingStartTime = realTime; }
    void HideFakeLoading() override { GameManger::HideFakeLoading(); }
    void StopAllSounds(float fadeSeconds) override { Sounds().StopAll(fadeSeconds); }
};

}  // namespace

void ConnectContent() {
    // Built once, on the first call, and kept for the rest of the run; a second call makes no
    // second one.
    static ContentWiring wiring;
}

}  // namespace kestrova
