/*
 * Decides a mission from its hits, kills, escapes and clock, and announces the outcome after a
 * delay. Messages about the animals fill the shot list, and each kill or escape recounts the goal
 * from that list. A decision sets the state and starts `delayTime`; Update runs it down and sends
 * the end message, which returns to EndLevel and closes the mission. The current mission must be
 * set before StartLevel, and it is read throughout.
 */
#include "missions/level_manager.h"

#include "animals/animal.h"
#include "animals/navigation/node_manager.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "hunter/player_camera.h"
#include "missions/animal_spawner.h"
#include "missions/services.h"
#include "missions/special_level_manager.h"
#include "profile/achievement_manager.h"
#include "profile/audio_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

/// Seconds from a decision to its announcement: long enough to watch the animal fall, and none to
/// speak of when the time is up.
constexpr float kDelayAfterKill = 2;
// Must stay above 0, because Update announces an outcome only when a positive delay runs out.
constexpr float kDelayAfterTime = 0.01f;

constexpr float kMusicFadeIn = 1;

bool IsHunt(const LevelData& mission) {
    return mission.gameMode == LevelData::GameMode::Hunt_Mode;
}

LevelManager::AllShotInfo LastHitOn(const Animal& animal) {
    // An animal that has no recorded shot gives an empty one, without a body part.
    const ShotInfo* shot = animal.GetLastShotInfo(false);
    return {shot ? *shot : ShotInfo(), animal.CurrentAnimalData(), animal.CurrentHealth() <= 0};
}

}  // namespace

bool LevelManager::AllShotInfo::Struck(std::string_view organ) const {
    return std::ranges::any_of(shotInfo.hitResultList, [organ](const HitResult& hit) {
        return engine::Contains(hit.RegionName, organ);
    });
}

LevelManager::LevelManager() {
    Messager::onAnimalHitAction.Add(this, &LevelManager::onAnimalHit);
    Messager::onAnimalKilledAction.Add(this, &LevelManager::onAnimalKilled);
    Messager::onAnimalExitedAction.Add(this, &LevelManager::onAnimalExited);
    Messager::OnLevelEndAction.Add(this, &LevelManager::EndLevel);
    Messager::OnLevelTimeEndAction.Add(this, &LevelManager::OnLevelTimeEnd);
}

// The messages hold a pointer to this runner, so each subscription made above needs its removal
// here.
LevelManager::~LevelManager() {
    Messager::onAnimalHitAction.RemoveAll(this);
    Messager::onAnimalKilledAction.RemoveAll(this);
    Messager::onAnimalExitedAction.RemoveAll(this);
    Messager::OnLevelEndAction.RemoveAll(this);
    Messager::OnLevelTimeEndAction.RemoveAll(this);
}

void LevelManager::StartLevel(const WeaponData& weapon) {
    // A continued mission keeps its kills: with 2 of 3 made before, one more wins. The clock, the
    // outcome and the alarm level start afresh either way.
    if (!PlayerDataManager::IsUseAgain()) {
        allShotInfoList.clear();
        goalNum_ = 0;
    }
    currentWeaponData = weapon;
    state_ = LevelState::Playing;
    lossCause_ = LossCause::None;
    isOver_ = playingWait = HadAttack = false;
    delayTime = kNoDelay;
    mVigilanceTime = 0;
    mLevelTime = mCurrenLevelData->levelTime;

    SetUpLayout();
    if (IsHunt(*mCurrenLevelData)) {
        StartHunt();
    } else if (SpecialLevelManager* special = SpecialLevelManager::Instance()) {
        special->SpecialLevelManagerInit(*this);
    } else {
        Log::Error("The scene of {} has no SpecialLevelManager", mCurrenLevelData->LevelName);
    }
}

void LevelManager::SetUpLayout() const {
    SceneObject* layout = engine::Instantiate(mCurrenLevelData->layoutName);
    // The nodes come with the layout, so they are collected after it is made and before StartHunt
    // places animals on them.
    NodeManager::Instance().InitNode();

    auto* path = layout ? layout->GetComponentInChildren<CameraPath>() : nullptr;
    if (path && PlayerCamera::Exists()) {
        PlayerCamera::Instance()->SetPathPosition(mCurrenLevelData->startPostion, path);
    }
}

void LevelManager::StartHunt() {
    const LevelData& mission = *mCurrenLevelData;
    AnimalSpawner(mission).SpwanAnim(mission.regionIndex);
    // Asks the animals that are in the scene, so it must follow the spawning.
    HadAttack = AnimalSpawner::InitAttack();
    if (!mission.audioName.empty()) Sounds().PlayMusic(mission.audioName, true, kMusicFadeIn);
}

void LevelManager::Update() {
    const float seconds = engine::Time::Get().Delta();
    if (delayTime > 0) {
        delayTime -= seconds;
        // Sent once, since the delay is then no longer positive. The state is read only now, so a
        // change made during the delay is the one announced.
        if (delayTime <= 0) return Messager::OnLevelEnd(state_);
    }
    UpdateClock(seconds);
}

void LevelManager::UpdateClock(float seconds) {
    // With the clock at 0 this returns, so the end of time is reported once.
    if (mLevelTime <= 0) return;

    mLevelTime = std::max(mLevelTime - seconds, 0.0f);
    // With 15 of 60 seconds left the level is 1 - 0.25 = 0.75. The maximum keeps a higher level
    // that an alarm has set.
    mVigilanceTime = std::max(mVigilanceTime, 1 - mLevelTime / mCurrenLevelData->levelTime);
    // The clamp above makes the test for exactly 0 reliable. A mission that must succeed runs out
    // of time without ending.
    if (mLevelTime == 0 && !MissionServices::Get().MustSuccess(*mCurrenLevelData)) {
        Messager::OnLevelTimeEnd();
    }
}

