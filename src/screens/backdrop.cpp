/*
 * Turns one backdrop into three camera switches, setting all three each time so that the previous
 * backdrop goes off as the new one comes on.
 */
#include "screens/backdrop.h"

#include "screens/menus/menu_camera.h"

namespace kestrova {

void ShowBackdrop(Backdrop backdrop) {
    ShowCameraControl* camera = ShowCameraControl::Instance();
    if (!camera) return;
    camera->StartLookScence(backdrop == Backdrop::Sweeping);
    camera->BlurLookScene(backdrop == Backdrop::Blurred);
    camera->SetWeaponStore(backdrop == Backdrop::Store);
}

void StopBlurringBackdrop() {
    if (ShowCameraControl* camera = ShowCameraControl::Instance()) camera->BlurLookScene(false);
}

}  // namespace kestrova
