#pragma once

#include <string>

#include "hunter/hand.h"
#include "hunter/near_weapon.h"
#include "hunter/player_camera.h"
#include "hunter/weapons/weapon.h"

namespace kestrova {

struct AnimalData;
class WeaponTableData;

/// The hunter, in a mission or on the range. It hangs a firearm, hands and an axe below the camera
/// rig, turns the buttons into one input a frame, and moves the firearm between hip and eye.
///
/// Until `InitPlayer` has found a rig and a model there is no weapon, and every call does nothing.
class Player final : public Component {
public:
    enum class TouchEvent { None, Shoot, Sight, Load, WalkOne, WalkTwo };
    enum class Mode { Inactive = -1, Hip, Aimed, Raising, Lowering };

    /// As a time for raising or lowering the sight: the weapon's own.
    static constexpr float kWeaponTime = -1;

    /// The one that woke last; null without one.
    static Player* Current() { return current_; }

    void OnWake() override { current_ = this; }
    void OnFrame() override;

    // Set-up.
    /// Builds the firearm of that gear table, hidden, with the hands and, if need be, the axe.
    void InitPlayer(std::string_view name);

    /// Puts the firearm back into the hands, at the hip, and brings it up.
    void InitPlayer();
    void SetWeaponIn();
    void LevelEnd();
    void DestroyWeapon();

    /// Each may be null.
    kestrova::Weapon* Weapon() const { return mWeapon; }
    kestrova::NearWeapon* NearWeapon() const { return mNearWeapon; }

    // Input. The first of a frame wins.
    void SetTouchEvent(TouchEvent touchEvent);
    TouchEvent CurrentTouchEvent() const { return mTouchEvent; }
    bool CanMoveLeft() const { return CanMove && mPlayerCamera && mPlayerCamera->CanMoveLeft(); }
    bool CanMoveRight() const { return CanMove && mPlayerCamera && mPlayerCamera->CanMoveRight(); }
    bool IsMotionMode() const;

    // The sight.
    bool IdleState() const { return playerType == Mode::Hip; }
    bool SightState() const { return playerType == Mode::Aimed; }
    bool PlayerSightTurn() const {
        return playerType == Mode::Raising || playerType == Mode::Lowering;
    }
    void IdleToSight(float time);
    void SightToIdle(float time);
    void ChangeSightTurnState() { SightToIdle(kWeaponTime); }

    /// Raises it again, unless the mission is over or an animal is charging.
    void ReturnToSight(float time = kWeaponTime);

    // What shows. The first includes the hands and the crosshair, the second the hands.
    void SetWeaponVisual(bool flag);
    void SetNearWeaponVisual(bool flag);
    void SetWeaponSightReticleAlpha(float alpha);

    // Items and goggles.
    bool isCanUseProp() const;
    bool isCanUseAuto() const;
    bool isWeaponIdle() const;
    void UseStunGrenade();
    void UseNightVision(bool isUse);

    // A charge, in the order of its steps. The camera takes `time` to turn to the animal's head.
    void StartAttack(const Vec3& head, float time);
    void AttackChangeSightTurnState(float time);
    void ChangeWeapon(float time);
    void FaceLeap(const Vec3& head, float time);
    void SwingNearWeapon(bool succeeds);

    /// The counter has failed, and the camera is dragged along by the animal's head. Gives the
    /// length of that, which is 0 for a species without the clip.
    float FallTo(const Animal& animal);

    /// The charge is over and the hunter lives: the firearm, the camera and the hunting screen come
    /// back. It does nothing outside a charge, or while the kill camera runs.
    void FinishAttackState();

    // The kill camera's start, and its bullet's arrival.
    void LastShowStart();
    void LastShowFinish();

    Mode playerType = Mode::Inactive;

    /// The walk request: -1 for left, 0, or +1 for right.
    int MoveSpeed = 0;
    bool CanMove = true;

    bool IsAttackState = false;
    bool IsDead = false;

    /// What `SetWeaponVisual` was last given.
    bool WeaponVisbile = false;

    /// The hunting screen's full-screen scope. May be null.
    Ref<SceneObject> SightObject;
    const WeaponTableData* mWeaponTableData = nullptr;

private:
    void CreateWeapon();
    void CreateNearWeapon();
    void HoldFirearm();
    void ShowNearWeapon(bool isNear);
    void UseNearWeapon();
    void AddClipToPlayerCamera(const AnimalData& animData);
    float PlayCameraAnim(const AnimalData& animData);
    Routine ReturnToHuntingScreen();

    void UpdateHip();
    void UpdateWeaponInput();
    void UpdateIdleToSight();
    void UpdateSightToIdle();
    void StartTransition(Mode mode, float time);
    void Reverse(float time);

    /// Moves the transition on by a frame; true when it has arrived.
    bool AdvanceTransition();
    void FinishRaising();
    void LeaveScope();
    void DropSight();
    void ShowScope(bool isShown);
    void PutAwayFor(WeaponErrand errand, float leastLoweringTime);

    static inline Ref<Player> current_;

    Ref<kestrova::Weapon> mWeapon;
    Ref<kestrova::NearWeapon> mNearWeapon;
    Ref<Hand> mHands;
    Ref<PlayerCamera> mPlayerCamera;
    const LevelData* currentLevelData = nullptr;
    TouchEvent mTouchEvent = TouchEvent::None;

    /// A charge has taken the firearm out of the hands.
    bool isDisarmed_ = false;

    // The transition. The pose is 0 at the hip and 1 at the eye; it is reversed once at most.
    float animTime = 0;
    float currentTime = 0;
    float startPose_ = 0;
    float pose_ = 0;
    bool isReversed_ = false;
};

}  // namespace kestrova
