/*
 * Holds a collider's form in world space, for exact rays, sphere sweeps and the simulated world.
 * Place takes the figure and pose and refreshes the transforms and bounds; the calls that follow
 * work from that state. Cast cuts a ray down to the stretch near the bounds, then uses Pierce for
 * a thin ray or Sweep for a sphere. The library's shape is made on first demand and kept until the
 * figure or scale changes. EnterWorld and LeaveWorld put the obstacle into the simulation and take
 * it out.
 */
#include "engine/physics/detail/solid.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/physics/detail/conversions.h"

namespace engine {
namespace {

using Kind = Figure::Kind;

/// The library rounds boxes and hulls off by this much. Its own 4 cm would swallow a cartridge.
constexpr float kMargin = 0.002f;

/// How far outside the bounds a cast begins, so that a surface on them is still ahead.
constexpr float kRunUp = 0.05f;

float Largest(const Vec3& vector) {
    return std::max({vector.x, vector.y, vector.z});
}

/// Passes over what the sphere touches before it has moved.
struct FirstAhead final : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorld) override {
        // Returning the unchanged fraction discards this contact but lets the search go on to
        // others further along.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, inWorld);
    }
};

}  // namespace

Solid::Solid(Collider& owner) : owner_(owner) {
    // Dynamics casts this pointer back to a Collider when it reads a touch.
    obstacle_.setUserPointer(&owner);

    // Surfaces multiply, which leaves them to the body. Asleep, its box is not refreshed each step.
    obstacle_.setFriction(1);
    obstacle_.setRestitution(1);
    obstacle_.setActivationState(ISLAND_SLEEPING);
}

void Solid::Place(Figure figure, const SceneObject& object) {
    if (object.PoseVersion() == poseVersion_ && figure == figure_) return;
    // The world holds a bare pointer to the shape and a box for the old pose. Leaving comes before
    // the shape is dropped, and a later EnterWorld adds the obstacle with fresh data.
    LeaveWorld();

    const Vec3 scale = object.WorldScale();
    // Movement and rotation alone keep the shape, as they go into the obstacle's transform; scale
    // is built into the shape itself.
    if (figure != figure_ || scale != scale_) shape_.reset();
    if (figure.mesh != figure_.mesh) forms_ = MeshForms::Of(figure.mesh);
    figure_ = std::move(figure);
    poseVersion_ = object.PoseVersion();
    toWorld_ = object.LocalToWorld();
    toLocal_ = object.WorldToLocal();
    rotation_ = object.Rotation();
    scale_ = scale;
    center_ = TransformPoint(toWorld_, figure_.center);
    Measure();
}

void Solid::Measure() {
    if (figure_.kind == Kind::Mesh || figure_.kind == Kind::Hull) {
        bounds_ = forms_ ? figure_.mesh->LocalBounds().Transformed(toWorld_) : Bounds();
    } else if (figure_.kind == Kind::Box) {
        bounds_ = Bounds::Around(figure_.center, figure_.size).Transformed(toWorld_);
    } else {
        Vec3 axis(0);
        if (figure_.kind == Kind::Capsule) axis[static_cast<int>(figure_.axis)] = 1;
        const Vec3 scale = glm::abs(scale_);
        // The radius follows the larger scale across the axis, the height the scale along it. For
        // radius 0.5, height 2, axis Y and scale (1, 3, 2), the radius is 1 and the half spine 2 *
        // 3 / 2 - 1 = 2. A sphere has no axis, so all three scales compete and its spine is 0.
        radius_ = figure_.radius * Largest(scale * (1.0f - axis));
        halfSpine_ = axis * std::max(figure_.height * Largest(scale * axis) / 2 - radius_, 0.0f);
        bounds_ = Bounds::Around(center_, 2.0f * (glm::abs(rotation_ * halfSpine_) + radius_));
    }
    // A form flattened to nothing has no usable inverse transform, so it gives up its bounds.
    if (scale_.x * scale_.y * scale_.z == 0) bounds_ = {};
}

std::optional<Hit> Solid::Cast(const Ray& ray, float radius, float reach) {
    if (bounds_.IsEmpty() || ray.direction == Vec3(0)) return std::nullopt;
    const Bounds vicinity{bounds_.min - (radius + kRunUp), bounds_.max + (radius + kRunUp)};
    const auto passage = PassThrough(SidesOf(vicinity), ray.origin, ray.direction);
    if (!passage) return std::nullopt;

    // With bounds from x = 10 to 12 and a thin ray from 0 along +x, the vicinity starts at 9.95.
    // The close ray starts there, meets a face at 10 after 0.05, and the skipped 9.95 is added
    // back.
    const float skipped = std::max(passage->entry.distance, 0.0f);
    const float length = std::min(passage->exit, reach) - skipped;
    if (!std::isfinite(length) || length <= 0) return std::nullopt;

    const Ray close{ray.At(skipped), ray.direction};
    std::optional<Hit> hit = radius > 0 ? Sweep(close, radius, length) : Pierce(close, length);
    if (hit) hit->distance += skipped;
    return hit;
}

