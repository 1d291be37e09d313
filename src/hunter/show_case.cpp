#include "hunter/show_case.h"

#include "animals/animal.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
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

/// What the night's show-case keeps of the lights, and the cooler tint it gives them.
constexpr float kNightLight = 0.5f;
constexpr float kNightAmbient = 0.75f;
constexpr engine::Color kNightTint{0.85f, 0.92f, 1.05f, 1};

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

ShowCaseNight::ShowCaseNight() {
    if (!IsNight()) return;
    for (engine::Light* light : engine::Light::Live()) {
        lights_.push_back({light, light->color, light->intensity});
        light->color = light->color * kNightTint;
        light->intensity *= kNightLight;
    }
    engine::Color& ambient = engine::Graphics::Get().environment.ambient;
    ambient_ = ambient;
    const engine::Color dim = kNightTint * kNightAmbient;
    ambient = ambient * engine::Color{dim.r, dim.g, dim.b, 1};
}

ShowCaseNight::~ShowCaseNight() {
    // Once the scene has gone, so have its lights, and the air is another scene's.
    if (lights_.empty() || !lights_.front().light) return;
    for (const Kept& kept : lights_) {
        if (!kept.light) continue;
        kept.light->color = kept.color;
        kept.light->intensity = kept.intensity;
    }
    if (ambient_) engine::Graphics::Get().environment.ambient = *ambient_;
}

bool ShowCaseNight::IsNight() {
    return engine::Shader::Globals().GetFloat("_Night") > 0;
}

}  // namespace kestrova
