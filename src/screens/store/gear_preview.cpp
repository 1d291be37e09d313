/*
 * Shows one weapon model with its parts and moves the main camera so that the model fits a given
 * widget. Building places the model and finds its anchors, then framing measures what is drawn and
 * keeps the result in `fit_` and `currentAdjust`, which later looks at single parts start from. An
 * inspection lets the player turn the model, so it is framed for several poses at once. Each frame
 * turns the model if it is being inspected and watches for a tap, which calls the start or the end
 * callback.
 */
#include "screens/store/gear_preview.h"

#include "content/assets/weapon_factory.h"
#include "engine/animation/tween.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rects.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_router.h"
#include "framework/core/layers.h"
#include "profile/owned_gear.h"

namespace kestrova {
namespace {

using engine::Camera;
using engine::Rect;
namespace tween = engine::tween;

/// From the model to the camera: as a rule, and during an inspection.
constexpr Vec3 weaponLookDir{-1.124f, 0.5622f, -0.23f};
constexpr Vec3 showWeaponLookDir{-1.124f, 0.5622f, 0};
// `Fit` computes with these angles and `MoveCamera` turns the camera to them. A camera turned
// otherwise would not see the model where the fit expects it.
constexpr Vec3 cameraAngel{29.8f, 90, 0};

constexpr float kFramingSeconds = 0.6f;
constexpr float kFocusSeconds = 1;
constexpr engine::Easing kEasing = engine::Easing::OutQuad;
// Measured straight from press to release: from (100, 100) to (112, 115) is about 19.2 and a tap,
// to (112, 116) is 20 and a drag.
constexpr float kLongestTapPixels = 20;

/// What a frame keeps clear inside each of its edges, as a share of its size.
constexpr float kFrameMargin = 0.03f;

void MoveCamera(const Vec3& position, float seconds) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    tween::MoveTo(camera->Object(), position, seconds, kEasing);
    tween::RotateTo(camera->Object(), cameraAngel, seconds, kEasing);
}

/// How much nearer the camera comes for a model of this length, from -1 to 1.
float Closeness(float length) {
    constexpr float kUsualAspect = 1.67f;
    constexpr float kUsualLength = 1.3f;
    // At the usual aspect the fitting length is 1.3, so a model of 0.65 gives 0.5 and one of 2.6
    // gives -1, as does anything longer. The clamp on the aspect keeps very narrow or wide screens
    // from shifting this further.
    const float fitting =
        std::clamp(engine::Screen::Get().Aspect() / kUsualAspect, 0.6f, 1.6f) * kUsualLength;
    return std::clamp((fitting - length) / fitting, -1.0f, 1.0f);
}

/// The widget's rectangle in half screens from the middle; none outside an interface.
std::optional<Rect> PlaceOnScreen(const SceneObject& widget) {
    engine::ui::ArrangeNow(widget);
    const auto* root = widget.GetComponentInParents<engine::ui::Root>();
    const std::optional<Rect> frame = engine::ui::FrameOf(widget);
    if (!root || !frame || !engine::ui::HasArea(*frame)) return std::nullopt;

    const Rect pixels = engine::ui::Transformed(*frame, root->LocalToScreen(widget));
    // On a screen of 1920 by 1080, the pixel (1440, 540) becomes (0.5, 0): the middle is 0 and the
    // edges are -1 and 1.
    const Vec2 half = engine::Screen::Get().Size() / 2.0f;
    return Rect::FromCorners(pixels.Min() / half - 1.0f, pixels.Max() / half - 1.0f);
}

/// What the model draws, its parts and all, in the world's axes.
engine::Bounds DrawnBounds(SceneObject& model) {
    engine::Bounds box;
    for (const auto* renderer : model.GetComponentsInChildren<engine::Renderer>()) {
        // Disabled renderers are left out, since they would widen the frame for something unseen.
        if (renderer->IsEnabled()) box.Add(renderer->WorldBounds());
    }
    return box;
}

}  // namespace

