#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "content/data/data_manager.h"
#include "drive/autopilot.h"
#include "drive/driver.h"
#include "drive/screens.h"
#include "drive/sight.h"
#include "engine/core/wall_clock.h"
#include "framework/core/scene_names.h"
#include "framework/ui/ui_manager.h"
#include "missions/game_manager.h"
#include "missions/level_require_manager.h"
#include "profile/hunting_pass.h"
#include "profile/import_update_manager.h"
#include "profile/owned_gear.h"
#include "profile/player_data_manager.h"
#include "profile/wallet.h"
#include "screens/hunt/hunt_context.h"
#include "screens/menus/menu_keys.h"
#include "screens/menus/mission_slots.h"
#include "screens/store/gear_shortfall.h"
#include "screens/store/part_list.h"
#include "screens/store/store_prices.h"
#include "screens/store/upgrade_bench.h"
#include "screens/store/weapon_store.h"
#include "tutorial/guide_overlay.h"

namespace drive {
namespace {

using namespace kestrova;
using Profile = PlayerDataManager;
using Mode = LevelData::MissionMode;

constexpr int kMostLossesInARow = 3;

/// Side missions in a row, for want of money, after which there is no way on.
constexpr int kMostReplays = 8;

/// Actions on one screen or dialog, and actions that neither win, buy nor wait, after which it is
/// stuck.
constexpr int kMostIdleActions = 300;
constexpr int kMostAimlessActions = 3000;

constexpr double kFirstLookSeconds = 2;

/// What the result screen may take to count the rewards.
constexpr double kMostCountingSeconds = 20;

/// Longer than any lesson takes to lift the next control.
constexpr double kMostMaskedSeconds = 3;

/// What the mission screen's pages take to slide to another region.
constexpr double kPageSlideSeconds = 1.5;

/// The tutorial's finger points at a control when it rests this many frames this near to it, as a
/// share of the screen's height.
constexpr int kFingerRestFrames = 10;
constexpr float kFingerReach = 0.15f;

/// Real seconds that the whole campaign may take in the game.
constexpr double kMostSeconds = 4 * 3600;

/// How a dialog is closed. Each either goes along with it or declines what it offers.
struct Answer {
    std::string_view dialog;
    std::string_view button;
};

constexpr std::array kAnswers{
    Answer{"LevelUpDialog", "level_up_ok"},
    Answer{"RateUsDialog", "rate_cancel"},
    Answer{"BounsDialog", "reward_ok"},
    Answer{"BuyItemObject", "buy_item_ok"},
    Answer{"HuntingPassDialog", "pass_close"},
    Answer{"NewMissionUnlockDialog", "region_ok"},
    Answer{"SpecialOfferDialog", "special_dialog_close"},
    Answer{"UIOrganTipsDialog", "organ_tips_ok"},
    Answer{"ImportArrives", "import_accept"},
    Answer{"ImportTips", "import_wait"},
    Answer{"YesOrNoDialog", "question_cancel"},
    Answer{"UIVideoRewardDialog", "video_reward_ok"},
    // Tapped anywhere.
    Answer{"ShowBuyNewWeapon", ""},
};

/// The buttons of the mission screen's slots, in the order of `MissionSlots::Slot`.
constexpr std::array<std::string_view, MissionSlots::kCount> kSlotButtons{
    "main_mission_change_region_mode_one_bk", "main_mission_change_region_mode_two_bk",
    "main_mission_change_region_mode_third_bk", "main_mission_change_region_mode_four_bk"};

bool IsSwitching() {
    return !kestrova::UIManager::Instance() || IsSwitchingScreens() ||
           engine::SceneLoader::Get().IsLoading();
}

/// The name of the button that bears the caption, or else the caption.
std::string ButtonShowing(std::string_view caption) {
    for (const engine::ui::Label* label :
         engine::Scene::Get().FindComponents<engine::ui::Label>()) {
        if (label->text != caption) continue;
        for (const SceneObject* above = &label->Object(); above; above = above->Parent()) {
            if (above->GetComponent<engine::ui::Button>()) return above->name;
        }
    }
    return std::string(caption);
}

/// A mask that swallows every touch but those on the control it lifts.
bool IsMaskUp(const UIGuideManager& guide) {
    const auto* mask = guide.blackBg->GetComponent<engine::ui::HitArea>();
    return guide.IsMaskShown() && mask && mask->IsEnabled();
}

bool IsLiftShowing(const UIGuideManager& guide) {
    const SceneObject* lifted = guide.HightObject();
    const auto* panel = lifted ? lifted->GetComponent<engine::ui::Panel>() : nullptr;
    return panel && panel->depth == UIGuideManager::kLiftedDepth && lifted->IsActive() &&
           IsVisible(lifted->name);
}

bool IsOpen(const RegionData& region) {
    const auto& regions = DataManager::GetRegionDataList(true);
    return &region == regions.front() || Profile::GetCurrentRegionState(region.RegionName);
}

bool HasStoryLeft(const std::string& region) {
    const MissionSlots slots(region);
    return slots.IsAvailable(MissionSlots::Campaign) || slots.IsAvailable(MissionSlots::Challenge);
}

bool IsStory(const LevelData& mission) {
    return mission.missionMode == Mode::LevelMode || mission.missionMode == Mode::ChallengeMode;
}

/// The last boss of the last region ends the campaign.
const LevelData& FinalMission() {
    const std::vector<RegionData*>& regions = DataManager::GetRegionDataList(true);
    if (regions.empty()) throw Failure("there is no region");
    const auto* bosses =
        DataManager::GetLevelDataList(regions.back()->RegionName, Mode::ChallengeMode);
    if (!bosses || bosses->empty()) {
        throw Failure("the region \"{}\" has no boss", regions.back()->RegionName);
    }
    return *bosses->back();
}

/// The state of every piece of gear in the tables, by name.
using Armoury = std::map<std::string, GearState, std::less<>>;

Armoury TakeStock() {
    using Type = WeaponData::WeaponType;
    Armoury stock;
    for (const Type type : {Type::Rifle, Type::Shotgun, Type::AssaultRifles, Type::Pistol,
                            Type::TVG, Type::ORV, Type::Other, Type::Rocket}) {
        for (const std::string& name : DataManager::GetWeaponNameList(type)) {
            stock.emplace(name, GearState{OwnedGear::GetWeaponState(name)});
        }
    }
    return stock;
}

/// What came between the two: new gear, and the parts fitted, in the words of the store and bench.
std::vector<std::string> Gains(const Armoury& before, const Armoury& after) {
    std::vector<std::string> gains;
    for (const auto& [name, state] : after) {
        const auto old = before.find(name);
        const GearState was = old == before.end() ? GearState{} : old->second;
        const WeaponTableData* table = DataManager::GetWeaponTableData(name);
        if (!table || state.word == was.word) continue;
        const std::string& gear = table->BaseData().weaponDisplayName;
        if (!was.IsOwned()) gains.push_back(gear);
        for (int kind = 0; kind < WeaponTableData::kKindCount; ++kind) {
            for (int level = was.Level(kind) + 1; level <= state.Level(kind); ++level) {
                if (const WeaponData* part = table->GetUpdateWeaponData(kind, level)) {
                    gains.push_back(fmt::format("{} {}", gear, part->weaponDisplayName));
                }
            }
        }
    }
    return gains;
}

std::string Minutes(double seconds) {
    return fmt::format("{}:{:02}", static_cast<int>(seconds) / 3600,
                       static_cast<int>(seconds) / 60 % 60);
}

/// Where a campaign may stop short of the last boss.
struct Stop {
    /// As soon as this tutorial step runs, in a menu or in the middle of a hunt, or as soon as the
    /// mission of this name shows its first screen; empty for none.
    std::string at;
    /// Once this many missions are won and the menus are back; 0 for none.
    int wins = 0;
};

/// Thrown after a frame in which the campaign's stop came, to leave whatever it was doing.
struct StopReached {};

/// Plays from wherever the game is to the last boss, through the real screens, by touches. It
/// reads the profile and the tables to decide, but leaves them to the game.
class Campaign {
public:
    explicit Campaign(Driver& driver, Stop stop = {})
        : driver_(driver),
          final_(FinalMission()),
          start_(engine::WallClock::Get().UtcNow()),
          stop_(std::move(stop)) {}

