/*
 * Puts the gear just bought on show by borrowing the model of the shared preview and filming it
 * into a texture. Opening sizes the texture, records the model's pose, moves it to the origin and
 * sets the camera's distance by its length; each frame then sways it. Closing gives the answer,
 * puts the pose back and lets the model's tweens run on.
 */
#include "screens/store/new_weapon_dialog.h"

#include <algorithm>
#include <cmath>

#include "content/data/weapon_table_data.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/ui/root.h"
#include "screens/store/gear_preview.h"

namespace kestrova {
namespace {

namespace tween = engine::tween;

constexpr float kShortestView = 0.4f;
constexpr float kLongestView = 1.6f;
constexpr float kBackOff = 0.9f;
// The part of a cycle that passes in a second, so one full sway takes ten seconds.
constexpr float kCycleShare = 0.1f;
constexpr float kSwayDegrees = 30;

/// Fewer pixels would blur the model; more cost memory on a small device.
constexpr int kLeastPixels = 64;
constexpr int kMostPixels = 2048;

}  // namespace

void ShowBuyNewWeaponDialog::Describe(Description<ShowBuyNewWeaponDialog>& type) {
    using Self = ShowBuyNewWeaponDialog;
    type.Inherit<Dialog>()
        .Field("CameraObject", &Self::CameraObject)
        .Field("picture", &Self::picture)
        .Field("weaponNameLabel", &Self::weaponNameLabel)
        .Field("weaponShowCurve", &Self::weaponShowCurve)
        .Method("CloseDialog", &Self::CloseDialog);
}

Vec3 ShowBuyNewWeaponDialog::CameraPlace(float length) {
    // The length is kept within limits before the camera backs off. A length of 1 gives x = -0.9,
    // 0.2 counts as 0.4 and gives -0.36, 3 counts as 1.6 and gives -1.44, and a length of 0 is
    // taken as 1.
    const float distance = length > 0 ? std::clamp(length, kShortestView, kLongestView) : 1.0f;
    return Vec3(-kBackOff * distance, 0, 0);
}

void ShowBuyNewWeaponDialog::OpenDialog(Closer close, Answer yes, Answer no,
                                        const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    if (const auto* table = objects.Get<const WeaponTableData*>(0)) {
        Init(*table);
    } else {
        Log::Error("The new-weapon dialog was opened without the gear");
    }
}

void ShowBuyNewWeaponDialog::Init(const WeaponTableData& table) {
    if (weaponNameLabel) weaponNameLabel->text = table.CurrentData().weaponDisplayName;
    FitTarget();

    UIShowWeaponModel& preview = *UIShowWeaponModel::Instance();
    // A preview that already shows this gear is reused, so the model is not built a second time.
    if (preview.CurrentShowWeaponName() != table.BaseData().tableName) {
        preview.CreateWeapon(table, Vec3(0), Vec3(0), 1);
    }
    weaponObject = preview.CurrentShowWeapon();
    if (!weaponObject) return;

    // The pose must be recorded before the model is moved, since ReturnRecordPos has nothing else
    // to restore it from.
    recordPos = weaponObject->Position();
    recordAngel = weaponObject->EulerAngles();
    weaponObject->SetPosition(Vec3(0));
    weaponObject->SetEulerAngles(Vec3(0));
    // A tween still running on the model would compete with the sway for its pose.
    tween::Pause(*weaponObject);
    CameraObject->Object().SetPosition(CameraPlace(GetWeaponLen(*weaponObject)));
}

void ShowBuyNewWeaponDialog::FitTarget() const {
    const engine::ui::Root* root = engine::ui::Root::First();
    const float scale = root ? root->PixelsPerUnit() : 1;
    const auto pixels = [scale](float units) {
        // At a scale of 1.5, 300 units become 450 pixels; at a scale of 3, 1000 units would be
        // 3000 and are held to 2048.
        return std::clamp(static_cast<int>(std::lround(units * scale)), kLeastPixels, kMostPixels);
    };
    const engine::RenderTexture::Layout layout{.width = pixels(picture->size.x),
                                               .height = pixels(picture->size.y),
                                               .depth = engine::RenderTexture::Depth::Buffer};
    // A target of the same size and depth is kept from one opening to the next; a new one is made
    // only when the layout differs, and the picture is then pointed at it.
    if (CameraObject->target && CameraObject->target->GetLayout() == layout) return;

    CameraObject->target = std::make_shared<engine::RenderTexture>("NewWeaponView", layout);
    picture->texture = CameraObject->target;
}

void ShowBuyNewWeaponDialog::OnFrame() {
    if (!weaponObject) return;
    // The remainder keeps the phase below 1 however long the dialog stays open, so the curve is
    // read within one cycle.
    time = std::fmod(time + engine::Time::Get().Delta() * kCycleShare, 1.0f);
    weaponObject->SetEulerAngles(Vec3(0, weaponShowCurve.Evaluate(time) * kSwayDegrees, 0));
}

void ShowBuyNewWeaponDialog::CloseDialog() {
    ReportClosed();
    AnswerYes(0);
    ReturnRecordPos();
    Object().SetActive(false);
}

void ShowBuyNewWeaponDialog::ReturnRecordPos() {
    if (!weaponObject) return;
    weaponObject->SetPosition(recordPos);
    weaponObject->SetEulerAngles(recordAngel);
    tween::Resume(*weaponObject);
    // Letting go of the model stops the sway in OnFrame and makes a second call do nothing.
    weaponObject = nullptr;
}

}  // namespace kestrova
