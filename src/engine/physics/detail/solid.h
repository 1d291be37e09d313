#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/mesh_forms.h"
#include "engine/physics/figure.h"
#include "engine/physics/hit.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A collider's figure as it stands in the world. The collider owns it and places it before use.
///
/// Placing is a comparison when nothing has changed, and the library's shape is not made until a
/// sphere, a trigger or a body comes near.
class Solid {
public:
    explicit Solid(Collider& owner);
    ~Solid() { LeaveWorld(); }
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    void Place(Figure figure, const SceneObject& object);

    /// Empty when there is no form, as for a missing mesh.
    const Bounds& WorldBounds() const { return bounds_; }
    bool IsConvex() const { return !bounds_.IsEmpty() && figure_.kind != Figure::Kind::Mesh; }
    const Vec3& Center() const { return center_; }

    /// A sphere along a ray, or with radius 0 the ray itself. What it starts in is not hit.
    std::optional<Hit> Cast(const Ray& ray, float radius, float reach);

    /// These need a form. The shape is centred on `Center` and has the scale built in; the
    /// obstacle's user pointer is the collider.
    const std::shared_ptr<btCollisionShape>& Shape();
    btCollisionObject& Obstacle();

    /// It stays there as a fixed obstacle until it is told to leave, or is placed differently.
    void EnterWorld(btCollisionWorld& world);
    void LeaveWorld();

private:
    void Measure();
    std::shared_ptr<btCollisionShape> MakeShape() const;

    /// Both take a ray that starts close by, which keeps them precise.
    std::optional<Hit> Pierce(const Ray& ray, float reach) const;
    std::optional<Hit> Sweep(const Ray& ray, float radius, float reach);
    std::optional<Entry> PierceInObjectSpace(const Vec3& from, const Vec3& to) const;

    Collider& owner_;
    Figure figure_;
    std::shared_ptr<MeshForms> forms_;

    std::uint32_t poseVersion_ = 0;
    Mat4 toWorld_{1};
    Mat4 toLocal_{1};
    Quat rotation_;
    Vec3 scale_{1};
    Vec3 center_{0};
    Bounds bounds_;

    /// For a sphere or a capsule, scaled: its radius, and the way from its centre to an end ball's.
    float radius_ = 0;
    Vec3 halfSpine_{0};

    std::shared_ptr<btCollisionShape> shape_;
    btCollisionObject obstacle_;
    btCollisionWorld* world_ = nullptr;
};

}  // namespace engine
