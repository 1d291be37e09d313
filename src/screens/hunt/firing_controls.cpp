/*
 * Translates held buttons into requests to the hunter and the weapon's state into what the buttons
 * allow. The functions keep nothing between calls: the caller owns the held flags and the last
 * number shown. Gate builds on IsReadyForInput, which needs a live PlayerCamera.
 */
#include "screens/hunt/firing_controls.h"

#include <fmt/format.h>

#include "hunter/weapons/sight_reticle.h"

namespace kestrova::FiringControls {

using TouchEvent = Player::TouchEvent;

void Walk(Player& hunter, bool isLeftHeld, bool isRightHeld) {
    // Right alone gives 1, left alone -1, and both or neither 0. The speed is written before the
    // early return, so letting go stops the hunter.
    hunter.MoveSpeed = int{isRightHeld} - int{isLeftHeld};
    if (hunter.MoveSpeed == 0) return;
    hunter.SetTouchEvent(isRightHeld ? TouchEvent::WalkOne : TouchEvent::WalkTwo);
}

void ShowCartridges(engine::ui::Label& label, const Weapon& weapon, int& shown) {
    // The label is rebuilt only when the count changes. A caller that starts `shown` at -1 gets
    // its text on the first call.
    if (shown == weapon.BulletCount()) return;
    shown = weapon.BulletCount();
    label.text = fmt::format("{}/{}", shown, weapon.MaxBullet());
}

void KeepFiring(Player& hunter, const Weapon& weapon, bool isHeld) {
    if (isHeld && weapon.CurrentWeaponData().weaponAction == WeaponData::WeaponAction::Auto) {
        // Asked again on each call while held. Other weapons get their one shot from the caller's
        // press handler.
        hunter.SetTouchEvent(TouchEvent::Shoot);
    }
}

void ShowWalkButtons(SceneObject& left, SceneObject& right, const Player& hunter,
                     const Weapon& weapon) {
    const bool canWalk = !weapon.IsScopeEnable && !hunter.IsMotionMode();
    left.SetActive(canWalk && hunter.CanMoveLeft());
    right.SetActive(canWalk && hunter.CanMoveRight());
}

bool IsReadyForInput(const Player& hunter, const Weapon& weapon) {
    switch (weapon.CurrentFSMState()) {
        case WeaponState::Load:
        case WeaponState::Rechamber:
        case WeaponState::In:
        case WeaponState::Out:
        case WeaponState::ThrowGrenade:
        case WeaponState::NightVisionUse: return false;
        case WeaponState::Walk:
            // Walking blocks input except in motion mode, where the checks below still decide.
            if (!hunter.IsMotionMode()) return false;
            break;
        default: break;
    }
    return !hunter.PlayerSightTurn() && PlayerCamera::Instance()->AllowMove();
}

bool Gate(const Player& hunter, const Weapon& weapon, engine::ui::Button& shot,
          engine::ui::Button& sight, engine::ui::Button& reload) {
    const bool isUsable = IsReadyForInput(hunter, weapon);
    sight.SetEnabled(isUsable);
    reload.SetEnabled(isUsable);
    if (SightReticle* crosshair = weapon.CurrentSightReticle()) crosshair->SetVisual(isUsable);

    const bool isLoadingSingly = weapon.CurrentFSMState() == WeaponState::Load &&
                                 weapon.CurrentMagazineType() == WeaponData::MagazineType::Internal;
    // During such a load the shot button keeps the state it had, so one that was enabled can still
    // interrupt. The returned answer is false all the same.
    if (!isLoadingSingly) shot.SetEnabled(isUsable);
    return isUsable;
}

}  // namespace kestrova::FiringControls