    void Run();

private:
    void Advance();
    void Act();
    void Answer(const std::string& dialog);
    bool FollowTutorial();
    std::optional<Vec2> Offered(const UIGuideManager& guide);
    void ChooseMission();
    void Turn(int step);
    [[noreturn]] void NoWayOn(const std::vector<RegionData*>& regions, std::ptrdiff_t here) const;
    void Loadout();
    void Requirements();
    void Upgrade();
    void Store();
    void Hunt();
    void Result();

    /// The mission is too dear for now: back to the missions, for a side one.
    void RunShort(std::string_view what, int price);
    void Buy(std::string_view button);
    void Skip(double seconds, double& total);

    void Tap(std::string_view name);
    void Back();
    void Settle();
    void Report();
    double Elapsed() const;
    bool IsAtStop() const;
    bool IsTrapped() const;
    void PlayToStop();

    Driver& driver_;
    const LevelData& final_;
    const engine::UtcTime start_;
    const Stop stop_;

    /// The mission that the loadout and its screens are for.
    const LevelData* chosen_ = nullptr;
    bool isShortOfMoney_ = false;
    bool isDone_ = false;
    bool hasResult_ = false;

    /// The mission last played, and how it ended, for its line.
    std::string lastMission_;
    bool lastWon_ = false;
    /// The gear as it was at the last line.
    Armoury stock_ = TakeStock();

