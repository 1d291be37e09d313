/*
 * Declares the tutorial's steps and ties each to the stored flag that tells whether it is still to
 * be taught. A step's Begin sets up what the player sees, and its Finish clears up and may start
 * the next step through the manager, so the order of a lesson lies in the Finish bodies. The four
 * bases differ just in IsDone: three read a phase's flag from the player's profile, and the fourth
 * is never done. The choice of base therefore decides which flag retires a step.
 */
#pragma once

#include "profile/player_data_manager.h"
#include "tutorial/lesson.h"

namespace kestrova {

/// The steps that a phase of the tutorial shares, done when its flag is set.
class FirstLesson : public Lesson {
public:
    bool IsDone() const override { return PlayerDataManager::GetBaseGuideState(); }
};
// SecondGoHunting::Finish stores this flag, which at one stroke finishes the steps below that
// derive from here, two of the single tips among them.
class SecondLesson : public Lesson {
public:
    bool IsDone() const override { return PlayerDataManager::GetSecondGuideState(); }
};
// The rifle's menu steps are judged by this flag but do not store it themselves.
class RifleLesson : public Lesson {
public:
    bool IsDone() const override { return PlayerDataManager::GetRifleGuideState(); }
};
/// Steps that count as never done.
class OpenLesson : public Lesson {
public:
    // No stored flag holds such a step back, so whoever starts it must decide whether it is due.
    bool IsDone() const override { return false; }
};

// The first hunt.

class MainGuideManager::WaitStart final : public FirstLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::TargetShow final : public FirstLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::FingerMove final : public FirstLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::ShotTarget final : public FirstLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::ShotNextTarget final : public FirstLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::BaseGuideSuccess final : public FirstLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::BaseGuideFail final : public FirstLesson {
    void Begin() override;
    void Finish() override;
};

// The way through the menus to the second hunt.

class MainGuideManager::SecondStart final : public SecondLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::SecondShowMission final : public SecondLesson {
    void Begin() override;
    // Chains no next step; UpgradeWeaponTips is not started from here.
    void Finish() override {}
};
class MainGuideManager::UpgradeWeaponTips final : public SecondLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::UpgradeWeapon final : public SecondLesson {
    void Begin() override;
    void Finish() override;
};
// Open because two lessons share it, the upgrade before the second hunt and the equipping of the
// rifle. Tied to the flag of one, it would count as done in the other.
class MainGuideManager::UpgradeWeaponBack final : public OpenLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::ShowMissionGoodLuck final : public SecondLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::SecondGoHunting final : public SecondLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::AutoShotingGuide final : public SecondLesson {
    void Begin() override;
    void Finish() override;
};

// The rifle and the goggles.

class MainGuideManager::RifleGuideBuyTips final : public RifleLesson {
    void Begin() override;
    void Finish() override;

    /// Whether the first rifle is to be bought next.
    bool isBuy = false;
};
class MainGuideManager::BuyRifle final : public RifleLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::EquipRifle final : public RifleLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::RifleSight final : public OpenLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::UseThermalVision final : public OpenLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::OpenSight final : public OpenLesson {
    void Begin() override;
    void Finish() override;
};

// Single tips.

class MainGuideManager::AttackGuide final : public OpenLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::AnestheticTips final : public SecondLesson {
    void Begin() override;
    void Finish() override;
};
class MainGuideManager::BatteryUseTips final : public SecondLesson {
    void Begin() override;
    void Finish() override;
};
// Finish stores a flag of its own for this tip, but IsDone does not look at it.
class MainGuideManager::SelectBountyHuntingTips final : public OpenLesson {
    void Begin() override;
    void Finish() override;

    /// The mission screen's panel whose way on it hid; null while it has hidden nothing.
    Ref<SceneObject> uiMainMissionObject;
};

}  // namespace kestrova
