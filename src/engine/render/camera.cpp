/*
 * Turns a camera's fields and its object's place into matrices, and converts points and rays
 * between the world, the viewport and the screen. The projection and the conversions take the size
 * of the view from HalfSizeAt, so they agree on aspect, field of view and orthographic size.
 * Nothing is cached: a changed field counts from the next call on.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"

namespace engine {
namespace {

// In degrees. At 0 the view would have no size to divide by, and towards 180 the tangent of half
// the angle grows without limit.
constexpr float kNarrowestView = 0.01f;
constexpr float kWidestView = 179;

}  // namespace

void Camera::Describe(Description<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("fixedAspect", &Camera::fixedAspect)
        .Field("depth", &Camera::depth)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("cullDistances", &Camera::cullDistances)
        .Field("replacementShader", &Camera::replacementShader)
        .Field("replacementTag", &Camera::replacementTag)
        .Field("keepsDepth", &Camera::keepsDepth);
}

Camera* Camera::Main() {
    for (Camera* camera : Live()) {
        if (camera->Object().tag == "MainCamera") return camera;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Screen::Get().Size();
}

float Camera::Aspect() const {
    return fixedAspect > 0 ? fixedAspect : PixelSize().x / PixelSize().y;
}

Vec2 Camera::HalfSizeAt(float distance) const {
    const float angle = std::clamp(fieldOfView, kNarrowestView, kWidestView) * kDegreesToRadians;
    // At 60 degrees and a distance of 10 the half height is tan(30) * 10, about 5.77; an
    // orthographic view ignores the distance.
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : std::tan(angle / 2) * distance);
}

Mat4 Camera::WorldToView() const {
    return ViewFrom(Object());
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfSizeAt(nearPlane);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);

    // Only the depth terms are kept from this square view; the two scales are then set from the
    // real one.
    Mat4 projection = glm::perspectiveLH_NO(kPi / 2, 1.0f, nearPlane, farPlane);
    projection[0][0] = nearPlane / half.x;
    projection[1][1] = nearPlane / half.y;
    return projection;
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
    const Vec3 seen = Object().DirectionToLocal(world - Object().Position());

    // A point level with the eye has no place in the picture.
    const Vec2 half = HalfSizeAt(seen.z);
    if (half.y == 0) return {0, 0, seen.z};
    // Behind a perspective eye the half size is negative, which mirrors x and y; the negative z
    // tells such points apart.
    return {Vec2(seen) / half / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return Object().Position() + Object().DirectionToWorld(seen);
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    return WorldToViewport(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportRay(const Vec2& point) const {
    // Taken in the camera's own space, the direction stays exact far from the origin.
    const Vec2 slope = orthographic ? Vec2(0) : (point * 2.0f - 1.0f) * HalfSizeAt(1);
    return {ViewportToWorld({point, nearPlane}),
            Object().DirectionToWorld(glm::normalize(Vec3(slope, 1)))};
}

Mat4 ViewFrom(const SceneObject& object) {
    // Works from right to left: the object is moved to the origin, then its turn is undone, for
    // which the conjugate of a unit quaternion is enough.
    return glm::translate(glm::mat4_cast(glm::conjugate(object.Rotation())), -object.Position());
}

}  // namespace engine
