#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/template.h"

/// Loaders of ".glb" files; see docs/rendering.md. Both throw a `DataError` that names the file.
namespace engine::gltf {

std::shared_ptr<Template> LoadModel(const ResourceFile& file);

/// The very mesh that the model's first rigid renderer shows, or else its first skinned one.
std::shared_ptr<Mesh> LoadFirstMesh(const ResourceFile& file);

}  // namespace engine::gltf
