#pragma once

#include <functional>
#include <vector>

#include "content/data/achievement_data.h"
#include "content/data/level_data.h"
#include "content/data/weapon_table_data.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// Counts the player's deeds against the achievement table, whose rows also hold the standing.
///
/// A grade reached in the menus is toasted at once; one reached in a hunt waits in a queue.
class AchievementManager : public Singleton<AchievementManager> {
public:
    /// In progress; every grade claimed; a reached grade waiting to be claimed.
    enum class AchievementState { GET, FINISH, WAIT_GET };

    /// Loads the stored standing into the rows, once per run.
    void InitAchievement();

    /// Adds `n` to a row. True when it can then be claimed.
    static bool SaveAchievementCount(AchievementData& row, int n);
    static AchievementState GetAchievementState(const AchievementData& row);

    /// How many rows can be claimed, and the place of the first of them, or -1.
    static int GetAchievementState();
    static int GetAchievementIndex();

    /// The highest grade reached or claimed.
    static int GetAchievement(const AchievementData& row) {
        return std::max(row.currentGrade, row.getGrade);
    }

    /// The reward of the next grade to claim.
    static int GetReward(const AchievementData& row);

    /// Claims that grade and gives its reward, for the caller to pay.
    static int GetAchievementReward(AchievementData& row);

    /// Three-bit fields in a word.
    static int GetValue(int state, int type);
    static int SetValue(int state, int type, int value);

    /// Both do nothing unless the top bar is showing.
    static void showAchievementTips(AchievementData& row);
    void showAchievement();

    const std::vector<AchievementData*>& GetGetingAchievementList() const {
        return mGetAchievementDataList;
    }
    void ClearGetingAchievementList() { mGetAchievementDataList.clear(); }

    /// A kill is reported once for each organ that the shot struck, and once with no organ.
    void AddAchievement(const AnimalData& animal, const LevelData& mission,
                        const WeaponData& weapon, std::string_view organName);
    void AddAchievementBuyWeapon(const WeaponTableData& item);
    void AddAchievementUpgradeWeapon(const WeaponTableData& item);
    void AddChievementRegionFinish(const LevelData& mission);
    void AddAchievementDrink() { Queue(Type::ITEM_DRINK, 1); }
    void AddAchievementBattery() { Queue(Type::ITEM_BATTERY, 1); }
    void AddAchievementAutoShot() { Queue(Type::ITEM_AIM_SHOOT, 1); }
    void AddAchievementSummoner() { Queue(Type::ITEM_SUMMONER, 1); }
    void AddAchievementDiamond(int gold) { Queue(Type::DIAMOND_BUY_COUNT, gold); }

private:
    using Type = AchievementData::AchievementType;
    using Condition = std::function<bool(const AchievementData&)>;
    enum class Announce { Now, Later };

    void Count(const Condition& counts, int amount, Announce announce);
    void Queue(Type type, int amount);

    std::vector<AchievementData*> mGetAchievementDataList;
    bool isInit = false;
};

}  // namespace kestrova
