#pragma once

#include "framework/core/vocabulary.h"

namespace kestrova {

/// Finds the named parts of models: depth first, starting with `root` itself, among active objects.
namespace TransformUtil {

inline SceneObject* FindChildGameObject(SceneObject* root, std::string_view name) {
    return root && root->IsActive() ? root->Find(name) : nullptr;
}

/// An object is its own transform.
inline SceneObject* FindChildTransform(SceneObject* root, std::string_view name) {
    return FindChildGameObject(root, name);
}

}  // namespace TransformUtil

namespace TranformUtil = TransformUtil;

}  // namespace kestrova
