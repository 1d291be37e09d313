#pragma once

#include "engine/core/color.h"
#include "engine/render/roster.h"

namespace engine {

/// Lights the renderers on the layers of `cullingMask`. It casts no shadows.
class Light final : public Component, public Roster<Light> {
public:
    /// A directional light shines along its object's z.
    enum class Kind { Directional, Point };

    static void Describe(Description<Light>& type) {
        type.Field("kind", &Light::kind)
            .Field("color", &Light::color)
            .Field("intensity", &Light::intensity)
            .Field("range", &Light::range)
            .Field("cullingMask", &Light::cullingMask);
    }

    Kind kind = Kind::Directional;
    Color color = kWhite;
    float intensity = 1;

    /// Where a point light has faded to nothing.
    float range = 10;
    LayerMask cullingMask = LayerMask::All();
};

}  // namespace engine
