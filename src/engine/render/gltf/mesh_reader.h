#pragma once

#include "engine/render/gltf/document.h"
#include "engine/render/mesh.h"

namespace engine::gltf {

/// The level of detail that a primitive draws; 0 for the full mesh.
int LevelOf(const Document& document, const tinygltf::Primitive& primitive);

/// Joins a mesh's primitives, each as a submesh, but for those that are lighter levels of another
/// (`"extras": {"level": N, "error": E}`, sharing its attributes). `skin` is null for a rigid mesh.
MeshData ReadMesh(const Document& document, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin);

}  // namespace engine::gltf
