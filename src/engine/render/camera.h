#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/roster.h"

namespace engine {

/// Draws what lies ahead of its object, over the whole of the screen or of its `target`.
///
/// Screen points are in pixels and viewport points run 0..1, both from the bottom left. Their z is
/// the distance ahead of the camera. The object's scale does not matter.
class Camera final : public Component, public Roster<Camera> {
public:
    /// `Sky` shows `background` where there is no sky. The last two draw over earlier cameras.
    enum class Clear { Sky, Color, Depth, Nothing };

    static void Describe(Description<Camera>& type);

    /// The live camera whose object is tagged "MainCamera"; null without one.
    static Camera* Main();

    /// Of the target, or of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;

    /// How tall in the world one of the target's pixels is at a distance ahead.
    float PixelHeightAt(float distance) const { return 2 * HalfSizeAt(distance).y / PixelSize().y; }

    Mat4 WorldToView() const;
    Mat4 Projection() const;
    Mat4 WorldToClip() const { return Projection() * WorldToView(); }

    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& world) const;
    Vec3 ScreenToWorld(const Vec3& point) const;

    /// Both start on the near plane.
    Ray ViewportRay(const Vec2& point) const;
    Ray ScreenRay(const Vec2& point) const { return ViewportRay(point / PixelSize()); }

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;

    /// Half the height of an orthographic view.
    float orthographicSize = 5;

    /// Only an orthographic camera's may be zero or less.
    float nearPlane = 0.3f;
    float farPlane = 1000;

    /// Width over height; 0 follows the target.
    float fixedAspect = 0;

    /// Lower depths are drawn first.
    float depth = 0;
    Clear clear = Clear::Sky;
    Color background = kBlack;
    LayerMask cullingMask = LayerMask::All();

    /// For each layer, the distance in any direction beyond which it is not drawn; 0 for no limit.
    std::array<float, kLayerCount> cullDistances{};

    /// Null for the screen.
    std::shared_ptr<RenderTexture> target;

    /// When set, everything is drawn with this shader, and no projector is. With a tag, a material
    /// gets only the passes that give the tag the same value as its own shader does.
    std::shared_ptr<Shader> replacementShader;
    std::string replacementTag;

    /// Lets this camera's image effects read the depth, as the global texture "_CameraDepth".
    bool keepsDepth = false;

private:
    /// Half the width and height of the view at a distance ahead.
    Vec2 HalfSizeAt(float distance) const;
};

/// Gives the camera on its object a sky in place of the scene's, while it is enabled.
class Skybox final : public Component {
public:
    static void Describe(Description<Skybox>& type) { type.Field("material", &Skybox::material); }

    std::shared_ptr<Material> material;
};

/// From the world to the space of something that looks along the object's z, ignoring its scale.
Mat4 ViewFrom(const SceneObject& object);

}  // namespace engine
