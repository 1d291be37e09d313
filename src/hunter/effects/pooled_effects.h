#pragma once

#include "framework/core/layers.h"
#include "framework/core/pool_manager.h"

namespace kestrova {

/// What a rocket or a grenade bursts on.
inline constexpr engine::LayerMask kStopsProjectiles{layer::kAnimal, layer::kGround, layer::kCover};

/// An inactive instance from the scene's pool; null without a pool or such a template.
inline SceneObject* TakeFromPool(std::string_view name) {
    return PoolManager::Instance() ? PoolManager::Instance()->ActiveGameObject(name) : nullptr;
}

/// After `seconds` of game time, or at once.
inline void ReturnToPool(SceneObject* object, std::string_view name, float seconds = 0) {
    if (PoolManager::Instance()) PoolManager::Instance()->Destory(object, name, seconds);
}

/// Shows a pooled effect at a place for a while. Null when the pool has none to give.
inline SceneObject* ShowPooled(std::string_view name, float seconds, const Vec3& position,
                               const Quat& rotation = Quat()) {
    SceneObject* effect = TakeFromPool(name);
    if (!effect) return nullptr;
    effect->SetPosition(position);
    effect->SetRotation(rotation);
    effect->SetActive(true);
    ReturnToPool(effect, name, seconds);
    return effect;
}

}  // namespace kestrova
