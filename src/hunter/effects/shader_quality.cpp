/*
 * Swaps shaders, or limits their detail, by comparing the device tier with a level. The choices
 * are made as the components wake or start, and those that swap go through UseShader, which picks
 * the material to change and leaves it as it is when the new shader cannot be found. ShaderLodSet
 * instead writes to the shader that a material already has.
 */
#include "hunter/effects/shader_quality.h"

#include "engine/core/system.h"
#include "engine/render/renderer.h"

namespace kestrova {
namespace {

using engine::Renderer;

constexpr int kLowestDetail = 201;
constexpr int kUsualDetail = 301;

/// Leaves a shader alone whose name contains `unlessLike`.
void UseShader(Renderer* renderer, std::string_view name, std::string_view unlessLike = {}) {
    if (!renderer) return;
    const bool keepsSharedIntact = engine::System::Get().Info().isDevelopmentBuild;
    // A change to the shared material shows on every renderer that uses it, not just this one.
    const auto material = keepsSharedIntact ? renderer->OwnMaterial() : renderer->SharedMaterial();
    if (!material) return;
    if (!unlessLike.empty() && engine::Contains(material->ShaderName(), unlessLike)) return;
    if (auto shader = engine::Shader::Find(name)) material->shader = std::move(shader);
}

}  // namespace

void ChangeShader::Describe(Description<ChangeShader>& type) {
    type.Field("NeedLevel", &ChangeShader::NeedLevel)
        .Field("TheChangeType", &ChangeShader::TheChangeType);
}

void ChangeShader::OnWake() {
    auto* renderer = Object().GetComponent<Renderer>();
    const bool isTooWeak = DeviceTier() < NeedLevel;
    if (TheChangeType == ChangeType::Animal) {
        if (!isTooWeak) return UseShader(renderer, "Custom/ThermalOrgan");
        // Switching it off first hides it even if the destruction takes effect later.
        Object().SetActive(false);
        Object().Destroy();
    } else if (isTooWeak) {
        UseShader(renderer, "Mobile/MyDiffuse", "MyDiffuse");
    } else if (DeviceTier() != PerformanceLevel::Low) {
        // With `NeedLevel` at low, a device below low gets the diffuse shader, a low one keeps
        // what it has, and higher ones get this. Shaders already under `Scenery/` stay.
        UseShader(renderer, "Scenery/Ground", "Scenery/");
    }
}

void ChangeWeaponShader::OnStart() {
    if (DeviceTier() < PerformanceLevel::Medium) return;
    for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>()) {
        UseShader(renderer, "Specular");
    }
}

void TreeshaderControl::Describe(Description<TreeshaderControl>& type) {
    type.Field("NeedLevel", &TreeshaderControl::NeedLevel);
}

void TreeshaderControl::OnWake() {
    // The level itself still blends: with `NeedLevel` at low, cutting out starts at medium.
    UseShader(Object().GetComponent<Renderer>(),
              DeviceTier() > NeedLevel ? "Transparent/Cutout/Diffuse" : "Transparent/Diffuse");
}

void ShaderLodSet::Describe(Description<ShaderLodSet>& type) {
    type.Field("shareMaterials", &ShaderLodSet::shareMaterials);
}

void ShaderLodSet::OnWake() {
    const auto* renderer = Object().GetComponent<Renderer>();
    if (!shareMaterials && renderer) shareMaterials = renderer->SharedMaterial();
    if (shareMaterials && shareMaterials->shader) {
        // The limit belongs to the shader, so other materials that use the same one are limited
        // too.
        shareMaterials->shader->maximumDetail = IsLowestTier() ? kLowestDetail : kUsualDetail;
    }
}

}  // namespace kestrova
