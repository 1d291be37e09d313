/*
 * Moves the menu camera along a path or sets it at the bench. OnFrame reads the fingers and only
 * updates the target of a drag; OnLateFrame moves the place on the path, towards that target or by
 * the idle sweep, and then poses the camera. Both do nothing while moveCamera is false, which is
 * how the camera is held still.
 */
#include "screens/menus/menu_camera.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/touch_router.h"
#include "framework/core/performance_manager.h"
#include "framework/core/screen_metrics.h"
#include "hunter/camera_path.h"
#include "hunter/effects/fast_blur.h"

namespace kestrova {
namespace {

constexpr float kSweepMetresPerSecond = 0.5f;
// Negative, so the camera moves back along the path as the finger goes right. Two inches to the
// right from 0.5 lead to 0.01.
constexpr float kPathPerInchOfDrag = -0.245f;
constexpr float kCatchUpPerSecond = 10;

}  // namespace

void ShowCameraControl::Describe(Description<ShowCameraControl>& type) {
    type.Field("blurEffect", &ShowCameraControl::blurEffect)
        .Field("weaponStoreObject", &ShowCameraControl::weaponStoreObject)
        .Field("cameraPosition", &ShowCameraControl::cameraPosition)
        .Field("cameraAngel", &ShowCameraControl::cameraAngel);
}

// The place on the path is kept, while the sweep sets off towards the end again and any drag is
// dropped. The path is looked up only while none is held.
void ShowCameraControl::StartLookScence(bool isNeedMove) {
    moveCamera = isNeedMove;
    direction_ = 1;
    drag_.reset();
    if (!mCameraPath) FindPath();
    PlaceOnPath();
}

void ShowCameraControl::FindPath() {
    const SceneObject* node = engine::Scene::Get().Find("CameraNode");
    mCameraPath = node ? node->GetComponent<CameraPath>() : nullptr;
    // The path looks along +z, so its yaws lie on both sides of 0.
    if (mCameraPath) mCameraPath->InitCurve(true);
}

void ShowCameraControl::BlurLookScene(bool enable) {
    if (blurEffect && DeviceTier() > PerformanceLevel::Low) blurEffect->SetEnabled(enable);
}

// The pose lasts only while moveCamera is false; otherwise the next OnLateFrame puts the camera
// back on its path. The lowest tier leaves the bench object as it is but still moves the camera.
void ShowCameraControl::SetWeaponStore(bool enable) {
    if (!weaponStoreObject) return;
    if (!IsLowestTier()) weaponStoreObject->SetActive(enable);
    if (!enable) return;
    Object().SetPosition(cameraPosition);
    Object().SetEulerAngles(cameraAngel);
}

void ShowCameraControl::OnFrame() {
    if (!moveCamera) return;
    const engine::Input& input = engine::Input::Get();
    for (const engine::Touch& touch : input.Touches()) {
        // The first finger that the interface does not hold takes the drag, and others are ignored
        // until it lifts. The target starts at the present place, so a touch alone does not move
        // the camera.
        if (drag_ || engine::ui::TouchRouter::Get().HoldsFinger(touch.id)) continue;
        drag_ = Drag{touch.id, touch.position.x, mPathT};
    }
    if (!drag_) return;

    const engine::Touch* touch = input.FindTouch(drag_->fingerId);
    if (!touch || touch->IsOver()) return drag_.reset();
    const float inches = (touch->position.x - drag_->lastX) / MyGlobalDefine::GetScreenDPI();
    drag_->lastX = touch->position.x;
    drag_->targetPathT = std::clamp(drag_->targetPathT + inches * kPathPerInchOfDrag, 0.f, 1.f);
}

void ShowCameraControl::OnLateFrame() {
    if (!moveCamera || !mCameraPath) return;
    const float seconds = engine::Time::Get().Delta();
    if (drag_) {
        // Closes a share of the gap each frame, about a sixth at 60 frames a second. The cap of 1
        // keeps a long frame from overshooting the target.
        mPathT = std::lerp(mPathT, drag_->targetPathT, std::min(kCatchUpPerSecond * seconds, 1.f));
    } else {
        Sweep(seconds);
    }
    PlaceOnPath();
}

void ShowCameraControl::Sweep(float seconds) {
    const float length = mCameraPath->PathLength();
    if (length <= 0) return;
    // Dividing by the length keeps the speed the same on any path: 50 metres take 100 seconds. The
    // clamp lands exactly on 0 or 1, where the direction turns round.
    mPathT = std::clamp(mPathT + direction_ * kSweepMetresPerSecond * seconds / length, 0.f, 1.f);
    if (mPathT >= 1) direction_ = -1;
    if (mPathT <= 0) direction_ = 1;
}

void ShowCameraControl::PlaceOnPath() {
    if (!mCameraPath) return;
    const CameraPath::Sample sample = mCameraPath->Evaluate(mPathT);
    Object().SetPosition(sample.position);
    Object().SetRotation(sample.rotation);
}

}  // namespace kestrova
