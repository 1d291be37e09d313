/*
 * Plays missions on the stored profile without running the game, and works out what they cost and
 * bring. testValue clears the stored state, then hands the missions in table order to one
 * Simulation, whose totals carry over between them. Play buys first and earns afterwards, because
 * Earn compares the income so far with what the purchases have just added to `spent_`.
 * GotoUpgradeItem decides which part to buy, and BuyPart saves its new level to the profile before
 * the needs are checked again.
 */
#include "devtools/economy_simulation.h"

#include <array>
#include <cmath>
#include <limits>

#include "content/data/data_manager.h"
#include "devtools/table_tools.h"
#include "engine/storage/preferences.h"
#include "missions/level_require_manager.h"
#include "missions/weapon_adviser.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;

constexpr float kFirstEarnings = 1500;
constexpr float kReplayEarnings = 400;
constexpr float kRewardWithBonuses = 1.2f;
constexpr int kReplayStepGrowth = 2;
// Stands in the price column for a weapon without a price in the chosen currency; it is not added
// to `spent_`.
constexpr int kNoPrice = 888888;
constexpr int kPurchasesWithoutSaving = 2;
// Ends the loop if buying parts does not bring the needs down to zero; the mission is then played
// all the same.
constexpr int kMostUpgradeRounds = 50;

/// What answers one kind of need.
struct Stat {
    float (*of)(const WeaponData&);
    bool smallerIsBetter = false;
};

// The place in this list is the need's number as GotoItem gives it, so entries must not be
// reordered on their own.
constexpr std::array<Stat, 7> kStats{{
    {[](const WeaponData& row) { return row.damage; }},
    {[](const WeaponData& row) { return row.Shake; }, true},
    {[](const WeaponData& row) { return row.maxPower; }},
    {[](const WeaponData& row) { return row.batteryLife; }},
    {[](const WeaponData& row) { return static_cast<float>(row.magazineCapacity); }},
    {[](const WeaponData& row) { return row.shock; }, true},
    {[](const WeaponData& row) { return row.frequency; }, true},
}};

/// Null at the part's last level.
const WeaponData* NextRow(const WeaponTableData& table, int part) {
    const std::int64_t state = Profile::GetWeaponState(table.BaseData().tableName);
    return table.GetUpdateWeaponData(part, Profile::GetUpgrade(state, part) + 1);
}