    /// For the output.
    int played_ = 0;
    int won_ = 0;
    int replays_ = 0;
    int totalReplays_ = 0;
    int mostReplays_ = 0;
    int lossesInARow_ = 0;
    double energySkipped_ = 0;
    double importSkipped_ = 0;
    std::string firstEnergyOut_;
    /// The story missions that were too dear at first, and the side missions that each took.
    std::vector<std::pair<std::string, int>> shortages_;

    /// Where the tutorial's finger was, and for how many looks.
    Vec2 fingerPlace_{0};
    int fingerRest_ = 0;
    /// Since when a mask has stood with nothing lifted.
    std::optional<double> maskedSince_;

    /// Missions whose gear it could not pay for, since the last win.
    std::set<std::string, std::less<>> tooDear_;

    /// Whether anything moves on: actions on one screen, and since the last win, purchase or wait.
    std::string place_;
    int idleActions_ = 0;
    int sinceProgress_ = 0;
};

void Campaign::Run() {
    if (!driver_.simulation.HasStarted()) throw Failure("the campaign begins after \"start\"");
    if (!stop_.at.empty() || stop_.wins > 0) return PlayToStop();
    while (!isDone_) Advance();
    Report();

    std::vector<std::string> shortages;
    for (const auto& [what, replays] : shortages_) {
        shortages.push_back(fmt::format("{}: {}", what, replays));
    }
    const std::string energy = firstEnergyOut_.empty()
                                   ? "energy never ran out"
                                   : fmt::format("energy ran out first at {}, {} h skipped for it",
                                                 firstEnergyOut_, Minutes(energySkipped_));
    fmt::print(
        "campaign: {} missions, {} won, {} h in all; side missions for money: {}, at most {} in a "
        "row ({}); {}; {} h skipped for imports; level {}, cash {}, gold {}\n",
        played_, won_, Minutes(Elapsed()), totalReplays_, mostReplays_,
        shortages.empty() ? "never short" : fmt::format("{}", fmt::join(shortages, "; ")), energy,
        Minutes(importSkipped_), Profile::GetPlayerLevel(), Wallet::GetCurrentCoinsOne(),
        Wallet::GetCurrentCoinsTwo());
    std::fflush(stdout);
}

bool Campaign::IsAtStop() const {
    if (!stop_.at.empty() && DataManager::GetLevelData(stop_.at)) {
        const LevelData* mission = GameManger::Instance() ? Missions().CurrentLevelData() : nullptr;
        const std::string screen = CurrentScreenKey();
        return mission && mission->LevelName == stop_.at && !IsSwitching() &&
               (screen == hunt::kPreview || screen == hunt::kHud);
    }
    if (!stop_.at.empty()) return RunningLesson() == stop_.at;
    return won_ >= stop_.wins && !hasResult_ && IsMenuScene() && !IsSwitching() &&
           TopDialogName() == "none";
}

/// As the whole campaign, but it ends where it is to stop, even halfway through a hunt.
void Campaign::PlayToStop() {
    struct Watch {
        explicit Watch(Simulation& simulation, std::function<void()> check)
            : simulation(simulation) {
            simulation.afterFrame = std::move(check);
        }
        ~Watch() { simulation.afterFrame = nullptr; }
        Simulation& simulation;
    };
    try {
        const Watch watch(driver_.simulation, [this] {
            if (!stop_.at.empty() && IsAtStop()) throw StopReached{};
        });
        while (!IsAtStop()) {
            if (isDone_) throw Failure("the campaign is over before its stop");
            Advance();
        }
    } catch (const StopReached&) {
        // The gesture under way when the stop came ends there.
        driver_.hands.ReleaseAll();
    }
    if (hasResult_ && IsMenuScene()) Report();
}

/// One action, unless it has gone on too long or the same place keeps coming back.
void Campaign::Advance() {
    if (Elapsed() > kMostSeconds) {
        throw Failure("the campaign takes longer than {} h", Minutes(kMostSeconds));
    }
    const std::string place =
        fmt::format("the screen \"{}\", dialog \"{}\", in the scene \"{}\"", CurrentScreenKey(),
                    TopDialogName(), engine::SceneLoader::Get().LoadedName());
    idleActions_ = place == std::exchange(place_, place) ? idleActions_ + 1 : 0;
    if (idleActions_ > kMostIdleActions) throw Failure("stuck on {}", place);
    if (++sinceProgress_ > kMostAimlessActions) {
        throw Failure("going round in circles, now on {}", place);
    }
    if (!IsTrapped()) {
        maskedSince_.reset();
    } else if (!maskedSince_) {
        maskedSince_ = Elapsed();
    } else if (Elapsed() - *maskedSince_ > kMostMaskedSeconds) {
        throw Failure("trapped on {}: the tutorial's mask is up, and no control is lifted", place);
    }
    Act();
}

/// In the menus, a mask with nothing to tap above it leaves the player no way on.
bool Campaign::IsTrapped() const {
    const UIGuideManager* guide = UIGuideManager::Instance();
    return guide && IsMenuScene() && !IsSwitching() && TopDialogName() == "none" &&
           IsMaskUp(*guide) && !IsLiftShowing(*guide);
}

double Campaign::Elapsed() const {
    return std::chrono::duration<double>(engine::WallClock::Get().UtcNow() - start_).count();
}

void Campaign::Act() {
    if (IsSwitching()) return driver_.simulation.RunFrames();
    if (const std::string dialog = TopDialogName(); dialog != "none") return Answer(dialog);
    if (hasResult_ && IsMenuScene()) Report();

    const std::string screen = CurrentScreenKey();
    if (screen == hunt::kPreview || screen == hunt::kHud) return Hunt();
    if (screen == hunt::kResult) return Result();
    if (FollowTutorial()) return;

    if (screen == menu::kMain) return Tap("main_menu_play_button_bk");
    if (screen == menu::kMissions) return ChooseMission();
    if (screen == menu::kLoadout) return Loadout();
    if (screen == menu::kRequirements) return Requirements();
    if (screen == menu::kUpgrades) return Upgrade();
    if (screen == menu::kStore) return Store();
    if (screen == hunt::kContinue) return Tap("ButtonOne");
    if (screen == hunt::kLastShot || screen == hunt::kCounterAttack || screen == menu::kLoading ||
        screen.empty()) {
        return driver_.simulation.RunFrames();
    }
    if (screen == menu::kCategories || screen == menu::kLoginBonus || screen == menu::kOffers ||
        screen == hunt::kGoldStore) {
        return Back();
    }
    throw Failure("a screen that the campaign does not know: \"{}\" in the scene \"{}\"", screen,
                  engine::SceneLoader::Get().LoadedName());
}

void Campaign::Answer(const std::string& dialog) {
    const auto answer = std::ranges::find(kAnswers, dialog, &Answer::dialog);
    if (answer == kAnswers.end())
        throw Failure("a dialog that the campaign does not know: \"{}\"", dialog);
    if (answer->button.empty()) {
        driver_.hands.Tap(engine::Screen::Get().Size() / 2.0f);
    } else if (IsVisible(answer->button)) {
        Tap(answer->button);
    } else {
        driver_.simulation.RunFrames();
    }
}

/// The tutorial offers a control by lifting it above its mask, which then swallows every other
/// touch, or by pointing its finger at it. The shot is left to the autopilot, which aims first.
bool Campaign::FollowTutorial() {
    const UIGuideManager* guide = UIGuideManager::Instance();
    if (!guide) return false;
    if (const auto offered = Offered(*guide)) {
        driver_.hands.Tap(*offered);
        Settle();
        return true;
    }
    return false;
}

std::optional<Vec2> Campaign::Offered(const UIGuideManager& guide) {
    const auto isShot = [](const Vec2& point) {
        return IsVisible("ShotButton") && glm::distance(point, CenterOf("ShotButton")) < 1;
    };

    if (IsMaskUp(guide) && IsLiftShowing(guide)) {
        const Vec2 center = CenterOf(guide.HightObject()->name);
        if (!isShot(center)) return center;
    }

    // A finger that sweeps to and fro asks for a swipe, not a tap; one that rests points.
    const std::string& finger = guide.fingerObject->name;
    if (!IsVisible(finger)) return std::nullopt;
    const Vec2 place = CenterOf(finger);
    fingerRest_ = place == std::exchange(fingerPlace_, place) ? fingerRest_ + 1 : 0;
    if (fingerRest_ < kFingerRestFrames) return std::nullopt;

    const std::vector<Vec2> controls = LiveControls();
    if (controls.empty()) return std::nullopt;
    const Vec2 nearest = std::ranges::min(
        controls, {}, [&](const Vec2& control) { return glm::distance(control, place); });
    const float reach = kFingerReach * engine::Screen::Get().Size().y;
    if (glm::distance(nearest, place) > reach || isShot(nearest)) return std::nullopt;
    return nearest;
}

void Campaign::ChooseMission() {
    // The bounty tip hides the way on until its slot is chosen.
    if (!IsVisible("main_mission_next_button_bk")) {
        if (MissionSlots::IsUnlocked(MissionSlots::Bounty) &&
            IsVisible(kSlotButtons[MissionSlots::Bounty])) {
            return Tap(kSlotButtons[MissionSlots::Bounty]);
        }
        return driver_.simulation.RunFrames();
    }

    // Region by region: the first that has a story mission left is played through.
    const std::vector<RegionData*>& regions = DataManager::GetRegionDataList(true);
    const std::string region = Profile::GetCurrentRegionName();
    const auto here = std::ranges::find(regions, region, &RegionData::RegionName) - regions.begin();
    if (!isShortOfMoney_) {
        const auto wanted =
            std::ranges::find_if(regions,
                                 [](const RegionData* each) {
                                     return IsOpen(*each) && HasStoryLeft(each->RegionName);
                                 }) -
            regions.begin();
        if (wanted == std::ssize(regions)) return NoWayOn(regions, here);
        if (wanted != here) return Turn(wanted > here ? 1 : -1);
    }

    const MissionSlots slots(region);
    int slot = MissionSlots::Campaign;
    if (isShortOfMoney_) {
        // The side mission that pays the more.
        slot = -1;
        for (const int side : {MissionSlots::Bounty, MissionSlots::Special}) {
            if (!slots.IsAvailable(side) || tooDear_.contains(slots.Mission(side)->LevelName)) {
                continue;
            }
            if (slot < 0 || slots.Mission(side)->bounsValue > slots.Mission(slot)->bounsValue) {
                slot = side;
            }
        }
        if (slot < 0) {
            throw Failure("no way on: short of money for {}, and no side mission in {} is in reach",
                          shortages_.back().first, region);
        }
    } else if (!slots.IsAvailable(MissionSlots::Campaign)) {
        slot = MissionSlots::Challenge;
    }

    if (!IsVisible(kSlotButtons[slot])) return driver_.simulation.RunFrames();
    chosen_ = slots.Mission(slot);
    Tap(kSlotButtons[slot]);
    Tap("main_mission_next_button_bk");
}

void Campaign::NoWayOn(const std::vector<RegionData*>& regions, std::ptrdiff_t here) const {
    const auto locked =
        std::ranges::find_if(regions, [](const RegionData* each) { return !IsOpen(*each); });
    if (locked == regions.end() || locked == regions.begin()) {
        throw Failure("no way on: every story mission is won, but not {}", final_.LevelName);
    }
    const RegionData& last = *locked[-1];
    throw Failure("no way on: {} is won, with {} medals, but {} stays locked (in {})",
                  last.RegionName, Profile::GetHaveStarCount(last.RegionName),
                  (*locked)->RegionName, regions[here]->RegionName);
}

void Campaign::Turn(int step) {
    Tap(step > 0 ? "mainmission_change_region_right_button"
                 : "mainmission_change_region_left_button");
    driver_.simulation.RunSeconds(kPageSlideSeconds);
}

void Campaign::Loadout() {
    if (!chosen_) return Back();
    if (tooDear_.contains(chosen_->LevelName)) return Back();
    const GearShortfall shortfall = GearShortfall::Of(chosen_);
    Tap(shortfall.Exists() ? "choose_weapon_require_button_bk" : "choose_weapon_play_button_bk");
}

void Campaign::Requirements() {
    const int cost = chosen_ ? chosen_->energyCost : 0;
    if (!HuntingPass::isHavePlayerEnergy(cost)) {
        if (firstEnergyOut_.empty()) {
            firstEnergyOut_ = fmt::format("{} before {}", Minutes(Elapsed()), chosen_->LevelName);
        }
        const int missing = cost - HuntingPass::GetPlayerEnergy();
        // The top bar counts in what has fallen due.
        Skip(static_cast<double>(missing) * HuntingPass::EVERY_MANY_SECONDS, energySkipped_);
        return driver_.simulation.RunFrames();
    }
    Tap("equip_request_continue_button_bk");
}

void Campaign::Upgrade() {
    const GearShortfall shortfall = GearShortfall::Of(chosen_);
    if (!chosen_ || !shortfall.Exists()) return Back();
    const WeaponTableData* table = GearInUse(shortfall.upgradeType, chosen_->motionBoat);
    if (!table) throw Failure("there is no gear to upgrade for {}", chosen_->LevelName);

    const std::string& name = table->BaseData().tableName;
    const GearState state{OwnedGear::GetWeaponState(name)};
    const int needs = shortfall.upgradeType == GearSlot::Weapon
                          ? LevelRequireManager::WeaponNeeds(*chosen_, table->CurrentData())
                          : LevelRequireManager::OtherNeeds(*chosen_, table->CurrentData());
    const int part = BestPartFor(needs, *table, state);
    const WeaponData* next =
        part < 0 ? nullptr : table->GetUpdateWeaponData(part, state.Level(part) + 1);
    if (!next) throw Failure("no upgrade of {} meets {}", name, chosen_->LevelName);

    // A part on its way is waited for, as the bench then offers only to hurry it.
    if (IsVisible("weapon_upgrade_speedup_button_bk")) {
        const auto left = ImportUpdateManager::Instance().AlramManagerRegister();
        Skip(static_cast<double>(std::max<std::int64_t>(left, 0) + 1), importSkipped_);
        return driver_.simulation.RunFrames();
    }

    // The bench may show other gear, or another part, than that which serves the mission best.
    const auto rows = engine::Scene::Get().FindComponents<WeaponUpgradeItem>();
    const auto row = std::ranges::find(rows, part, &WeaponUpgradeItem::currentIndex);
    if (row == rows.end()) return Tap(ButtonShowing(UpgradeCaption(shortfall.upgradeType)));
    if (!(*row)->SelectFlagObject->IsActive()) return Tap((*row)->Object().name);

    if (next->cost > 0 && Wallet::GetCurrentCoinsOne() >= next->cost) {
        return Buy("weapon_upgrade_one_button_bk");
    }
    if (next->cost2 > 0 && Wallet::GetCurrentCoinsTwo() >= next->cost2) {
        return Buy(IsVisible("weapon_upgrade_two_button_bk") ? "weapon_upgrade_two_button_bk"
                                                             : "weapon_upgrade_one_button_bk");
    }
    RunShort(fmt::format("{} {}", table->BaseData().weaponDisplayName, next->weaponDisplayName),
             next->cost);
}

void Campaign::Store() {
    const UIStoreObject* store = nullptr;
    for (const UIStoreObject* each : engine::Scene::Get().FindComponents<UIStoreObject>()) {
        if (each->Object().IsActive()) store = each;
    }
    const WeaponTableData* table = store ? store->SelectedTable() : nullptr;
    if (!table || !chosen_) return Back();

    const WeaponData& gear = table->BaseData();
    if (!Profile::OwnsGear(gear.tableName)) {
        const StorePrice price = StorePrice::Of(gear);
        if (price.TakesCash() && Wallet::GetCurrentCoinsOne() >= price.cash) {
            return Buy(IsVisible("weapon_store_buy_one_button_bk")
                           ? "weapon_store_buy_one_button_bk"
                           : "weapon_store_buy_two_button_bk");
        }
        if (price.TakesGold() && Wallet::GetCurrentCoinsTwo() >= price.gold) {
            return Buy("weapon_store_buy_two_button_bk");
        }
        return RunShort(gear.weaponDisplayName, price.cash);
    }
    if (IsVisible("weapon_store_equip_button_bk") && !IsGearInUse(table->CurrentData())) {
        return Tap("weapon_store_equip_button_bk");
    }
    Back();
}

void Campaign::RunShort(std::string_view what, int price) {
    tooDear_.insert(chosen_->LevelName);
    if (IsStory(*chosen_)) {
        isShortOfMoney_ = true;
        std::string shortage = fmt::format("{} for {}, {} cash", chosen_->LevelName, what, price);
        if (shortages_.empty() || shortages_.back().first != shortage) {
            shortages_.emplace_back(std::move(shortage), 0);
        }
    }
    Back();
}

/// A purchase that takes the money is progress.
void Campaign::Buy(std::string_view button) {
    const std::pair before{Wallet::GetCurrentCoinsOne(), Wallet::GetCurrentCoinsTwo()};
    Tap(button);
    if (before != std::pair{Wallet::GetCurrentCoinsOne(), Wallet::GetCurrentCoinsTwo()}) {
        sinceProgress_ = 0;
    }
}

void Campaign::Skip(double seconds, double& total) {
    engine::WallClock::Get().Skip(seconds);
    total += seconds;
    idleActions_ = sinceProgress_ = 0;
}

void Campaign::Hunt() {
    if (CurrentScreenKey() == hunt::kPreview) {
        driver_.hands.Tap(engine::Screen::Get().Size() / 2.0f);
        return Settle();
    }
    const GameManger* game = GameManger::Instance();
    if (!game || game->CurrentState() != GameManger::GameState::PLAYING ||
        Missions().CurrentLeveState() != LevelState::Playing) {
        return driver_.simulation.RunFrames();
    }
    // A look round first, in which a lesson may offer a control. The first lesson takes no swipe
    // before its tip is up.
    for (auto frames = Simulation::FramesIn(kFirstLookSeconds); frames > 0; --frames) {
        if (FollowTutorial()) return;
        driver_.simulation.RunFrames();
    }
    PlayHunt(driver_.simulation, driver_.hands);

    const LevelData& mission = *Missions().CurrentLevelData();
    const bool isWon = Missions().CurrentLeveState() == LevelState::Won;
    ++played_;
    hasResult_ = true;
    lastMission_ = mission.LevelName;
    lastWon_ = isWon;
    lossesInARow_ = isWon ? 0 : lossesInARow_ + 1;
    if (lossesInARow_ >= kMostLossesInARow) {
        throw Failure("{} is lost {} times in a row", mission.LevelName, lossesInARow_);
    }
    if (!isWon) return;

    ++won_;
    tooDear_.clear();
    sinceProgress_ = 0;
    if (IsStory(mission)) {
        replays_ = 0;
    } else {
        ++totalReplays_;
        mostReplays_ = std::max(mostReplays_, ++replays_);
        if (replays_ > kMostReplays) {
            throw Failure("no way on: still short of money after {} side missions", replays_);
        }
        isShortOfMoney_ = false;
        if (!shortages_.empty()) ++shortages_.back().second;
    }
    if (&mission == &final_) isDone_ = true;
}

void Campaign::Result() {
    if (isDone_) return;
    // The first lesson's result points the way once the rewards are counted.
    const auto isPointing = [] {
        const std::string lesson = RunningLesson();
        return lesson == "BaseGuideSuccess" || lesson == "BaseGuideFail";
    };
    if (!Profile::GetBaseGuideState() && !isPointing()) {
        for (auto frames = Simulation::FramesIn(kMostCountingSeconds); frames > 0 && !isPointing();
             --frames) {
            driver_.simulation.RunFrames();
        }
        if (!isPointing()) throw Failure("the first result never points the way on");
    }
    // Under its mask only the way that it lifts can be taken: Retry, after a loss.
    if (!Profile::GetBaseGuideState() && FollowTutorial()) return;
    if (IsVisible("game_over_next_button_bk")) return Tap("game_over_next_button_bk");
    if (IsVisible("game_over_retry_button_bk")) return Tap("game_over_retry_button_bk");
    driver_.simulation.RunFrames();
}

void Campaign::Report() {
    hasResult_ = false;
    Armoury stock = TakeStock();
    const std::vector<std::string> gains = Gains(stock_, stock);
    stock_ = std::move(stock);
    const std::string bought =
        gains.empty() ? "" : fmt::format("; bought {}", fmt::join(gains, ", "));
    fmt::print("{:<12} {:<4} cash {:>6} gold {:>4} energy {:>2} at {}{}\n", lastMission_,
               lastWon_ ? "won" : "lost", Wallet::GetCurrentCoinsOne(),
               Wallet::GetCurrentCoinsTwo(), HuntingPass::GetPlayerEnergy(), Minutes(Elapsed()),
               bought);
    std::fflush(stdout);
}

/// A control that is still sliding in, or fading, is waited for.
void Campaign::Tap(std::string_view name) {
    if (!IsVisible(name)) return driver_.simulation.RunFrames();
    driver_.hands.Tap(CenterOf(name));
    Settle();
}

void Campaign::Back() {
    if (IsVisible("ui_top_menu_back_button_bk")) return Tap("ui_top_menu_back_button_bk");
    driver_.hands.Strike(engine::Key::Back);
    Settle();
}

/// Until the screens stand still.
void Campaign::Settle() {
    for (int frame = 0; frame < Simulation::FramesIn(10) && IsSwitching(); ++frame) {
        driver_.simulation.RunFrames();
    }
}

}  // namespace

void AddCampaign(Driver& driver) {
    driver.interpreter.AddCommand("campaign", [&](Words& words) {
        Stop stop;
        if (words.TakeIf("until")) {
            stop.at = words.Take("LESSON or MISSION");
        } else if (words.TakeIf("wins")) {
            stop.wins = static_cast<int>(words.TakeInteger("N"));
        }
        Campaign(driver, std::move(stop)).Run();
    });
}

}  // namespace drive
