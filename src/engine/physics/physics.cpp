/*
 * Answers casts, steps the rigid bodies and finds what has entered the triggers. Casts go through
 * `OnLayers`, which keeps one filtered collider list per mask, and place each collider's solid
 * just before testing it. `Step` runs the bodies and then the triggers. Both gather their results
 * first and raise events afterwards, so that handlers are free to change the world. The two share
 * one `Dynamics`, made by whichever needs it first.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/physics/detail/dynamics.h"
#include "engine/physics/detail/solid.h"

namespace engine {
namespace {

/// Contacts are solved by dividing by the step, so the slivers of a paused game are saved up.
constexpr float kShortestStep = 5e-4f;

}  // namespace

Physics::Physics() {
    ComponentRegistry::Get()
        .Add<BoxCollider>("BoxCollider")
        .Add<CapsuleCollider>("CapsuleCollider")
        .Add<MeshCollider>("MeshCollider")
        .Add<RigidBody>("RigidBody")
        .Add<SphereCollider>("SphereCollider");
}

// Defined here because destroying the `unique_ptr` needs the whole of `Dynamics`, which the header
// only declares.
Physics::~Physics() = default;

std::optional<Hit> Physics::Raycast(const Ray& ray, float reach, LayerMask layers) const {
    return SphereCast(ray, 0, reach, layers);
}

// The direction is left unscaled, as `SphereCast` normalizes it; the distance as reach ends the
// search at `to`.
std::optional<Hit> Physics::Linecast(const Vec3& from, const Vec3& to, LayerMask layers) const {
    return Raycast({from, to - from}, glm::distance(from, to), layers);
}

std::optional<Hit> Physics::SphereCast(const Ray& ray, float radius, float reach,
                                       LayerMask layers) const {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<Hit> nearest;
    for (const Collider* collider : OnLayers(layers)) {
        // Each hit shortens the reach for the rest: after one at 8 of a reach of 20, the next
        // collider is searched only up to 8. So a later hit can replace the nearest without
        // comparing distances.
        const auto hit = collider->Placed().Cast(unit, radius, nearest ? nearest->distance : reach);
        if (hit) nearest = hit;
    }
    return nearest;
}

std::vector<Hit> Physics::RaycastAll(const Ray& ray, float reach, LayerMask layers) const {
    std::vector<Hit> hits;
    for (Collider* collider : OnLayers(layers)) {
        if (const auto hit = collider->Raycast(ray, reach)) hits.push_back(*hit);
    }
    return hits;
}

// The returned reference lasts only until the lists are emptied or another mask is added, as
// growing `byLayers_` moves its elements. Use it at once and don't keep it.
const std::vector<Collider*>& Physics::OnLayers(LayerMask layers) const {
    if (layerChanges_ != SceneObject::LayerChanges()) {
        byLayers_.clear();
        layerChanges_ = SceneObject::LayerChanges();
    }
    const auto known =
        std::ranges::find(byLayers_, layers, &decltype(byLayers_)::value_type::first);
    if (known != byLayers_.end()) return known->second;

    std::vector<Collider*> chosen;
    for (Collider* collider : colliders_) {
        if (layers.Has(collider->Object().Layer())) chosen.push_back(collider);
    }
    return byLayers_.emplace_back(layers, std::move(chosen)).second;
}

void Physics::Step() {
    MoveBodies();
    WatchTriggers();
}

void Physics::MoveBodies() {
    unstepped_ += Time::Get().Delta();
    if (unstepped_ < kShortestStep) return;
    // With frames of 0.0002 s, the sum passes 0.0005 at the third, which then steps by the whole
    // 0.0006, so no time is lost.
    const float seconds = std::exchange(unstepped_, 0);

    std::vector<RigidBody*> free = bodies_;
    std::erase_if(free, [](const RigidBody* body) { return body->IsKinematic(); });
    // Without free bodies no `Dynamics` is made, but one that exists is still stepped.
    if (free.empty() && !dynamics_) return;
    for (const auto& [body, hit] : GetDynamics().Step(seconds, free, colliders_)) {
        // An earlier handler may have stopped this body, so it is asked again.
        if (body && body->IsRunning()) body->onCollision.Raise(hit);
    }
}

void Physics::WatchTriggers() {
    // Handlers run only after the search, for they may add and remove colliders.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entries;
    for (Collider* trigger : colliders_) {
        if (!trigger->isTrigger || trigger->onTriggerEnter.IsEmpty()) continue;
        for (Collider* visitor : Arrivals(*trigger)) entries.emplace_back(trigger, visitor);
    }
    for (const auto& [trigger, visitor] : entries) {
        // The trigger must still be running, while the visitor need only still exist.
        if (trigger && trigger->IsRunning() && visitor) trigger->onTriggerEnter.Raise(*visitor);
    }
}

std::vector<Collider*> Physics::Arrivals(Collider& trigger) {
    Solid& zone = trigger.Placed();
    const bool zoneHasMoved = trigger.HasMoved();
    const std::vector<Ref<Collider>> before = std::exchange(trigger.inside_, {});
    std::vector<Collider*> arrivals;
    for (Collider* other : colliders_) {
        if (!trigger.noticedLayers.Has(other->Object().Layer())) continue;
        if (&other->Object() == &trigger.Object() || (!other->HasMoved() && !zoneHasMoved))
            continue;

        Solid& solid = other->Placed();
        // The bounds are compared first, since the exact test needs the library's shapes.
        if (!solid.WorldBounds().Overlaps(zone.WorldBounds())) continue;
        if (!GetDynamics().Overlap(zone, solid)) continue;
        trigger.inside_.emplace_back(other);
        if (std::ranges::find(before, other, &Ref<Collider>::Get) == before.end()) {
            arrivals.push_back(other);
        }
    }
    return arrivals;
}

Dynamics& Physics::GetDynamics() {
    if (!dynamics_) dynamics_ = std::make_unique<Dynamics>();
    return *dynamics_;
}

}  // namespace engine