void LevelManager::OnLevelTimeEnd(const Boxed&) {
    // While the kill camera runs, the winning shot is still to be applied, so the clock may not
    // turn it into a loss.
    if (playingWait || isOver_ || !mCurrenLevelData) return;

    // In a hunt with a charger, the alarm brings it on and the counter-attack decides.
    if (!IsHunt(*mCurrenLevelData) || !HadAttack) {
        // An outcome already decided and waiting for its announcement is kept.
        if (state_ == LevelState::Playing) {
            state_ = LevelState::Lost;
            lossCause_ = LossCause::TimeUp;
        }
        // A delay still running after a kill, say 1.5 seconds, is not cut short; the idle value of
        // -1 becomes 0.01.
        delayTime = std::max(kDelayAfterTime, delayTime);
        SetGameEnd();
    }
    Animal::NotifyAll(Animal::kAlarm);
}

void LevelManager::SetLevelEnd(LevelState state, float time, LossCause why) {
    if (isOver_) return;
    state_ = state;
    if (state == LevelState::Lost && lossCause_ == LossCause::None) lossCause_ = why;
    // A later decision replaces the state but not the running delay. If a win follows a loss that
    // has 1.2 seconds to go, the win is announced after those 1.2 seconds.
    if (delayTime <= 0) delayTime = std::max(kDelayAfterTime, time);
    SetGameEnd();
}

void LevelManager::SetGameEnd() {
    for (Animal* animal : Animal::ALL()) animal->SetGameEnd();
}

void LevelManager::EndLevel(LevelState) {
    // This runs ahead of the game manager's handler, so the outcome is already closed when the
    // screens open.
    isOver_ = true;
    if (SpecialLevelManager::Exists()) SpecialLevelManager::Instance()->Object().Destroy();
}

void LevelManager::onAnimalHit(Animal& animal, const Messager::Hits&, bool) {
    // The fatal hit has to arrive while the animal still counts as alive, or the goal would miss
    // it. Hits on a dead animal are left out, so one kill is not counted twice.
    if (animal.IsALive && !isOver_) allShotInfoList.push_back(LastHitOn(animal));
}

void LevelManager::onAnimalKilled(Animal& animal) {
    if (!mCurrenLevelData) return;
    GetLevelState(animal, LossCause::NoTargetLeft);

    const AllShotInfo kill = LastHitOn(animal);
    const auto report = [&](std::string_view organ) {
        AchievementManager::Instance().AddAchievement(*kill.animalData, *mCurrenLevelData,
                                                      currentWeaponData, organ);
    };
    // A shot through heart and lung is reported three times: for each organ, and once with an
    // empty name for the kill itself.
    for (const std::string_view organ : {"Brain", "Heart", "Lung"}) {
        if (kill.Struck(organ)) report(organ);
    }
    report("");
}

void LevelManager::onAnimalExited(Animal& animal) {
    GetLevelState(animal, LossCause::Escaped);
}

void LevelManager::GetLevelState(Animal& animal, LossCause whyEmpty) {
    if (isOver_ || !mCurrenLevelData) return;

    goalNum_ = GetGoalKills();
    // The goal is tested before the empty scene, so killing the last target wins if it completes
    // the goal. Only a hunt is lost for want of targets.
    if (goalNum_ >= mCurrenLevelData->goal) {
        SetLevelEnd(LevelState::Won, kDelayAfterKill);
    } else if (IsHunt(*mCurrenLevelData) && isEmptyScence(animal)) {
        SetLevelEnd(LevelState::Lost, kDelayAfterKill, whyEmpty);
    }
}

int LevelManager::GetGoalKills(const AllShotInfo* extra) const {
    const auto counts = [this](const AllShotInfo& shot) { return IsGoalKill(shot); };
    return static_cast<int>(std::ranges::count_if(allShotInfoList, counts)) +
           (extra && IsGoalKill(*extra) ? 1 : 0);
}

bool LevelManager::IsGoalKill(const AllShotInfo& shot) const {
    const BodyData* part = shot.shotInfo.bodyData;
    return mCurrenLevelData && shot.isKill &&
           shot.animalData->AnimalName == mCurrenLevelData->target &&
           IsShotGoalPart(part ? std::string_view(part->BodyName) : "");
}

bool LevelManager::IsShotGoalPart(std::string_view partName) const {
    const std::string_view organ = mCurrenLevelData ? mCurrenLevelData->OrgameName() : "";
    // A mission that asks for the head accepts the brain as well, but one that asks for the brain
    // does not accept the head.
    return organ.empty() || partName == organ || (organ == "Head" && partName == "Brain");
}

bool LevelManager::isEmptyScence(const Animal& exclude) const {
    return std::ranges::none_of(Animal::ALL(), [&](const Animal* animal) {
        // The animal being reported is left out because it may still be listed as alive.
        return animal != &exclude && animal->IsALive &&
               animal->CurrentAnimalData()->AnimalName == mCurrenLevelData->target;
    });
}

bool LevelManager::isNeedStartLastCamera(const AllShotInfo& shot) {
    // The shot is not in the list yet, so it is added to the count: 2 recorded kills and this one
    // meet a goal of 3.
    if (isOver_ || !mCurrenLevelData || GetGoalKills(&shot) < mCurrenLevelData->goal) return false;

    // Charges stop for any winning shot, even when the checks below refuse the slow motion.
    SetGameEnd();
    const bool isBirdHunt = mCurrenLevelData->animType == AnimalData::AnimalType::Bird;
    if (isBirdHunt || DeviceTier() < PerformanceLevel::Medium) return false;

    playingWait = true;
    MissionServices::Get().EndAnestheticTips();
    return true;
}

}  // namespace kestrova