/// The camera's places, turned as framing turns it, that see every one of `boxes` inside `place`,
/// no nearer than from `eye`. Without boxes, only `eye` itself.
UIShowWeaponModel::Fit UIShowWeaponModel::Fit::Of(const std::vector<engine::Bounds>& boxes,
                                                  const Rect& place, const Camera& camera,
                                                  const Vec3& eye) {
    engine::Bounds all;
    for (const engine::Bounds& box : boxes) all.Add(box);
    Fit fit;
    fit.pivot = all.IsEmpty() ? eye : all.Center();
    if (all.IsEmpty()) return fit;

    // The conjugate of a unit quaternion is its inverse, so this takes world directions into the
    // camera's axes.
    const Quat toView = glm::conjugate(engine::FromEuler(cameraAngel));
    const float slope = std::tan(camera.fieldOfView * engine::kDegreesToRadians / 2);
    const Rect inset = Rect::FromCorners(place.Min() + place.Size() * kFrameMargin,
                                         place.Max() - place.Size() * kFrameMargin);
    // Turns the place from half screens into sideways offset per unit of depth. The field of view
    // is vertical, hence the aspect on x alone.
    const Vec2 low = inset.Min() * Vec2(slope * camera.Aspect(), slope);
    const Vec2 high = inset.Max() * Vec2(slope * camera.Aspect(), slope);

    // With the camera at the pivot + rotation * (shift, -distance), a corner at `seen` in the
    // camera's axes from the pivot shows at (seen.xy - shift) / (seen.z + distance), which must lie
    // between `low` and `high`. `farthest` and `nearest` bound the shift from either side.
    Vec2 farthest(std::numeric_limits<float>::lowest());
    Vec2 nearest(std::numeric_limits<float>::max());
    // Starts from the depth of `eye` before the pivot; the steps below can only enlarge it, so the
    // camera never comes nearer than that.
    float distance = (toView * (fit.pivot - eye)).z;
    for (const engine::Bounds& box : boxes) {
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the minimum or maximum on x, y and z: corner 5
            // is maximum x, minimum y, maximum z.
            const glm::bvec3 isFar(corner & 1, corner & 2, corner & 4);
            const Vec3 seen = toView * (glm::mix(box.min, box.max, isFar) - fit.pivot);
            farthest = glm::max(farthest, Vec2(seen) - high * seen.z);
            nearest = glm::min(nearest, Vec2(seen) - low * seen.z);
            // Keeps each corner at least the near plane's distance in front of the camera, or it
            // would be cut off.
            distance = std::max(distance, camera.nearPlane - seen.z);
        }
    }
    // The least distance at which the two bounds on the shift still leave room. For a flat box
    // from -1 to 1 at depth 0 and a place from -0.5 to 0.5, this is (1 + 1) / 1 = 2, where the
    // only shift is 0; at distance 3 it may run from -0.5 to 0.5. The place must have an area, or
    // this divides by zero; `PlaceOnScreen` returns none without one.
    const Vec2 needed = (farthest - nearest) / (high - low);
    fit.distance = std::max({distance, needed.x, needed.y});
    fit.lowest = farthest - high * fit.distance;
    fit.highest = nearest - low * fit.distance;
    return fit;
}

Vec3 UIShowWeaponModel::Fit::Middle() const {
    return pivot + engine::FromEuler(cameraAngel) * Vec3((lowest + highest) / 2.0f, -distance);
}

Vec3 UIShowWeaponModel::Fit::Nearest(const Vec3& eye) const {
    const Quat rotation = engine::FromEuler(cameraAngel);
    // Only the sideways part of `eye` counts; its depth is replaced by the fitted distance.
    const Vec2 shift = glm::clamp(Vec2(glm::conjugate(rotation) * (eye - pivot)), lowest, highest);
    return pivot + rotation * Vec3(shift, -distance);
}

namespace {

bool HitsModel(const Vec2& pixel) {
    const Camera* camera = Camera::Main();
    return camera &&
           engine::Physics::Get().Raycast(camera->ScreenRay(pixel),
                                          camera->farPlane - camera->nearPlane, {layer::kWeapon});
}

}  // namespace

