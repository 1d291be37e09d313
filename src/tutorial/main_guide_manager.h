#pragma once

#include <cstdint>

#include "tutorial/guide_manager.h"

namespace kestrova {

struct LevelData;

/// The game's tutorial. The menu scene and every mission scene have one of their own.
class MainGuideManager final : public GuideManager {
public:
    // The first hunt.
    class WaitStart;
    class TargetShow;
    class FingerMove;
    class ShotTarget;
    class ShotNextTarget;
    class BaseGuideSuccess;
    class BaseGuideFail;

    // The way through the menus to the second hunt.
    class SecondStart;
    class SecondShowMission;
    class UpgradeWeaponTips;
    class UpgradeWeapon;
    class UpgradeWeaponBack;
    class ShowMissionGoodLuck;
    class SecondGoHunting;

    // The rifle and the goggles.
    class RifleGuideBuyTips;
    class BuyRifle;
    class EquipRifle;
    class RifleSight;
    class UseThermalVision;
    class OpenSight;

    // Single tips.
    class AutoShotingGuide;
    class AttackGuide;
    class AnestheticTips;
    class BatteryUseTips;
    class SelectBountyHuntingTips;

    /// Null in a scene without one.
    static MainGuideManager* Instance() { return instance_; }

    /// Whether this mission teaches something that is still to learn, and so must not be lost.
    /// `levelData` may be null.
    static bool MustSuccess(const LevelData* levelData);

    void OnWake() override;
    void OnLateFrame() override;

    /// Watches a control that a step has just lifted until the step ends: if it is missing, not
    /// showing once the screen has switched, or another screen comes over it later (one that opens
    /// by itself, say), the overlay goes and the player is free again. Stored flags stay.
    void WatchLift(SceneObject* control);
    void StopWatching() { isWatching_ = false; }

    /// Hides the overlay and stops the running tutorial.
    void LetGo();

private:
    void Init() override;

    static inline Ref<MainGuideManager> instance_;

    Ref<SceneObject> watched_;
    /// The screen that the control showed on; empty until the switch to it is over.
    std::string watchedScreen_;
    bool isWatching_ = false;
    /// The check waits at least for the next frame, in which a switch begun by a click shows.
    std::int64_t watchAfterFrame_ = 0;
};

/// The scene's tutorial as the screens use it. In a scene without one, nothing ever runs.
///
///     Tutorial::Start<MainGuideManager::WaitStart>();
namespace Tutorial {

inline bool IsRunning() {
    return MainGuideManager::Instance() && MainGuideManager::Instance()->isGuideIng;
}

/// Whether this step was started last, ended or not.
template <class Step>
bool IsAt() {
    return MainGuideManager::Instance() && MainGuideManager::Instance()->GuideState<Step>();
}

template <class Step>
void Start() {
    if (auto* manager = MainGuideManager::Instance()) manager->StartGuide<Step>();
}

/// After `waitTime` game seconds.
template <class Step>
void Start(float waitTime) {
    if (auto* manager = MainGuideManager::Instance()) manager->StartGuide<Step>(waitTime);
}

template <class Step>
void End() {
    if (auto* manager = MainGuideManager::Instance()) manager->EndGuide<Step>();
}

template <class Step>
void EndIfAt() {
    if (IsAt<Step>()) End<Step>();
}

/// A lesson is due on the screen that is coming, and until a step starts no press may take effect:
/// the overlay swallows every touch meanwhile.
void Hold();

}  // namespace Tutorial
}  // namespace kestrova
