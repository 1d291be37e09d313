/*
 * Turns the fields of each kind of collider into a Figure and leaves the geometry to a Solid.
 * Questions such as Raycast and WorldBounds go through Placed, which first hands the Solid the
 * current figure and pose. Enabling puts a collider on the list that Physics keeps; disabling
 * takes it off, out of the simulated world, and clears what it remembered of its pose and
 * contents.
 */
#include "engine/physics/collider.h"

#include "engine/core/log.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"

namespace engine {

void Collider::Describe(Description<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Field("noticedLayers", &Collider::noticedLayers);
}

Collider::Collider() : solid_(std::make_unique<Solid>(*this)) {}
// Defined here because the header only declares Solid, and a unique_ptr cannot delete an
// incomplete type.
Collider::~Collider() = default;

Bounds Collider::WorldBounds() const {
    return Placed().WorldBounds();
}

std::optional<Hit> Collider::Raycast(const Ray& ray, float reach) {
    if (!IsRunning()) return std::nullopt;
    // With a unit direction, the reach and the hit's distance count in world units, however long
    // the caller's direction was.
    return Placed().Cast({ray.origin, Normalized(ray.direction)}, 0, reach);
}

void Collider::OnEnable() {
    Physics::Get().colliders_.push_back(this);
    Physics::Get().ForgetLayers();
}

void Collider::OnDisable() {
    std::erase(Physics::Get().colliders_, this);
    Physics::Get().ForgetLayers();
    solid_->LeaveWorld();
    firstPose_.reset();
    hasMoved_ = false;
    inside_.clear();
}

Solid& Collider::Placed() const {
    solid_->Place(GetFigure(), Object());
    return *solid_;
}

bool Collider::HasMoved() {
    // The first call only records the pose and so answers false. Later the answer sticks: a
    // collider that left its first pose and came back still counts as moved.
    if (!firstPose_) firstPose_ = Object().LocalToWorld();
    hasMoved_ = hasMoved_ || *firstPose_ != Object().LocalToWorld();
    return hasMoved_;
}

void BoxCollider::Describe(Description<BoxCollider>& type) {
    type.Inherit<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
}

Figure BoxCollider::GetFigure() const {
    return {.kind = Figure::Kind::Box, .center = center, .size = glm::abs(size)};
}

void SphereCollider::Describe(Description<SphereCollider>& type) {
    type.Inherit<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
}

Figure SphereCollider::GetFigure() const {
    return {.kind = Figure::Kind::Sphere, .center = center, .radius = std::abs(radius)};
}

void CapsuleCollider::Describe(Description<CapsuleCollider>& type) {
    type.Inherit<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("axis", &CapsuleCollider::axis);
}

Figure CapsuleCollider::GetFigure() const {
    // The height keeps its sign; if it is too small for the radius, Solid::Measure shortens the
    // spine to 0 and a ball remains.
    return {.kind = Figure::Kind::Capsule,
            .center = center,
            .radius = std::abs(radius),
            .height = height,
            .axis = axis};
}

void MeshCollider::Describe(Description<MeshCollider>& type) {
    type.Inherit<Collider>()
        .Field("mesh", &MeshCollider::mesh)
        .Field("convex", &MeshCollider::convex);
}

void MeshCollider::OnWake() {
    // Keeps the form that it woke with, even if the renderer later changes or goes.
    mesh = MeshInUse();
}

void MeshCollider::OnStart() {
    if (!MeshInUse()) Log::Error("{} has a mesh collider but no mesh", Object().Path());
}

Figure MeshCollider::GetFigure() const {
    return {.kind = convex ? Figure::Kind::Hull : Figure::Kind::Mesh, .mesh = MeshInUse()};
}

std::shared_ptr<Mesh> MeshCollider::MeshInUse() const {
    // A mesh of its own comes first, then the MeshRenderer's, then the SkinnedRenderer's. A
    // MeshRenderer without a mesh still ends the search, with null.
    if (mesh) return mesh;
    if (const auto* rigid = Object().GetComponent<MeshRenderer>()) return rigid->mesh;
    const auto* skinned = Object().GetComponent<SkinnedRenderer>();
    return skinned ? skinned->mesh : nullptr;
}

}  // namespace engine