// Takes the longest side of the collider's box in the world's axes, so the result depends on how
// the model is turned. Only a collider on the object itself counts, and -1 stands for none.
float GetWeaponLen(const SceneObject& weaponObject) {
    const auto* collider = weaponObject.GetComponent<engine::Collider>();
    if (!collider) return -1;
    const Vec3 size = collider->WorldBounds().Size();
    return std::max({size.x, size.y, size.z});
}

void UIShowWeaponModel::Describe(Description<UIShowWeaponModel>& type) {
    type.Field("smoothOrbitSpeed", &UIShowWeaponModel::smoothOrbitSpeed);
}

void UIShowWeaponModel::CreateWeapon(const WeaponTableData& weaponTableData, const Vec3& position,
                                     const Vec3& angle, float scale, bool isPlay) {
    Build(weaponTableData, position, angle, scale);
    // The parts go on first, so that the framing measures the model with them.
    UpdatePart(CurrentShowWeaponName(), isPlay);
    AdjustCameraPosition(weaponLookDir, position, stage.Get(), {});
}

void UIShowWeaponModel::OnlyCreateWeapon(const WeaponTableData& weaponTableData,
                                         const Vec3& position, const Vec3& angle, float scale) {
    Build(weaponTableData, position, angle, scale);
    UpdatePart(CurrentShowWeaponName(), false);
}

void UIShowWeaponModel::Build(const WeaponTableData& table, const Vec3& position, const Vec3& angle,
                              float scale) {
    // Tables are compared by address: the same one reuses the model, another replaces it.
    // Destroying also clears the table pointer, so the new one must be stored afterwards.
    if (mWeaponTableData != &table) DestroyWeapon();
    mWeaponTableData = &table;
    weaponPosition = position;

    if (!mCurrentShowWeapon) {
        const std::string& name = table.CurrentData().weaponName;
        const auto model = WeaponFactroy::Instance().LoadAsset(name);
        // Without a model the table stays set, so the name is still known while the part functions
        // do nothing.
        if (!model) return Log::Warning("There is no model \"{}\" to show", name);
        mCurrentShowWeapon = &engine::Instantiate(*model);
    }

    // A move that another screen began would carry it off again.
    tween::Stop(*mCurrentShowWeapon);
    mCurrentShowWeapon->SetLocalPose(position, engine::FromEuler(angle), Vec3(scale));
    mCurrentShowWeapon->SetActive(true);
    UpdateWeaponPartTransfrom();
}

void UIShowWeaponModel::UpdateWeaponPartTransfrom() {
    const auto anchor = [this](std::string_view name, std::string_view reportedAs) {
        if (SceneObject* found = mCurrentShowWeapon->Find(name)) return found;
        Log::Warning("Weapon {} Position null!!!!", reportedAs);
        // Falling back to the model itself keeps the anchors usable; a part then sits at the
        // model's origin.
        return mCurrentShowWeapon.Get();
    };
    muzzle_.anchor = anchor("muzzleParent", "muzzle");
    sight_.anchor = anchor("sightParent", "sight");
    magazine_.anchor = anchor("magazineParent", "magazine");
    BarrelParentTransform = anchor("barrelParent", "muzzle");
    GunStockParentTransform = anchor("gunStockParent", "magazine");
}

void UIShowWeaponModel::SetWeaponActive(bool isActive) {
    if (mCurrentShowWeapon) mCurrentShowWeapon->SetActive(isActive);
}

void UIShowWeaponModel::DestroyWeapon() {
    // The parts let go first, while the model that holds their anchors still exists.
    for (VisiblePart* part : {&muzzle_, &magazine_, &sight_}) part->Forget();
    if (mCurrentShowWeapon) mCurrentShowWeapon->Destroy();
    mCurrentShowWeapon = nullptr;
    mWeaponTableData = nullptr;
}

