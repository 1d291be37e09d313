#pragma once

#include "engine/core/curve.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "framework/ui/dialog.h"

namespace kestrova {

class WeaponTableData;

/// Celebrates a purchase with the gear itself, swaying slowly in front of the dialog's own camera.
///
/// It is opened with the `const WeaponTableData*` just bought, and borrows the menu's gear preview
/// for as long as it is open. Any close, the back key's too, answers yes.
class ShowBuyNewWeaponDialog final : public Dialog {
public:
    static void Describe(Description<ShowBuyNewWeaponDialog>& type);

    /// Where the camera stands to see a model of that length at the origin; a length of 0 or less
    /// stands for a model without a collider.
    static Vec3 CameraPlace(float length);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void CloseDialog() override;
    void OnFrame() override;

    /// Looks along +x at the origin, into `picture`'s texture.
    Ref<engine::Camera> CameraObject;
    Ref<engine::ui::Picture> picture;

    /// May be null.
    Ref<engine::ui::Label> weaponNameLabel;

    /// Over one cycle, in thirtieths of the sway's reach.
    engine::Curve weaponShowCurve;

private:
    void Init(const WeaponTableData& table);
    void FitTarget() const;
    void ReturnRecordPos();

    Vec3 recordPos{0};
    Vec3 recordAngel{0};
    Ref<SceneObject> weaponObject;

    /// The phase of the sway, which the next opening takes up.
    float time = 0;
};

}  // namespace kestrova
