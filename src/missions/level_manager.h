#pragma once

#include <string_view>
#include <vector>

#include "animals/shot_info.h"
#include "content/data/weapon_data.h"
#include "framework/core/messager.h"
#include "missions/failure_reason.h"
#include "missions/mission_choice.h"

namespace kestrova {

/// Runs a mission: its clock, its hits, its outcome and its pay. The game manager keeps one for the
/// whole run.
///
/// An outcome is decided first and announced after a delay. Until then a kill can still turn a loss
/// into a win; from the announcement on nothing changes it.
class LevelManager final : public MissionChoice, public FailureReason {
public:
    using LevelState = kestrova::LevelState;

    /// One hit. Its species is never null.
    struct AllShotInfo {
        /// Whether it passed through a region whose name contains `organ`.
        bool Struck(std::string_view organ) const;

        ShotInfo shotInfo;
        const AnimalData* animalData = nullptr;
        bool isKill = false;
    };

    LevelManager();
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    /// Null before the first mission, and after the last one of a region and mode.
    const LevelData* CurrentLevelData() const { return mCurrenLevelData; }
    void SetCurrentLevelData(const LevelData* levelData) { mCurrenLevelData = levelData; }

    /// Starts the current mission, which must be set, in its scene. `weapon` is what the hunter
    /// carries, with its upgrades.
    void StartLevel(const WeaponData& weapon);
    void Update();

    LevelState CurrentLeveState() const { return state_; }

    /// Why a mission was lost, for the player to be told. The first reason stands.
    enum class LossCause { None, Escaped, NoTargetLeft, TimeUp, Charge };
    LossCause WhyLost() const { return lossCause_; }

    /// Decides the mission from outside, to be announced after `time` seconds. A loss gives `why`.
    void SetLevelEnd(LevelState state, float time, LossCause why = LossCause::None);

    /// No animal starts a charge from here on.
    static void SetGameEnd();

    /// Seconds left.
    float CurrentLevelTime() const { return mLevelTime; }

    /// How wary the animals are: it rises from 0 to 1 over the mission, or at once on an alarm.
    float CurrentVigilanceTime() const { return mVigilanceTime; }
    void SetCurrentVigilanceTime(float level) { mVigilanceTime = level; }

    /// What the hunter carries in this mission, with its upgrades.
    const WeaponData& CurrentWeaponData() const { return currentWeaponData; }

    // Kills. A mission that is continued keeps those of the attempt before.
    const std::vector<AllShotInfo>& GetShotList() const { return allShotInfoList; }
    int CurrentGoalNum() const { return goalNum_; }
    int GetGoalKills(const AllShotInfo* extra = nullptr) const;
    bool IsShotGoalPart(std::string_view partName) const;

    /// Whether this kill, which is yet to be applied, wins the mission and is shown in slow motion.
    bool isNeedStartLastCamera(const AllShotInfo& shot);

    /// Works out the pay, adds it to the player's cash, and gives the total.
    int GetReward();

    /// The parts of the pay. The bonuses are those of the last `GetReward`.
    int GetLevelReward();
    int GetHeartReward() const { return RoundUp(heartValue); }
    int GetBrainReward() const { return RoundUp(brainValue); }
    int GetLungReward() const { return RoundUp(lungValue); }
    int GetQualityReward() const { return RoundUp(qualityValue); }

    /// Some animal of this mission may charge.
    bool HadAttack = false;

private:
    static constexpr float kNoDelay = -1;

    static int RoundUp(float cash);

    void SetUpLayout() const;
    void StartHunt();
    void UpdateClock(float seconds);

    void onAnimalHit(Animal& animal, const Messager::Hits& hitInfoList, bool isLast);
    void onAnimalKilled(Animal& animal);
    void onAnimalExited(Animal& animal);
    void GetLevelState(Animal& animal, LossCause whyEmpty);
    void OnLevelTimeEnd(const Boxed& unused);
    void EndLevel(LevelState state);

    bool IsGoalKill(const AllShotInfo& shot) const;
    bool isEmptyScence(const Animal& exclude) const;
    void GetAllreward();

    const LevelData* mCurrenLevelData = nullptr;
    WeaponData currentWeaponData;
    std::vector<AllShotInfo> allShotInfoList;
    int goalNum_ = 0;

    LevelState state_ = LevelState::Playing;
    LossCause lossCause_ = LossCause::None;
    bool isOver_ = false;
    float delayTime = kNoDelay;

    /// The kill camera has taken over, and the clock no longer matters.
    bool playingWait = false;
    float mLevelTime = 0;
    float mVigilanceTime = 0;

    float baseReward = 0;
    float heartValue = 0;
    float brainValue = 0;
    float lungValue = 0;
    float qualityValue = 0;
};

}  // namespace kestrova
