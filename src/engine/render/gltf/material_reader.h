#pragma once

#include <map>
#include <memory>

#include "engine/render/gltf/document.h"
#include "engine/render/material.h"

namespace engine::gltf {

/// Makes each of a model's materials and textures once, when it is first asked for.
class MaterialReader {
public:
    /// `document` must outlive this.
    explicit MaterialReader(const Document& document) : document_(document) {}

    /// -1 gives a plain white one.
    std::shared_ptr<Material> Get(int index);

private:
    std::shared_ptr<Material> Read(const tinygltf::Material& source);
    std::shared_ptr<Texture> GetTexture(int index);

    const Document& document_;
    std::map<int, std::shared_ptr<Material>> materials_;
    std::map<int, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine::gltf
