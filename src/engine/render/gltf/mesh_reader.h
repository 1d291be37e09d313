#pragma once

#include "engine/render/gltf/document.h"
#include "engine/render/mesh.h"

namespace engine::gltf {

/// Joins a mesh's primitives, each as a submesh. `skin` is null for a rigid mesh.
MeshData ReadMesh(const Document& document, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin);

}  // namespace engine::gltf
