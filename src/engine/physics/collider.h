#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/figure.h"
#include "engine/physics/hit.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Solid;

/// Gives its object a form for rays, triggers and bodies to meet, while it is running.
///
/// Every question is answered for the pose and the fields as they are at that moment.
class Collider : public Component {
public:
    static void Describe(Description<Collider>& type);

    Collider();
    ~Collider() override;

    /// Along the world's axes. It is known even while the collider is not running.
    Bounds WorldBounds() const;

    /// Tests this collider alone, whatever its layer.
    std::optional<Hit> Raycast(const Ray& ray, float reach = kUnlimited);

    void OnEnable() override;
    void OnDisable() override;

    /// A trigger stops rays but not bodies.
    bool isTrigger = false;

    /// Raised on a trigger, once a frame, with each collider that has come to overlap it. Two that
    /// have both stood still since they were enabled, like a zone and its ground, do not count.
    Event<Collider&> onTriggerEnter;
    LayerMask noticedLayers = LayerMask::All();

protected:
    virtual Figure GetFigure() const = 0;

private:
    friend class Dynamics;
    friend class Physics;

    /// Brings the solid up to date.
    Solid& Placed() const;

    /// Whether it has left the pose in which it was first asked, since it was enabled.
    bool HasMoved();

    std::unique_ptr<Solid> solid_;
    std::optional<Mat4> firstPose_;
    bool hasMoved_ = false;
    std::vector<Ref<Collider>> inside_;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Description<BoxCollider>& type);

    Vec3 center{0};
    Vec3 size{1};

private:
    Figure GetFigure() const override;
};

/// It stays round: of an uneven scale the largest part counts.
class SphereCollider final : public Collider {
public:
    static void Describe(Description<SphereCollider>& type);

    Vec3 center{0};
    float radius = 0.5f;

private:
    Figure GetFigure() const override;
};

class CapsuleCollider final : public Collider {
public:
    static void Describe(Description<CapsuleCollider>& type);

    Vec3 center{0};
    float radius = 0.5f;

    /// From tip to tip.
    float height = 2;
    Axis axis = Axis::Y;

private:
    Figure GetFigure() const override;
};

/// The triangles of a mesh that does not change. Rays meet them from the front only.
class MeshCollider final : public Collider {
public:
    static void Describe(Description<MeshCollider>& type);

    void OnWake() override;
    void OnStart() override;

    /// Null takes the mesh that the object draws; a skinned one as it was modelled.
    std::shared_ptr<Mesh> mesh;

    /// Uses the mesh's convex hull. Only that has an inside, as a trigger or a body needs.
    bool convex = false;

private:
    Figure GetFigure() const override;
    std::shared_ptr<Mesh> MeshInUse() const;
};

}  // namespace engine