/// The profile hands out only the names of gear that exists.
const WeaponTableData& Table(std::string_view name) {
    return *DataManager::GetWeaponTableData(name);
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

class Simulation {
public:
    explicit Simulation(bool pricesInGold) : pricesInGold_(pricesInGold) {}

    /// The mission's line; none when there is no weapon for it.
    std::optional<std::string> Play(const LevelData& mission) {
        ++number_;
        row_ = {};
        if (!ChooseWeapon(mission)) return std::nullopt;
        UpgradeWeapon(mission);
        if (!mission.requireTypeFour.empty()) UpgradeOtherGear(mission);
        Earn(mission);
        SpendEnergy(mission);

        // Without its medals the adviser would never propose the better weapons.
        Profile::AddHaveStarCount(mission.RegionName, mission.medalValue);
        earnings_ += row_.earnings;
        return Line(mission);
    }

private:
    /// What one mission has cost and brought.
    struct Row {
        int weaponPrice = 0;
        int gunCash = 0;
        int gunSteps = 0;
        std::string upgradeNames;
        std::string otherGear;
        int otherSteps = 0;
        int gold = 0;
        float earnings = 0;
        int replays = 0;
        bool hasReplayed = false;
        bool ranOutOfEnergy = false;
    };

    static WeaponIntelligenceCheckManager& Adviser() {
        return WeaponIntelligenceCheckManager::Instance();
    }

    // False only when the adviser wants another weapon but names none, which ends the whole run.
    bool ChooseWeapon(const LevelData& mission) {
        if (!Adviser().CheckNeedChangeWeapon(&mission, Table(Profile::GetCurrentUseWeapon()))) {
            return true;
        }
        const std::string name = Adviser().ChangeWeaponName();
        if (name.empty()) {
            Log::Error("changeWeaponErro!!!");
            return false;
        }
        if (!Profile::OwnsGear(name)) BuyWeapon(Table(name).BaseData());
        Profile::SetCurrentUseWeapon(name);
        Log::Info("Change Weapon={}", name);
        return true;
    }

    void BuyWeapon(const WeaponData& weapon) {
        Profile::GrantGear(weapon.tableName);
        const int price = pricesInGold_ ? weapon.cost2 : weapon.cost;
        row_.weaponPrice = price > 0 ? price : kNoPrice;
        if (price <= 0) return;

        // A player saves up for later weapons by replaying.
        const float missing = static_cast<float>(spent_ + price) - earnings_;
        // Outside gold pricing the count goes up even if nothing is missing, so the third priced
        // weapon is the first that can call for saving. With 3000 spent, 2500 earned and a price
        // of 1000, 1500 is missing: 1500 / 400 = 3.75, so 4 replays, while the income booked is
        // the exact 1500.
        if (!pricesInGold_ && ++purchases_ > kPurchasesWithoutSaving && missing > 0) {
            row_.earnings = missing;
            row_.replays = static_cast<int>(std::ceil(missing / kReplayEarnings));
        }
        spent_ += price;
    }

    void UpgradeWeapon(const LevelData& mission) {
        const WeaponTableData& weapon = Table(Profile::GetCurrentUseWeapon());
        for (int round = 0; round < kMostUpgradeRounds; ++round) {
            // Asked again after every part, since one part may meet one need and leave others.
            const int needs = LevelRequireManager::Instance().UpdateLevelGunState(&mission);
            if (needs == 0) return;
            const WeaponData* part = BuyPart(weapon, needs);
            if (!part) return Log::Error("weapon Upgrade errro!!!level={}", number_);
            ++row_.gunSteps;
            row_.upgradeNames += part->weaponName + '#';
            row_.gunCash += std::max(part->cost, 0);
        }
    }

    void UpgradeOtherGear(const LevelData& mission) {
        const bool needsTruck = mission.isTruckDamperRequire() || mission.isTruckSpringRequire();
        // Goggles may be exchanged here, so this must come before the name is taken below; a truck
        // is used as it stands.
        if (!needsTruck) ChooseGoggles(mission);
        row_.otherGear =
            needsTruck ? Profile::GetCurrentUseTruck() : Profile::GetCurrentUseVision();
        for (int round = 0; round < kMostUpgradeRounds; ++round) {
            const int needs = LevelRequireManager::UpdateOtherState(&mission);
            if (needs == 0) return;
            if (!BuyPart(Table(row_.otherGear), needs)) return Log::Error("Other Upgrade errro!!!");
            ++row_.otherSteps;
        }
    }

    void ChooseGoggles(const LevelData& mission) {
        const WeaponTableData& inUse = Table(Profile::GetCurrentUseVision());
        if (!Adviser().CheckNeedChangeWeapon(&mission, inUse)) return;
        const std::string name = Adviser().ChangeWeaponName();
        if (name.empty()) return;
        if (!Profile::OwnsGear(name)) spent_ += std::max(Table(name).BaseData().cost, 0);
        Profile::GrantGear(name);
        Profile::SetCurrentUseVision(name);
    }

    /// Null when no part helps.
    const WeaponData* BuyPart(const WeaponTableData& gear, int needs) {
        const int part = GotoUpgradeItem(LevelRequireManager::GotoItem(needs), gear);
        if (part < 0) return nullptr;
        // Must be read before the new level is saved, or NextRow would give the level after it. It
        // is not null, because GotoUpgradeItem skips parts without a next level.
        const WeaponData* bought = NextRow(gear, part);
        const std::string& name = gear.BaseData().tableName;
        const GearState state{Profile::GetWeaponState(name)};
        Profile::SaveWeaponState(name, state.WithLevel(part, state.Level(part) + 1).word);

        // The coin price comes first, and gold counts only without one. A part with neither price
        // is logged but stays bought.
        if (bought->cost > 0) {
            spent_ += bought->cost;
        } else if (bought->cost2 > 0) {
            row_.gold += bought->cost2;
        } else {
            Log::Error("Weapon upgrade cost erro! {}", bought->weaponName);
        }
        return bought;
    }

    // Adds to the row, since BuyWeapon may have booked savings there. The comparison leaves out
    // this mission's income, which Play adds later. Replays grow by two at each shortfall: the
    // first brings 2 * 400 = 800, the second 4 * 400 = 1600, and the step does not fall back.
    void Earn(const LevelData& mission) {
        row_.earnings += static_cast<float>(mission.bounsValue) * kRewardWithBonuses;
        if (earnings_ >= static_cast<float>(spent_)) return;
        replayStep_ += kReplayStepGrowth;
        row_.replays += replayStep_;
        row_.earnings += static_cast<float>(replayStep_) * kReplayEarnings;
        row_.hasReplayed = true;
    }

    void SpendEnergy(const LevelData& mission) {
        row_.ranOutOfEnergy = !Profile::UsePlayerEnergy(mission.energyCost, false);
        // Kept in a variable so that the value is added even when the energy ran out; inside the
        // condition below, || would skip it.
        const bool hasLevelled = Profile::AddPlayerValue(mission.playerValue);
        if (row_.ranOutOfEnergy || hasLevelled) Profile::AddFullEnergy();
    }

    std::string Line(const LevelData& mission) const {
        return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}", mission.LevelName,
                           number_, row_.gunCash, engine::FormatNumber(row_.earnings),
                           row_.gunSteps, row_.upgradeNames, Profile::GetCurrentUseWeapon(),
                           row_.weaponPrice, row_.gold, row_.otherGear, row_.otherSteps,
                           Flag(row_.hasReplayed), spent_, engine::FormatNumber(earnings_),
                           row_.replays, Flag(row_.ranOutOfEnergy));
    }

    bool pricesInGold_;
    int number_ = 0;
    // All income so far, not a balance: purchases raise `spent_` and leave this alone.
    float earnings_ = kFirstEarnings;
    int spent_ = 0;
    int purchases_ = 0;
    int replayStep_ = 0;
    Row row_;
};

}  // namespace

