#pragma once

#include <memory>
#include <optional>

#include "engine/animation/animation_clip.h"
#include "engine/render/gltf/document.h"

namespace engine::gltf {

/// `nodePaths` gives each node's path from the model's root, or none for one outside the scene.
std::shared_ptr<AnimationClip> ReadClip(const Document& document,
                                        const tinygltf::Animation& animation,
                                        const std::vector<std::optional<std::string>>& nodePaths);

}  // namespace engine::gltf
