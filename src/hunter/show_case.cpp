#include "hunter/show_case.h"

#include "animals/animal.h"
#include "engine/render/renderer.h"
#include "framework/core/math_util.h"

namespace kestrova {
namespace {

/// Degrees to either side, and seconds from one side to the other.
constexpr float kSwingAngle = 10;
constexpr float kSweepTime = 12;

/// The camera's stand-off in the animal's radii; then what it looks at, and its own height above
/// that, in the animal's half heights. Far enough back that a head raised or lowered in an idle
/// stays in the picture.
constexpr float kStandOff = 2.6f;
constexpr float kLookHeight = 0.62f;
constexpr float kEyeHeight = 1.8f;

/// Metres.
constexpr float kHeadroom = 0.15f;

}  // namespace

void ShowCase::Describe(Description<ShowCase>& type) {
    type.Field("cameraPointTransform", &ShowCase::cameraPointTransform);
}

void ShowCase::OnWake() {
    SingletonVelmor::OnWake();
    if (!cameraPointTransform && Object().ChildCount() > 0)
        cameraPointTransform = Object().Child(0);
    for (auto* renderer : Object().GetComponentsInChildren<engine::Renderer>()) {
        renderer->SetEnabled(false);
    }
}

ShowCaseSwing::ShowCaseSwing(const ShowCase& marker, const Animal& animal)
    : mlookPosition(animal.Position() + engine::kUp * kLookHeight * animal.ColliderHeight),
      rotationStartTime(kSweepTime / 2) {
    const SceneObject* cameraPoint = marker.cameraPointTransform;
    const Vec3 side = cameraPoint ? cameraPoint->Position() - marker.Object().Position()
                                  : marker.Object().Forward();
    mLookYaw = MathUtil::Heading(side);

    const float reach = std::hypot(kStandOff * animal.Radius, kLookHeight * animal.ColliderHeight);
    mLookOffset = {0, kEyeHeight * animal.ColliderHeight, reach};

    // The top of the picture is about level with the eye, so rise until the antlers are in it.
    engine::Bounds model;
    for (const auto* skin : animal.Object().GetComponentsInChildren<engine::Renderer>()) {
        model.Add(skin->WorldBounds());
    }
    mlookPosition.y = std::max(mlookPosition.y, model.max.y + kHeadroom - mLookOffset.y);
}

void ShowCaseSwing::Update(SceneObject& camera, float seconds) {
    rotationStartTime = std::clamp(rotationStartTime + seconds * directionFlag, 0.0f, kSweepTime);
    if (rotationStartTime == kSweepTime) directionFlag = -1;
    if (rotationStartTime == 0) directionFlag = 1;

    const float yaw =
        mLookYaw + MathUtil::SmoothLerp(-kSwingAngle, kSwingAngle, rotationStartTime / kSweepTime);
    camera.SetPosition(mlookPosition + engine::AxisAngle(engine::kUp, yaw) * mLookOffset);
    camera.LookAt(mlookPosition);
}

}  // namespace kestrova