void testValue(bool isdiamond) {
    const std::filesystem::path report = TableToolsFolder() / "levelTest.csv";
    std::error_code ignored;
    std::filesystem::remove(report, ignored);
    // Must come before Init, so that it starts from empty storage. This clears all preferences,
    // not just the profile.
    engine::Preferences::Get().DeleteAll();
    Profile::Init();
    Profile::SetDefaultUseWeapon();
    Profile::AddFullEnergy();

    Simulation simulation(isdiamond);
    for (const char* region : {"Advanced", "Expert"}) {
        const auto* missions =
            DataManager::GetLevelDataList(region, LevelData::MissionMode::LevelMode);
        if (!missions) continue;
        for (const LevelData* mission : *missions) {
            const std::optional<std::string> line = simulation.Play(*mission);
            if (!line) return;
            SaveTxt(report, *line);
        }
    }
}

// Compares the parts' next levels with one another, not with their current ones. Next damages of
// 40, 55 and 55 give part 1, as a tie keeps the earlier part. Where larger is better the search
// starts at 0, so a value of 0 or less wins nothing and the result can stay -1.
int GotoUpgradeItem(int type, const WeaponTableData& table) {
    if (type < 0 || type >= std::ssize(kStats)) return -1;
    const Stat& stat = kStats[type];
    float best = stat.smallerIsBetter ? std::numeric_limits<float>::max() : 0;
    int result = -1;
    for (int part = 0; part < WeaponTableData::kKindCount; ++part) {
        const WeaponData* candidate = NextRow(table, part);
        if (!candidate) continue;
        const float value = stat.of(*candidate);
        if (stat.smallerIsBetter ? value < best : value > best) {
            best = value;
            result = part;
        }
    }
    return result;
}

}  // namespace kestrova