std::optional<Hit> Solid::Pierce(const Ray& ray, float reach) const {
    std::optional<Entry> entry;
    if (figure_.kind == Kind::Sphere || figure_.kind == Kind::Capsule) {
        const Vec3 spine = rotation_ * halfSpine_;
        entry = EnterCapsule(ray, center_ - spine, center_ + spine, radius_);
    } else {
        entry = PierceInObjectSpace(TransformPoint(toLocal_, ray.origin),
                                    TransformPoint(toLocal_, ray.At(reach)));
        // The entry is a share of the way, so 0.25 at a reach of 4 is 1. A vector on the left of
        // the matrix multiplies by its transpose, which keeps normals upright on their faces under
        // uneven scale.
        if (entry) entry = {entry->distance * reach, entry->normal * Mat3(toLocal_)};
    }
    // A box or hull gives a negative distance from inside, so such a ray hits nothing.
    if (!entry || entry->distance < 0 || entry->distance > reach) return std::nullopt;
    const Vec3 normal = entry->normal == Vec3(0) ? -ray.direction : glm::normalize(entry->normal);
    return Hit{&owner_, ray.At(entry->distance), normal, entry->distance};
}

std::optional<Entry> Solid::PierceInObjectSpace(const Vec3& from, const Vec3& to) const {
    // A flat hull has no sides to clip against, so its triangles are tested instead. In object
    // space a mirrored scale does not swap front and back.
    if (figure_.kind == Kind::Mesh || (figure_.kind == Kind::Hull && forms_->GetHull().IsFlat())) {
        return forms_->Pierce(from, to);
    }
    const auto passage =
        figure_.kind == Kind::Hull
            ? PassThrough(forms_->GetHull().sides, from, to - from)
            : PassThrough(SidesOf(Bounds::Around(figure_.center, figure_.size)), from, to - from);
    if (!passage) return std::nullopt;
    return passage->entry;
}

std::optional<Hit> Solid::Sweep(const Ray& ray, float radius, float reach) {
    const btSphereShape sphere(radius);
    const btTransform from = ToBullet(ray.origin, Quat());
    const btTransform to = ToBullet(ray.At(reach), Quat());
    FirstAhead first(from.getOrigin(), to.getOrigin());
    // Must come before shape_ is read below, as this call makes the shape if there is none yet.
    btCollisionObject& obstacle = Obstacle();
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &obstacle, shape_.get(),
                                        obstacle.getWorldTransform(), first, 0);
    if (!first.hasHit()) return std::nullopt;
    return Hit{&owner_, FromBullet(first.m_hitPointWorld), FromBullet(first.m_hitNormalWorld),
               first.m_closestHitFraction * reach};
}

const std::shared_ptr<btCollisionShape>& Solid::Shape() {
    if (!shape_) shape_ = MakeShape();
    return shape_;
}

std::shared_ptr<btCollisionShape> Solid::MakeShape() const {
    // At most one component of the half spine is above 0. Twice that is the distance between the
    // ball centres, which is the height that the library's capsules expect.
    const float spine = 2 * Largest(halfSpine_);
    switch (figure_.kind) {
        case Kind::Box: {
            // The library counts the margin within the box, so no half may be thinner: a half of
            // 0.001 is raised to 0.002.
            const Vec3 halfSize = glm::max(figure_.size * glm::abs(scale_) / 2.0f, kMargin);
            auto box = std::make_shared<btBoxShape>(ToBullet(halfSize));
            box->setMargin(kMargin);
            return box;
        }
        case Kind::Sphere: return std::make_shared<btSphereShape>(radius_);
        case Kind::Capsule:
            if (figure_.axis == Axis::X) return std::make_shared<btCapsuleShapeX>(radius_, spine);
            if (figure_.axis == Axis::Z) return std::make_shared<btCapsuleShapeZ>(radius_, spine);
            return std::make_shared<btCapsuleShape>(radius_, spine);
        case Kind::Mesh:
            // The tree is shared by all users of the mesh and only wrapped in this collider's
            // scale. It must outlive the wrapper, which forms_ sees to.
            return std::make_shared<btScaledBvhTriangleMeshShape>(&forms_->Tree(),
                                                                  ToBullet(scale_));
        case Kind::Hull: break;
    }
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(kMargin);
    for (const Vec3& corner : forms_->GetHull().corners) {
        // False puts off the update of the bounds, which is then done once after the last corner.
        hull->addPoint(ToBullet(corner * scale_), false);
    }
    hull->recalcLocalAabb();
    return hull;
}

btCollisionObject& Solid::Obstacle() {
    obstacle_.setCollisionShape(Shape().get());
    // The transform has no scale, because the shapes already contain it.
    obstacle_.setWorldTransform(ToBullet(center_, rotation_));
    return obstacle_;
}

void Solid::EnterWorld(btCollisionWorld& world) {
    if (world_) return;
    world_ = &world;
    // Obstacles are static and ignore other static ones, so only bodies are tested against them.
    world.addCollisionObject(&Obstacle(), btBroadphaseProxy::StaticFilter,
                             ~btBroadphaseProxy::StaticFilter);
}

void Solid::LeaveWorld() {
    // Clears world_ as it leaves, so repeated calls do nothing.
    if (world_) std::exchange(world_, nullptr)->removeCollisionObject(&obstacle_);
}

}  // namespace engine
