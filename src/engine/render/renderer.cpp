/*
 * Manages a renderer's material slots and tells shared materials from private copies. `copies_`
 * remembers the private ones through weak pointers, so it keeps none of them alive.
 */
#include "engine/render/renderer.h"

namespace engine {

void Renderer::Describe(Description<Renderer>& type) {
    // A clone copies the fields in this order, so the whole list has the last word.
    type.Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Field("materials", &Renderer::materials)
        .Field("order", &Renderer::order)
        .Field("lightmap", &Renderer::lightmap)
        .Field("lightmapTiling", &Renderer::lightmapTiling)
        .Field("range", &Renderer::range)
        .Field("rangeCenter", &Renderer::rangeCenter);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

const Renderer::Materials& Renderer::OwnMaterials() {
    // Copies that were since replaced and freed are forgotten, which keeps the list from growing.
    std::erase_if(copies_, [](const auto& copy) { return copy.expired(); });
    for (std::shared_ptr<Material>& material : materials) {
        const auto isIt = [&](const auto& copy) { return copy.lock() == material; };
        // Goes slot by slot, so two slots that share one material end up with two separate copies.
        // Empty slots stay empty.
        if (!material || std::ranges::any_of(copies_, isIt)) continue;
        material = std::make_shared<Material>(*material);
        copies_.push_back(material);
    }
    return materials;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    OwnMaterials();
    return SharedMaterial();
}

void Renderer::SetOwnMaterials(Materials own) {
    materials = std::move(own);
    // Without this, the next `OwnMaterials` would copy these materials again, and changes made
    // through the caller's pointers would no longer show here.
    copies_.assign(materials.begin(), materials.end());
}

}  // namespace engine
