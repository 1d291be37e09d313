/*
 * Ties an interface to the screen: the scale of the root's object makes `height` units span two
 * world units, and the screen conversions rest on that same ratio. Waking sets the layer, the
 * canvas, the scale and an orthographic camera, while enabling and disabling maintain the
 * toolkit's list of roots, from which `First` takes the front.
 */
#include "engine/ui/root.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/side.h"
#include "engine/ui/toolkit.h"

namespace engine::ui {
namespace {

constexpr float kCameraDepth = 100;

/// How far before and behind the root things are drawn, in the world.
constexpr float kCameraReach = 10;

}  // namespace

void Root::Describe(Description<Root>& type) {
    type.Field("height", &Root::height).Field("eventMask", &Root::eventMask);
}

Root* Root::First() {
    const std::vector<Root*>& roots = Toolkit::Get().Roots();
    return roots.empty() ? nullptr : roots.front();
}

Rect Root::Frame() const {
    return RectAt(Vec2(0), Side::Center, Vec2(Screen::Get().Aspect(), 1) * height);
}

float Root::PixelsPerUnit() const {
    return Screen::Get().Size().y / height;
}

Vec3 Root::ScreenToWorld(const Vec2& pixel) const {
    // Half the screen's height counts as one world unit. On an 800 by 600 screen, pixel (800, 300)
    // lies (400, 0) from the middle, so it lands 400 / 300, about 1.33, to the right of the root.
    const Vec2 middle = Screen::Get().Size() / 2.0f;
    return Object().Position() + Vec3((pixel - middle) / middle.y, 0);
}

Mat4 Root::WorldToScreen() const {
    const Vec2 middle = Screen::Get().Size() / 2.0f;
    return Compose(Vec3(middle, 0) - Object().Position() * middle.y, Quat(), Vec3(middle.y));
}

Camera* Root::GetCamera() const {
    return Object().GetComponent<Camera>();
}

void Root::OnWake() {
    Object().SetLayerWithChildren(kLayer);
    Object().GetOrAddComponent<Canvas>();
    Arrange();

    Camera& camera = Object().GetOrAddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.nearPlane = -kCameraReach;
    camera.farPlane = kCameraReach;
    camera.depth = kCameraDepth;
    camera.clear = Camera::Clear::Depth;
    camera.cullingMask = {kLayer};
}

void Root::OnEnable() {
    Toolkit::Get().roots_.push_back(this);
}

void Root::OnDisable() {
    std::erase(Toolkit::Get().roots_, this);
}

void Root::Arrange() {
    // Raised to at least 1 before the division, so a zero or negative height cannot give an
    // infinite or mirrored scale.
    height = std::max(height, 1.0f);
    const Vec3 scale(2 / height);
    if (scale != Object().LocalScale()) Object().SetLocalScale(scale);
}

}  // namespace engine::ui
