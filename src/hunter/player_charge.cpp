/*
 * Plays the hunter's part in an animal's charge, from the first turn of the view to survival or
 * death. StartAttack turns the camera, FaceLeap trades the gun for the near weapon, and
 * SwingNearWeapon plays the outcome. FinishAttackState then restores gun, camera and screen, while
 * FallTo hangs the camera on the animal's head instead. IsAttackState marks the charge throughout,
 * and isDisarmed_ remembers that the gun was put away and has to come back.
 */
#include "animals/animal.h"
#include "content/data/data_manager.h"
#include "engine/scene/template.h"
#include "framework/ui/ui_manager.h"
#include "hunter/auto_shooting.h"
#include "hunter/player.h"

namespace kestrova {
namespace {

// Relative to the camera, so the axe keeps its place in the picture wherever the hunter looks.
constexpr Vec3 kNearWeaponPosition{0.04027037f, -0.1027838f, 0.6672522f};
constexpr Vec3 kNearWeaponAngles{355, 352.6f, 359.84f};

std::string CameraClipName(const AnimalData& species) {
    return "attackCamera_" + species.resName;
}

void StopAimAndShoot() {
    if (auto* autoShooting = AutoShooting::Instance()) autoShooting->StopAutoShoooting();
}

}  // namespace

void Player::CreateNearWeapon() {
    // A negative attackPlayerValue rules a charge out. The test also guarantees the level data
    // used further down.
    const bool mayBeCharged = currentLevelData && currentLevelData->attackPlayerValue >= 0;
    if (IsLowestTier() || !mayBeCharged || IsMotionMode()) return;

    if (auto* axe = engine::Instantiate("NeedRecord/Weapon/melee_axe1", &mPlayerCamera->Object())) {
        axe->SetLocalPosition(kNearWeaponPosition);
        axe->SetLocalEulerAngles(kNearWeaponAngles);
        mNearWeapon = axe->GetOrAddComponent<kestrova::NearWeapon>();
        mNearWeapon->SetWeaponVisual(false);
        mNearWeapon->SetState(kestrova::NearWeapon::State::None);
    }
    // Fetches the target's clip ahead of time; PlayCameraAnim adds that of another species when it
    // is needed.
    if (const AnimalData* target = DataManager::GetAnimData(currentLevelData->target)) {
        AddClipToPlayerCamera(*target);
    }
}

void Player::StartAttack(const Vec3& head, float time) {
    if (!mPlayerCamera) return;
    mPlayerCamera->LookAttackAnimal(head, time);
    mPlayerCamera->SetCameraState(PlayerCamera::State::AttackRun);
    IsAttackState = true;
}

void Player::AttackChangeSightTurnState(float time) {
    IsAttackState = true;
    if (!mWeapon || !mWeapon->IsScopeEnable) return;

    // A raise turns round by itself during a charge.
    if (playerType == Mode::Raising) {
        // UpdateIdleToSight sees the charge and reverses with animTime, so the gun is down again
        // within the given time.
        animTime = time;
    } else if (time > 0) {
        SightToIdle(time);
    } else {
        // Zero or less means at once. StartTransition would take a negative time for the weapon's
        // own.
        DropSight();
    }
}

void Player::ChangeWeapon(float time) {
    if (!mWeapon) return;
    StopAimAndShoot();
    // Tells FinishAttackState to bring the gun back.
    isDisarmed_ = true;
    mWeapon->SetState(WeaponState::Out, {time});
}

void Player::FaceLeap(const Vec3& head, float time) {
    // The camera would refuse the new state by itself during the kill camera, but the weapons
    // would still be swapped.
    if (!mPlayerCamera || mPlayerCamera->IsDoingLastShow()) return;
    mPlayerCamera->LookAtAnimalPart(head, time);
    mPlayerCamera->SetCameraState(PlayerCamera::State::Attack);
    ShowNearWeapon(true);
}

void Player::SwingNearWeapon(bool succeeds) {
    using Swing = kestrova::NearWeapon::State;
    if (mNearWeapon) {
        mNearWeapon->SetState(succeeds ? Swing::Success : Swing::Failure);
    } else if (succeeds) {
        // On a ride there is no axe whose swing would end the charge.
        FinishAttackState();
    }
}

float Player::FallTo(const Animal& animal) {
    // Set before the checks, so FinishAttackState can no longer revive the hunter even if no clip
    // plays.
    IsDead = true;
    if (!mPlayerCamera || !animal.HeadTransform) return 0;
    mPlayerCamera->Object().SetParent(animal.HeadTransform);
    // The result is the clip's length in seconds, or 0 when there is none to wait for.
    return PlayCameraAnim(*animal.CurrentAnimalData());
}

void Player::ShowNearWeapon(bool isNear) {
    if (!mWeapon || !mPlayerCamera) return;

    // A charge from close by leaves no time to lower the sight.
    DropSight();
    if (isNear) {
        StopAimAndShoot();
        isDisarmed_ = true;
        // The gun goes even where no near weapon was made and UseNearWeapon does nothing.
        SetWeaponVisual(false);
        UseNearWeapon();
        UseNightVision(false);
    } else {
        SetNearWeaponVisual(false);
        InitPlayer();
        mWeapon->SetState(WeaponState::In);
    }
}

void Player::UseNearWeapon() {
    if (!mNearWeapon) return;
    mHands->AttachToWeapon(mNearWeapon->Object());
    mNearWeapon->SetState(kestrova::NearWeapon::State::In);
    SetNearWeaponVisual(true);
}

void Player::FinishAttackState() {
    // A second call finds IsAttackState cleared and does nothing, and a dead hunter never gets the
    // gun back this way.
    if (!IsAttackState || IsDead || !mPlayerCamera || mPlayerCamera->IsDoingLastShow()) return;
    // Must be cleared before the routine starts, which gives up as soon as it sees a charge.
    IsAttackState = false;
    if (mNearWeapon) mNearWeapon->SetState(kestrova::NearWeapon::State::None);
    if (isDisarmed_) ShowNearWeapon(false);
    // Play also stops the camera's clip and restores its near plane.
    mPlayerCamera->SetCameraState(PlayerCamera::State::Play);
    StartRoutine(ReturnToHuntingScreen());
}

Routine Player::ReturnToHuntingScreen() {
    // A switch is dropped while the counter's screen is still coming in, so keep asking.
    for (;;) {
        co_await engine::NextFrame();
        UIManager* screens = UIManager::Instance();
        // A new charge owns the screen from here on.
        if (!screens || IsAttackState) co_return;
        if (screens->CurrentStateName() == "GamInAttackObject") {
            screens->GoNext("GameInObject");
        } else if (!screens->IsInTransition()) {
            // Another screen is up and no switch is under way, so there is nothing left to ask
            // for.
            co_return;
        }
    }
}

void Player::AddClipToPlayerCamera(const AnimalData& animData) {
    if (!mPlayerCamera || animData.attackChance < 0) return;
    auto& clips = mPlayerCamera->Object().GetOrAddComponent<engine::ClipPlayer>();
    // Makes repeated calls harmless, as the clip is added once for each species.
    if (clips.Find(CameraClipName(animData))) return;

    const auto holder = engine::LoadTemplate("NeedRecord/Animal/" + animData.resName + "_camera");
    const auto* source = holder ? holder->Root().GetComponent<engine::ClipPlayer>() : nullptr;
    if (const engine::ClipState* clip = source ? source->DefaultState() : nullptr) {
        clips.AddClip(clip->Clip(), CameraClipName(animData));
    }
}

float Player::PlayCameraAnim(const AnimalData& animData) {
    AddClipToPlayerCamera(animData);
    auto* clips =
        mPlayerCamera ? mPlayerCamera->Object().GetComponent<engine::ClipPlayer>() : nullptr;
    const engine::ClipState* clip = clips ? clips->Play(CameraClipName(animData)) : nullptr;
    return clip ? clip->Length() : 0;
}

}  // namespace kestrova
