/*
 * Builds the hunter's gear, and each frame passes one button press to the weapon according to the
 * stance in playerType. Hip and Aimed take weapon input, Raising and Lowering move the sight, and
 * Inactive drops the press. The gear has to be built by name before the InitPlayer without a name
 * can put it into the hands; a failed build leaves mWeapon null, and OnFrame then skips the
 * stance. Firearm and axe share mHands, so the visibility call made last decides whether the hands
 * show.
 */
#include "hunter/player.h"

#include "content/assets/weapon_factory.h"
#include "content/data/data_manager.h"
#include "engine/scene/template.h"
#include "hunter/auto_shooting.h"
#include "hunter/services.h"
#include "hunter/weapons/weapon_parts.h"
#include "profile/host/host_calls.h"

namespace kestrova {
namespace {

constexpr float kPutAwayTime = 0.2f;

/// However quick the weapon, the sight takes this long to come down for an item.
constexpr float kGrenadeLoweringTime = 0.1f;
constexpr float kGogglesLoweringTime = 0.15f;

}  // namespace

// The old gear goes first, so that an early return leaves no weapon behind. The hands need their
// model before HoldFirearm binds them, and hiding comes after it because binding shows them.
void Player::InitPlayer(std::string_view name) {
    DestroyWeapon();
    IsDead = false;
    mPlayerCamera = PlayerCamera::Instance();
    mWeaponTableData = DataManager::GetWeaponTableData(name);
    currentLevelData = MissionInScene();
    if (!mWeaponTableData) return Log::Error("There is no weapon \"{}\" to carry", name);
    if (!mPlayerCamera) return Log::Error("The scene has no camera rig to carry \"{}\"", name);

    CreateWeapon();
    if (!mWeapon) return;
    mHands = Object().GetOrAddComponent<Hand>();
    mHands->Init(mPlayerCamera->Object());
    HoldFirearm();
    SetWeaponVisual(false);
    CreateNearWeapon();
}

void Player::CreateWeapon() {
    const WeaponData& weaponData = mWeaponTableData->CurrentData();
    WeaponFactroy& factory = WeaponFactroy::Instance();
    const auto original = factory.LoadAsset(weaponData.weaponName);
    if (!original) return Log::Error("The weapon's model \"{}\" is missing", weaponData.weaponName);

    SceneObject& model = engine::Instantiate(*original, &mPlayerCamera->Object());
    SceneObject* muzzle = FitUpgradeParts(model, *mWeaponTableData);
    mWeapon = model.AddComponent<kestrova::Weapon>();
    mWeapon->SetBulletTransform(muzzle);
    mWeapon->InitWeapon(*this, weaponData);
    factory.Unload(weaponData.weaponName);
}

void Player::InitPlayer() {
    if (!mWeapon) return;
    HoldFirearm();
    SetWeaponIn();
}

// Needs both a weapon and hands, so it may run only after a build by name has got that far.
void Player::HoldFirearm() {
    if (mPlayerCamera) mWeapon->Object().SetParent(&mPlayerCamera->Object());
    mWeapon->ReturnShotPosition();
    mHands->AttachToWeapon(mWeapon->Object());
    isDisarmed_ = false;
}

void Player::SetWeaponIn() {
    if (!mWeapon) return;
    SetWeaponVisual(true);
    playerType = Mode::Hip;
    mWeapon->IsScopeEnable = false;
    mWeapon->SetCurrentState(kestrova::Weapon::EventState::WeaponIn);
}

void Player::LevelEnd() {
    playerType = Mode::Inactive;
    ShowScope(false);
    SetWeaponVisual(false);
    SetNearWeaponVisual(false);

    // A counter that is still playing out must not bring the firearm back over the results.
    IsAttackState = false;
}

void Player::DestroyWeapon() {
    playerType = Mode::Inactive;
    if (mWeapon) {
        mWeapon->StopMachine();
        mWeapon->Object().Destroy();
    }
    // Only the hands' model goes; the component stays and builds a new one at the next Init.
    if (mHands) mHands->DestroyModel();
    if (mNearWeapon) mNearWeapon->Object().Destroy();
    mWeapon = nullptr;
    mNearWeapon = nullptr;
}

void Player::LastShowStart() {
    playerType = Mode::Inactive;
    ShowScope(false);
    SetWeaponVisual(true);
    // Must follow SetWeaponVisual, which has just set the crosshair's alpha to 1.
    SetWeaponSightReticleAlpha(0);
    if (mWeapon) mWeapon->SetWeaponOriginPosition();
}

void Player::LastShowFinish() {
    playerType = Mode::Inactive;
    SetWeaponVisual(false);
}

void Player::SetWeaponVisual(bool flag) {
    WeaponVisbile = flag;
    if (mWeapon) mWeapon->SetWeaponVisual(flag);
    if (mHands) mHands->SetVisual(flag);
    SetWeaponSightReticleAlpha(flag ? 1 : 0);
}

void Player::SetNearWeaponVisual(bool flag) {
    if (mNearWeapon) mNearWeapon->SetWeaponVisual(flag);
    if (mHands) mHands->SetVisual(flag);
}

void Player::SetWeaponSightReticleAlpha(float alpha) {
    if (mWeapon && mWeapon->CurrentSightReticle()) mWeapon->CurrentSightReticle()->SetAlpha(alpha);
}

bool Player::IsMotionMode() const {
    return currentLevelData && currentLevelData->IsRide();
}

void Player::SetTouchEvent(TouchEvent touchEvent) {
    // Shoot followed by Sight in one frame stays Shoot, and the Sight press is lost, not queued.
    if (mTouchEvent == TouchEvent::None) mTouchEvent = touchEvent;
}

void Player::OnFrame() {
    if (mWeapon && mPlayerCamera) {
        switch (playerType) {
            case Mode::Hip: UpdateHip(); break;
            case Mode::Aimed: UpdateWeaponInput(); break;
            case Mode::Raising: UpdateIdleToSight(); break;
            case Mode::Lowering: UpdateSightToIdle(); break;
            case Mode::Inactive: break;
        }
    }
    // Cleared in Inactive and without a weapon too, so that a press made then cannot act later.
    mTouchEvent = TouchEvent::None;
}

void Player::UpdateHip() {
    using Input = kestrova::Weapon::EventState;
    UpdateWeaponInput();
    // On a ride the hunter can still shoot, load and aim, but not walk.
    if (IsMotionMode()) return;

    if (mTouchEvent == TouchEvent::WalkOne) mWeapon->SetCurrentState(Input::WalkOne);
    if (mTouchEvent == TouchEvent::WalkTwo) mWeapon->SetCurrentState(Input::WalkTwo);
    if (CanMove) mPlayerCamera->Move(MoveSpeed);
}

void Player::UpdateWeaponInput() {
    using Input = kestrova::Weapon::EventState;
    if (mTouchEvent == TouchEvent::Shoot) mWeapon->SetCurrentState(Input::Shoot);
    if (mTouchEvent == TouchEvent::Load) mWeapon->SetCurrentState(Input::Load);
    if (mTouchEvent == TouchEvent::Sight && mWeapon->IsWeaponCanSightChange()) {
        // This runs at the hip or aimed only, so not being at the hip means aimed.
        IdleState() ? IdleToSight(kWeaponTime) : SightToIdle(kWeaponTime);
    }
}

bool Player::isCanUseProp() const {
    if (!mWeapon || IsAttackState || AutoShooting::IsActive()) return false;
    // Any state but these four will do, whereas isCanUseAuto insists on Idle.
    const WeaponState state = mWeapon->CurrentFSMState();
    return state != WeaponState::In && state != WeaponState::Out &&
           state != WeaponState::ThrowGrenade && state != WeaponState::NightVisionUse;
}

bool Player::isCanUseAuto() const {
    return !AutoShooting::IsActive() && !IsAttackState && isWeaponIdle();
}

bool Player::isWeaponIdle() const {
    return mWeapon && mWeapon->CurrentFSMState() == WeaponState::Idle;
}

void Player::UseStunGrenade() {
    if (mWeapon) PutAwayFor(WeaponErrand::Grenade, kGrenadeLoweringTime);
}

// Switching off acts on the sight directly. Switching on first puts the weapon away with the
// Goggles errand, and only if the sight can be used.
void Player::UseNightVision(bool isUse) {
    if (!mWeapon) return;
    if (!isUse) {
        mWeapon->Sight().SightInfraredEnable(false);
    } else if (mWeapon->Sight().isCanUse()) {
        PutAwayFor(WeaponErrand::Goggles, kGogglesLoweringTime);
    } else {
        HostCalls::Toatast("Overheated. Wait for TVG cooling down. Try Coolant!");
    }
}

void Player::PutAwayFor(WeaponErrand errand, float leastLoweringTime) {
    // Read before the calls below can change the stance. A sight already being lowered counts as
    // not aiming and is left to finish.
    const bool isAiming = playerType == Mode::Aimed || playerType == Mode::Raising;
    mWeapon->SetState(WeaponState::Out, {kPutAwayTime, errand, isAiming});
    // Half the weapon's own time, but no less than the item's: an animTime of 0.5 gives 0.25 s for
    // either item, one of 0.16 gives 0.1 s for a grenade and 0.15 s for goggles.
    if (isAiming)
        SightToIdle(std::max(mWeapon->CurrentWeaponData().animTime / 2, leastLoweringTime));
}

}  // namespace kestrova
