#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/service.h"
#include "engine/physics/hit.h"
#include "engine/scene/layers.h"

namespace engine {

class Dynamics;
class RigidBody;

/// Casts against the running colliders, moves the rigid bodies and watches the triggers.
///
/// A cast sees every collider on its layers, triggers too, as it is at that very moment; one that
/// it starts inside is not hit. Directions need not have unit length.
class Physics : public Service<Physics> {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    /// Registers this folder's components.
    Physics();
    ~Physics();

    /// The nearest hit.
    std::optional<Hit> Raycast(const Ray& ray, float reach, LayerMask layers) const;
    std::optional<Hit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers) const;
    std::optional<Hit> SphereCast(const Ray& ray, float radius, float reach,
                                  LayerMask layers) const;

    /// The first hit on each collider, not sorted.
    std::vector<Hit> RaycastAll(const Ray& ray, float reach, LayerMask layers) const;

    /// Once a frame, so that bodies move smoothly at any frame rate and in slow motion.
    void Step();

private:
    friend class Collider;
    friend class RigidBody;

    void MoveBodies();
    void WatchTriggers();

    /// Updates what is inside `trigger`, and returns those that are new there.
    std::vector<Collider*> Arrivals(Collider& trigger);

    /// Made when first needed: most scenes only cast.
    Dynamics& GetDynamics();

    /// Those of `colliders_` on `layers`, in their order.
    const std::vector<Collider*>& OnLayers(LayerMask layers) const;
    /// For a collider that starts or stops running.
    void ForgetLayers() { byLayers_.clear(); }

    /// In the order in which they began to run.
    std::vector<Collider*> colliders_;
    /// Made as casts ask, since most use one of a few masks; emptied when an object changes layer.
    mutable std::vector<std::pair<LayerMask, std::vector<Collider*>>> byLayers_;
    mutable std::uint64_t layerChanges_ = 0;
    std::vector<RigidBody*> bodies_;
    std::unique_ptr<Dynamics> dynamics_;
    float unstepped_ = 0;
};

}  // namespace engine
