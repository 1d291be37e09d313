#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// The light and air that a whole scene shares. The one in force is `Graphics::environment`, which
/// goes back to these defaults whenever a scene replaces another.
struct Environment {
    static void Describe(Description<Environment>& type);

    /// The light from above. From below it is tinted by `groundTint`.
    Color ambient{0.5f, 0.5f, 0.5f, 1};
    Color groundTint = kWhite;

    /// Fog hides 1 - exp(-density x distance) of a surface.
    bool fog = false;
    float fogDensity = 0.0014f;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};

    /// The fog's colour towards the sun; its alpha is how far it takes over there.
    Color fogSunColor = kClear;

    /// For cameras that have no `Skybox`. May be null.
    std::shared_ptr<Material> sky;

    /// While false, renderers do without their lightmaps and are lit like any other.
    bool lightmaps = true;
};

/// Puts its values in force when it wakes. In a scene it goes before whatever adjusts them.
class SceneEnvironment final : public Component, public Environment {
public:
    static void Describe(Description<SceneEnvironment>& type) { type.Inherit<Environment>(); }

    void OnWake() override;
};

/// Sets global shader values whenever it is enabled.
class ShaderGlobals final : public Component {
public:
    static void Describe(Description<ShaderGlobals>& type) {
        type.Field("values", &ShaderGlobals::values);
    }

    void OnEnable() override { Shader::Globals().Merge(values); }

    Properties values;
};

}  // namespace engine