std::string UIShowWeaponModel::CurrentShowWeaponName() const {
    return mWeaponTableData ? mWeaponTableData->BaseData().tableName : "";
}

void UIShowWeaponModel::UpdatePart(std::string_view name, bool isPlay) {
    UpdatePart(OwnedGear::GetWeaponState(name), isPlay);
}

void UIShowWeaponModel::UpdatePart(std::int64_t state, bool isPlay) {
    // A model never exists without its table, since `Build` sets the table first and
    // `DestroyWeapon` clears both, so this one check covers the dereference below.
    if (!mCurrentShowWeapon) return;
    for (VisiblePart* part : {&muzzle_, &magazine_, &sight_}) {
        part->Fit(*mCurrentShowWeapon, *mWeaponTableData, {state}, isPlay);
    }
}

SceneObject* UIShowWeaponModel::FocusOf(int type) const {
    using enum WeaponData::WeaponDataType;
    if (!mCurrentShowWeapon) return nullptr;
    switch (type) {
        case WeaponData::KindOf(DamageUpgrade):
        case WeaponData::KindOf(CapacityUpgrade): return magazine_.anchor.Get();
        case WeaponData::KindOf(StabilityUpgrade): return GunStockParentTransform.Get();
        case WeaponData::KindOf(ZoomUpgrade): return sight_.anchor.Get();
        case WeaponData::KindOf(QualityUpgrade): return BarrelParentTransform.Get();
        default: return nullptr;
    }
}

Vec3 UIShowWeaponModel::GetWeaponBodyPosition(int type) const {
    const SceneObject* focus = FocusOf(type);
    return focus ? focus->Position() : weaponPosition;
}

void UIShowWeaponModel::MoveWeaponPartPosition(int type) {
    // `currentAdjust` is the way from the framed eye to the plain one, so subtracting it returns
    // to the framed eye if that framing used the same position and direction.
    Vec3 eye = weaponPosition + weaponLookDir - currentAdjust;
    if (const SceneObject* focus = FocusOf(type)) {
        eye += focus->Position() - mCurrentShowWeapon->Position();
    }
    // Looking at a part keeps the whole model in its frame, nearer that part's side.
    if (fit_) eye = fit_->Nearest(eye);
    MoveCamera(eye, kFocusSeconds);
}

void UIShowWeaponModel::StopCameraTween() {
    if (const Camera* camera = Camera::Main()) tween::Stop(camera->Object());
}

std::vector<engine::Bounds> UIShowWeaponModel::DrawnBoxes(const std::vector<Vec3>& poses) {
    SceneObject& model = *mCurrentShowWeapon;
    if (poses.empty()) return {DrawnBounds(model)};

    // The model is really turned to be measured, so its own rotation has to be put back before
    // anyone sees it.
    const Quat standing = model.LocalRotation();
    std::vector<engine::Bounds> boxes;
    for (const Vec3& pose : poses) {
        model.SetLocalEulerAngles(pose);
        boxes.push_back(DrawnBounds(model));
    }
    model.SetLocalRotation(standing);
    return boxes;
}

void UIShowWeaponModel::AdjustCameraPosition(const Vec3& direction, const Vec3& position,
                                             const SceneObject* onStage,
                                             const std::vector<Vec3>& poses) {
    Vec3 eye = position + direction;
    if (mCurrentShowWeapon && mCurrentShowWeapon->GetComponent<engine::Collider>()) {
        // Moves along the line of sight: the usual direction is about 1.28 long, so a closeness of
        // 0.5 leaves 0.78, and a negative one moves the camera away.
        eye -= Closeness(GetWeaponLen(*mCurrentShowWeapon)) * engine::Normalized(direction);

        const std::optional<Rect> place = onStage ? PlaceOnScreen(*onStage) : std::nullopt;
        if (const Camera* camera = Camera::Main(); camera && place) {
            fit_ = Fit::Of(DrawnBoxes(poses), *place, *camera, eye);
            // With a place on screen the fit decides, and the eye above only limits how near it
            // may come. Without one, the closeness alone does.
            eye = fit_->Middle();
        } else {
            fit_.reset();
        }
        currentAdjust = position + direction - eye;
    }
    MoveCamera(eye, kFramingSeconds);
}

