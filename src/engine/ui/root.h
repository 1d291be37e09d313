#pragma once

#include "engine/ui/layout.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// The layer of the interface. The world's cameras should leave it out, for the particles in it.
inline constexpr int kLayer = 5;

/// The top of an interface. It scales its object so that the screen is `height` units high, with
/// the origin in the middle and y up; in the world the screen is then two units high.
///
/// On waking it moves its tree to `kLayer` and adds the camera and the canvas that draw it.
class Root final : public Arranger {
public:
    static void Describe(Description<Root>& type);

    /// The running root that was enabled first; null without one.
    static Root* First();

    /// The screen, in units.
    Rect Frame() const;
    float PixelsPerUnit() const;

    /// Screen points are pixels from the bottom left.
    Vec3 ScreenToWorld(const Vec2& pixel) const;
    Mat4 WorldToScreen() const;
    Mat4 LocalToScreen(const SceneObject& object) const {
        return WorldToScreen() * object.LocalToWorld();
    }

    /// Null until the root has woken.
    Camera* GetCamera() const;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Arrange() override;

    float height = 480;

    /// Only objects on these layers take touches, so an empty mask blocks all input.
    LayerMask eventMask = LayerMask::All();
};

}  // namespace engine::ui
