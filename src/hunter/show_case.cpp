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

/// Metres above the model's box that a raised head may take in an idle.
constexpr float kHeadroom = 0.15f;

/// What the animal keeps clear of the band's edges and the picture's sides, as a share of the
/// picture.
constexpr float kBandMargin = 0.03f;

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

ShowCaseSwing::ShowCaseSwing(const ShowCase& marker, const Animal& animal,
                             const engine::Camera& lens, ShowCaseBand band)
    : mlookPosition(animal.Position() + engine::kUp * kLookHeight * animal.ColliderHeight),
      rotationStartTime(kSweepTime / 2) {
    const SceneObject* cameraPoint = marker.cameraPointTransform;
    const Vec3 side = cameraPoint ? cameraPoint->Position() - marker.Object().Position()
                                  : marker.Object().Forward();
    mLookYaw = MathUtil::Heading(side);

    const float reach = std::hypot(kStandOff * animal.Radius, kLookHeight * animal.ColliderHeight);
    mLookOffset = {0, kEyeHeight * animal.ColliderHeight, reach};

    engine::Bounds model;
    for (const auto* skin : animal.Object().GetComponentsInChildren<engine::Renderer>()) {
        model.Add(skin->WorldBounds());
    }
    if (model.IsEmpty()) return;
    model.max.y += kHeadroom;

    // The camera keeps its bearing and its slope down, and stands where the model's box, seen
    // from every point of the swing, fits the band. That is the same as seeing from the middle
    // of the swing the box turned the other way about the animal's upright.
    const Vec3 back = engine::AxisAngle(engine::kUp, mLookYaw) * glm::normalize(mLookOffset);
    const Vec3 ahead = -back;
    const Vec3 up = glm::normalize(engine::kUp - ahead * ahead.y);
    const Vec3 across = glm::cross(up, ahead);

    const float slope = std::tan(lens.fieldOfView * engine::kDegreesToRadians / 2);
    const float top = (2 * (band.top - kBandMargin) - 1) * slope;
    const float bottom = (2 * (band.bottom + kBandMargin) - 1) * slope;
    const float sides = (1 - 2 * kBandMargin) * slope * lens.Aspect();

    // With the camera at pivot - distance * ahead + lift * up, a point at (x, y, z) in the
    // camera's axes from the pivot is seen at (x, y - lift, z + distance).
    float distance = glm::length(mLookOffset);
    float highest = -std::numeric_limits<float>::infinity();
    float lowest = std::numeric_limits<float>::infinity();
    for (const float turn : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        const Quat swing = engine::AxisAngle(engine::kUp, turn * kSwingAngle);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::bvec3 isFar(corner & 1, corner & 2, corner & 4);
            const Vec3 point = swing * (glm::mix(model.min, model.max, isFar) - mlookPosition);
            const Vec3 seen(glm::dot(point, across), glm::dot(point, up), glm::dot(point, ahead));
            highest = std::max(highest, seen.y - top * seen.z);
            lowest = std::min(lowest, seen.y - bottom * seen.z);
            distance = std::max(distance, std::abs(seen.x) / sides - seen.z);
        }
    }
    if (top > bottom) distance = std::max(distance, (highest - lowest) / (top - bottom));

    // Of the heights that fit, the middle one, with as much room above the animal as below.
    const float lift = (highest - top * distance + lowest - bottom * distance) / 2;
    const Vec3 eye = mlookPosition - distance * ahead + lift * up;

    // The swing turns about the animal's upright, where the camera's line of sight meets it.
    const float along = distance + lift * ahead.y;
    mlookPosition.y = (eye + along * ahead).y;
    mLookOffset = glm::normalize(mLookOffset) * along;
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