void UIShowWeaponModel::MoveModel(const Vec3& position, const Vec3& angles,
                                  const Vec3& lookDirection, const SceneObject* onStage,
                                  const std::vector<Vec3>& poses) {
    if (!mCurrentShowWeapon) return;
    SceneObject& model = *mCurrentShowWeapon;

    // It is measured as it will stand, however the player has turned it.
    const Vec3 from = model.LocalPosition();
    const Quat turned = model.LocalRotation();
    model.SetLocalPose(position, engine::FromEuler(angles), model.LocalScale());
    AdjustCameraPosition(lookDirection, position, onStage, poses);
    // Put back within the same call, so the measuring pose is not drawn and the tweens start from
    // where the player left the model.
    model.SetLocalPose(from, turned, model.LocalScale());

    tween::MoveTo(model, position, kFramingSeconds, kEasing);
    tween::RotateTo(model, angles, kFramingSeconds, kEasing);
}

void UIShowWeaponModel::SetSmooth(LookWeaponState state) {
    currentState = state;
    // A press begun in the former state must not end as a tap in the new one.
    tap_.reset();
}

void UIShowWeaponModel::InitSmoothFinger(const Vec3& pos, const Vec3& angels) {
    currentState = LookWeaponState::SHOW_STATE;
    orbit_ = ModelOrbit(angels);
    // Measured over all the poses that `Reach` returns, so the camera need not move as the model
    // turns through them.
    MoveModel(pos, angels, showWeaponLookDir, lookStage.Get(), ModelOrbit::Reach(angels));
}

void UIShowWeaponModel::StopSmooth(const Vec3& pos, const Vec3& angels) {
    currentState = LookWeaponState::WAIT_STATE;
    MoveModel(pos, angels, weaponLookDir, stage.Get(), {});
}

// Drops the callbacks and widgets of the screen that used the preview. The model itself stays
// until `DestroyWeapon` or another table.
void UIShowWeaponModel::Release() {
    OnSmoothStart = nullptr;
    OnSmoothEnd = nullptr;
    stage = nullptr;
    lookStage = nullptr;
    StopCameraTween();
}

void UIShowWeaponModel::OnFrame() {
    if (currentState == LookWeaponState::NONE || !mCurrentShowWeapon) return;

    const bool isInspecting = currentState == LookWeaponState::SHOW_STATE;
    if (isInspecting) orbit_.Turn(*mCurrentShowWeapon, smoothOrbitSpeed);
    Click3DEvent(isInspecting);
}

void UIShowWeaponModel::Click3DEvent(bool isReturn) {
    const engine::Input& input = engine::Input::Get();
    for (const engine::Touch& touch : input.Touches()) {
        // One finger is followed at a time, and only if it went down on the model and the
        // interface does not hold it.
        if (!tap_ && touch.phase == engine::Touch::Phase::Began &&
            !engine::ui::TouchRouter::Get().HoldsFinger(touch.id) && HitsModel(touch.position)) {
            tap_ = touch;
        }
    }
    if (!tap_) return;

    const engine::Touch* touch = input.FindTouch(tap_->id);
    if (touch && !touch->IsOver()) return;
    // Forgets the press before any of the checks below can return, so a failed tap does not block
    // the next.
    const Vec2 start = std::exchange(tap_, std::nullopt)->position;
    if (!touch || !HitsModel(touch->position)) return;

    // During an inspection a longer way is a drag, which has turned the model.
    if (isReturn && glm::distance(start, touch->position) >= kLongestTapPixels) return;
    // The callback is copied before the call, so it may replace or clear the members, as `Release`
    // does, while it runs.
    if (const auto callback = isReturn ? OnSmoothEnd : OnSmoothStart) callback();
}

}  // namespace kestrova
