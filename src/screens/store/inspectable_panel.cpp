/*
 * Switches a store screen between its ordinary layout and a close look at the shared preview
 * model. Opening lends the preview this panel's areas and two callbacks, so a look that starts or
 * ends there is carried out here; the back key and the top bar's back button can end it too. Both
 * directions pass through one switch, which keeps the flag, the controls, the animations and the
 * subclass hook in step.
 */
#include "screens/store/inspectable_panel.h"

#include "engine/input/input.h"
#include "framework/ui/widgets/widget_tools.h"
#include "screens/backdrop.h"
#include "screens/menus/top_bar.h"
#include "screens/store/gear_preview.h"

namespace kestrova {

void InspectablePanel::Describe(Description<InspectablePanel>& type) {
    type.Inherit<AnimatedPanel>()
        .Field("ContainerInfo", &InspectablePanel::ContainerInfo)
        .Field("ContainerAlpha", &InspectablePanel::ContainerAlpha)
        .Field("ContainerSystem", &InspectablePanel::ContainerSystem)
        .Field("stage", &InspectablePanel::stage)
        .Field("lookStage", &InspectablePanel::lookStage)
        .Field("weaponPosition", &InspectablePanel::weaponPosition)
        .Field("weaponAngel", &InspectablePanel::weaponAngel)
        .Field("showWeaponPosition", &InspectablePanel::showWeaponPosition)
        .Field("showWeaponAngel", &InspectablePanel::showWeaponAngel);
}

void InspectablePanel::Open(UIState*, const Arguments&) {
    ShowBackdrop(Backdrop::Store);
    isShowWeaponState = false;
    // Close does not itself undo the fade of a look, so an opening starts again from full opacity.
    ContainerInfo->alpha = 1;

    UIShowWeaponModel& preview = *UIShowWeaponModel::Instance();
    preview.stage = stage;
    preview.lookStage = lookStage;
    preview.SetSmooth(UIShowWeaponModel::LookWeaponState::WAIT_STATE);
    // Both callbacks hold a bare pointer to this panel, so they must not run after it is
    // destroyed.
    preview.OnSmoothStart = [this] { ClickShowWeapon(); };
    preview.OnSmoothEnd = [this] { StopShowWeapon(); };
}

void InspectablePanel::Close() {
    UIShowWeaponModel::Instance()->Release();
}

void InspectablePanel::CreateWeapon(const WeaponTableData& table) const {
    UIShowWeaponModel::Instance()->CreateWeapon(table, weaponPosition, weaponAngel, 1);
}

void InspectablePanel::OnFrame() {
    if (isShowWeaponState && engine::Input::Get().WentDown(engine::Key::Back)) StopShowWeapon();
}

void InspectablePanel::Click(std::string_view name) {
    if (!isShowWeaponState) return ClickControl(name);
    // During a look the other names are dropped here, so ClickControl in a subclass need not check
    // for one.
    if (name == "ui_top_menu_back_button_bk") StopShowWeapon();
}

void InspectablePanel::ClickShowWeapon() {
    // A screen that is on its way out would leave the top bar switched off behind it.
    if (!getCurrentState()->Enable()) return;
    SetInspecting(true);
    UIShowWeaponModel::Instance()->InitSmoothFinger(showWeaponPosition, showWeaponAngel);
}

void InspectablePanel::StopShowWeapon() {
    SetInspecting(false);
    UIShowWeaponModel::Instance()->StopSmooth(weaponPosition, weaponAngel);
}

// The flag and the controls change first and the hook comes last, so a subclass that asks
// IsInspecting from OnInspect gets the new state.
void InspectablePanel::SetInspecting(bool isInspecting) {
    isShowWeaponState = isInspecting;
    getCurrentState()->SetEnable(!isInspecting);
    TopBar::SetEnableEvent(!isInspecting);
    WidgetTools::PlayAtRealSpeed(BottomContainer, isInspecting ? "UIBottomOut" : "UIBottomIn");
    if (isInspecting) {
        ContainerAlpha->PlayForward();
        if (ContainerSystem) ContainerSystem->StopSystem();
    } else {
        ContainerAlpha->PlayReverse();
        if (ContainerSystem) ContainerSystem->ResetSystem();
    }
    OnInspect(isInspecting);
}

}  // namespace kestrova
