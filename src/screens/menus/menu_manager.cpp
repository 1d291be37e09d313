/*
 * Brings the menu scene up, decides where the back key leads, and opens dialogs for finished
 * purchases and arrived weapon parts. OnWake goes to the loading screen and starts MyStart, which
 * waits for the landscape scene and any splash time left before it enters the state the game asked
 * for. After that OnFrame polls for arrivals, held back by waitOpenDialogTime, and the purchase
 * event leads to OnPuscaseSuccess. Accepting an arrival raises the part's saved level and moves
 * that time forward.
 */
#include "screens/menus/menu_manager.h"

#include <chrono>

#include "content/assets/asset_manager.h"
#include "content/assets/loading_screens.h"
#include "content/data/data_manager.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "framework/services.h"
#include "missions/game_manager.h"
#include "profile/audio_manager.h"
#include "profile/player_data_manager.h"
#include "screens/currency_store.h"
#include "screens/menus/menu_states.h"
#include "screens/store/gear_preview.h"

namespace kestrova {
namespace {

constexpr std::chrono::hours kDawn{7};
constexpr std::chrono::hours kDusk{19};
constexpr float kMusicFadeSeconds = 1;
constexpr double kFirstArrivalDelay = 1;
constexpr double kNextArrivalDelay = 2.5;

// Both bounds are exclusive, so 07:00:00 sharp still counts as night, while 12:30 is day.
bool IsDaytime() {
    const engine::LocalTime now = engine::WallClock::Get().LocalNow();
    const auto sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
    return sinceMidnight > kDawn && sinceMidnight < kDusk;
}

double RealNow() {
    return engine::Time::Get().RealNow();
}

}  // namespace

// Without a preview or a table row for the weapon nothing is built, but the hide still runs.
void UIMainMenuManager::PreLoadWeapon() {
    UIShowWeaponModel* preview = UIShowWeaponModel::Instance();
    const auto* weapon = DataManager::GetWeaponTableData(PlayerDataManager::GetCurrentUseWeapon());
    if (preview && weapon) preview->OnlyCreateWeapon(*weapon, Vec3(0), Vec3(0), 1);
    HideGearPreview();
}

void UIMainMenuManager::HideGearPreview() {
    if (UIShowWeaponModel* preview = UIShowWeaponModel::Instance()) preview->SetWeaponActive(false);
}

void UIMainMenuManager::Init() {
    // The key is all that tells these states apart, so they need no class of their own.
    for (const char* key :
         {menu::kMain, menu::kMissions, menu::kLoadout, menu::kRequirements, menu::kLottery,
          menu::kStore, menu::kCategories, menu::kUpgrades, menu::kAchievements, menu::kOffers}) {
        AddState(std::make_unique<AnimatedMenuState>(key));
    }
    AddState(std::make_unique<PlainMenuState>(menu::kLoginBonus));
    AddState(std::make_unique<PlainMenuState>(menu::kSettings));
    AddState(std::make_unique<UIGoldMenuState>());
    AddState(std::make_unique<UIMoneyMenuState>());
    AddState(std::make_unique<UIShootState>());
    AddState(std::make_unique<UILoadingState>());
    AddState(std::make_unique<UISpecialStoreState>());
}

void UIMainMenuManager::OnWake() {
    UIManager::OnWake();
    GoNext(menu::kLoading);
    // LoadScene runs while the argument is evaluated, so the load is requested before the routine
    // takes its first step.
    StartRoutine(MyStart(LoadScene()));
}

std::shared_ptr<const engine::SceneLoad> UIMainMenuManager::LoadScene() {
    if (IsLowestTier()) return nullptr;
    const RegionData* region =
        DataManager::GetRegionData(PlayerDataManager::GetCurrentRegionName());
    if (!region) return nullptr;

    const std::string& name = IsDaytime() ? region->dayShowScenceName : region->nightShowScenceName;
    const AssetManager& assets = *AssetManager::Instance();
    if (assets.IsCanLoadAsset(name)) assets.GetAsset(name)->Load();
    return engine::SceneLoader::Get().LoadAsync(name, engine::SceneLoader::Mode::Add);
}

// The handle is taken by value, so the coroutine's frame keeps the load alive across its waits.
Routine UIMainMenuManager::MyStart(std::shared_ptr<const engine::SceneLoad> async) {
    co_await engine::NextFrame();
    GameManger::HideFakeLoading();
    if (async) {
        while (!async->isDone) co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    const float splashLeft = GameManger::WaitTime();
    if (splashLeft > 0) co_await engine::Seconds(splashLeft);

    const GameManger& game = *GameManger::Instance();
    GoNext(game.CurrentStateStr, game.parameterList);
    Sounds().PlayMusic(AudioManager::MenuMusic, true, kMusicFadeSeconds);
    GameManger::onPurcasePackageSuccess.Add(this, &UIMainMenuManager::OnPuscaseSuccess);
    // Until this is set the time is 0 and holds nothing back; during loading it is the kLoading
    // test in AnnounceArrival that keeps arrivals quiet.
    waitOpenDialogTime = RealNow() + kFirstArrivalDelay;
}

void UIMainMenuManager::OnFrame() {
    UIManager::OnFrame();
    AnnounceArrival();
}

void UIMainMenuManager::Back(const Arguments& objects) {
    const UIState* current = CurrentState();
    if (IsHaveDialog() || !current) return UIManager::Back(objects);

    // A screen entered straight from loading counts as having none before it, or going back would
    // lead to the loading screen again.
    const bool hasEarlierScreen = current->PreState && !menu::Is(current->PreState, menu::kLoading);
    if (menu::Is(current, menu::kMain)) {
        // While the menu is on its way out, the question would land on the next screen.
        if (!IsInTransition()) OpenDialog("UICloseDialog");
    } else if (hasEarlierScreen) {
        UIManager::Back(objects);
    } else if (menu::Is(current, menu::kStore) || menu::Is(current, menu::kUpgrades)) {
        // The loadout gets the current mission in place of the caller's arguments, much as
        // ClickNext on the mission screen hands it one.
        BackState(GetState(menu::kLoadout), false, {Missions().CurrentLevelData()});
    } else if (menu::Is(current, menu::kLoadout)) {
        BackState(GetState(menu::kMissions), false, objects);
    } else if (menu::Is(current, menu::kMissions)) {
        BackState(GetState(menu::kMain), false, objects);
    }
}

void UIMainMenuManager::OnPuscaseSuccess(std::string_view packName) {
    // The offer may have run out while the player was paying.
    const std::vector<PackageData>& packs = DataManager::GetAllPackageData();
    const auto pack = std::ranges::find(packs, packName, &PackageData::packageName);
    if (pack != packs.end()) OpenDialog("BuyItemObject", {}, {}, {&*pack});
}

void UIMainMenuManager::AnnounceArrival() {
    const UIState* current = CurrentState();
    if (IsHaveDialog() || RealNow() <= waitOpenDialogTime || !current || !current->Enable()) return;

    const auto part = ImportUpdateManager::Instance().UpdateWaitTimeOk();
    if (!part || FrameworkServices::Get().IsGuideRunning()) return;
    if (menu::Is(current, menu::kRange) || menu::Is(current, menu::kLoading)) return;

    // The part is captured by value because the dialog answers after this method has returned.
    // Until accept runs, nothing here removes the part or moves waitOpenDialogTime, so the same
    // part can be announced again.
    const auto accept = [this, part](const Boxed&) { UpdateWeaponWaitTimeOk(*part); };
    OpenDialog("ImportArrives", accept, {}, {*part});
}

// Takes the part off the waiting list, then saves the weapon with the level at part.Index one
// higher, so 2 becomes 3. The next announcement comes 2.5 seconds later at the earliest.
void UIMainMenuManager::UpdateWeaponWaitTimeOk(const ImportUpdateManager::UpdateWeaponInfo& part) {
    ImportUpdateManager::Instance().DeletaWeaponInfo(part);
    const GearState gear{PlayerDataManager::GetWeaponState(part.TableName)};
    PlayerDataManager::SaveWeaponState(part.TableName,
                                       gear.WithLevel(part.Index, gear.Level(part.Index) + 1).word);
    waitOpenDialogTime = RealNow() + kNextArrivalDelay;
}

}  // namespace kestrova
