/*
 * Describes the scene's shared light, fog and sky by field name, and puts a waking component's
 * values in force.
 */
#include "engine/render/environment.h"

#include "engine/render/graphics.h"

namespace engine {

void Environment::Describe(Description<Environment>& type) {
    type.Field("ambient", &Environment::ambient)
        .Field("groundTint", &Environment::groundTint)
        .Field("fog", &Environment::fog)
        .Field("fogDensity", &Environment::fogDensity)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogSunColor", &Environment::fogSunColor)
        .Field("sky", &Environment::sky)
        .Field("lightmaps", &Environment::lightmaps);
}

void SceneEnvironment::OnWake() {
    // The cast picks out the Environment part, so nothing of the component itself is assigned.
    Graphics::Get().environment = static_cast<const Environment&>(*this);
}

}  // namespace engine
