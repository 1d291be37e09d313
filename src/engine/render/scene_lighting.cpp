/*
 * Gathers the live lights once, then picks up to four of them for each renderer and writes them as
 * shader values. The constructor sets what holds for the whole frame, and `Choose` overwrites the
 * rest, so a renderer's values must be used before the next call.
 */
#include "engine/render/scene_lighting.h"

#include "engine/render/view_culler.h"

namespace engine {
namespace {

// Each light takes one column of a `Mat4`, which has four.
constexpr int kMostLights = 4;

const PropertyName kLightCount = "uLightCount";
const PropertyName kLightVector = "uLightVector";
const PropertyName kLightColor = "uLightColor";
const PropertyName kLightmap = "uLightmap";
const PropertyName kLightmapTiling = "uLightmapTiling";

/// Squaring is near enough to a display's curve, and cheap for shaders to undo.
Vec3 Linear(const Color& color) {
    return color.Rgb() * color.Rgb();
}

}  // namespace

SceneLighting::SceneLighting(const Environment& environment, Properties& values)
    : values_(values), usesLightmaps_(environment.lightmaps), lights_(Light::Live()) {
    std::erase_if(lights_, [](const Light* light) { return light->intensity <= 0; });
    // The negated intensity puts bright lights first within a kind. Equal ones keep the order of
    // `Light::Live`, so the choice does not flicker between frames.
    std::ranges::stable_sort(
        lights_, {}, [](const Light* light) { return std::pair(light->kind, -light->intensity); });

    const Color& ambient = environment.ambient;
    values.SetVector("uAmbientSky", Vec4(Linear(ambient), 0));
    // The tint is applied before squaring: 0.8 tinted by 0.5 gives 0.4 and then 0.16, not 0.32.
    values.SetVector("uAmbientGround", Vec4(Linear(ambient * environment.groundTint), 0));
    // The alpha carries the density, and 0 stands for no fog.
    values.SetColor("uFog",
                    environment.fogColor.WithAlpha(environment.fog ? environment.fogDensity : 0));
    values.SetColor("uFogSun", environment.fogSunColor);
}

void SceneLighting::Choose(const Renderer& renderer, const Bounds& bounds) {
    Mat4 vectors(0);
    Mat4 colors(0);
    int count = 0;
    for (const Light* light : lights_) {
        if (count == kMostLights) break;
        if (!light->cullingMask.Has(renderer.Object().Layer())) continue;

        const SceneObject& object = light->Object();
        const bool isPoint = light->kind == Light::Kind::Point;
        if (isPoint && Distance(object.Position(), bounds) >= light->range) continue;
        // The fourth component tells the kinds apart: 1 with a position, 0 with the direction
        // towards the light.
        vectors[count] = isPoint ? Vec4(object.Position(), 1) : Vec4(-object.Forward(), 0);
        // For a point light the fourth component is the inverse square of its range, such as 0.01
        // for a range of 10. A directional light has 0.
        colors[count] = Vec4(Linear(light->color) * light->intensity,
                             isPoint ? 1 / (light->range * light->range) : 0);
        ++count;
    }
    values_.SetFloat(kLightCount, static_cast<float>(count));
    values_.SetMatrix(kLightVector, vectors);
    values_.SetMatrix(kLightColor, colors);
    // A null removes the lightmap that the previous renderer may have left in the shared values.
    values_.SetTexture(kLightmap, usesLightmaps_ ? renderer.lightmap : nullptr);
    values_.SetVector(kLightmapTiling, renderer.lightmapTiling);
}

}  // namespace engine
