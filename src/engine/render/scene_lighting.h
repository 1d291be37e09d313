#pragma once

#include <vector>

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace engine {

/// Turns the lights and the environment into the values that shaders read, for one frame.
class SceneLighting {
public:
    /// Sets the ambient light and the fog in `values`, which must outlive this.
    SceneLighting(const Environment& environment, Properties& values);

    /// Sets the lightmap and the lights that matter most to a renderer with these bounds.
    void Choose(const Renderer& renderer, const Bounds& bounds);

private:
    Properties& values_;
    bool usesLightmaps_;

    /// Directional ones first, each kind from the brightest down.
    std::vector<Light*> lights_;
};

}  // namespace engine
