/*
 * Holds an object's pose relative to its parent and derives the world pose from it. The local
 * setters store their value and mark the object and those below it stale; `UpdateWorld` composes
 * the matrix and rotation afresh from the parent's world pose and clears the mark. Setters in
 * world space first convert to the parent's space and then go through the local ones.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (position == position_) return;
    position_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (rotation == rotation_) return;
    rotation_ = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    MarkMoved();
}

void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
    MarkMoved();
}

Vec3 SceneObject::WorldScale() const {
    // Multiplied axis by axis up the chain, with rotations left out: a scale of 3 under a parent
    // of 2 gives 6.
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(Parent() ? parent_->PointToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AxisAngle(axis, degrees);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalized(point - Position());
    // Without a direction there is nothing to face, and the rotation stays.
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Mat4 SceneObject::WorldToLocal() const {
    // Scaled to nothing, as in a tween's first frame, there is no inverse: all maps to the origin.
    const Mat4& matrix = LocalToWorld();
    if (!std::isnormal(glm::determinant(Mat3(matrix)))) return Mat4(Mat3(0));
    return glm::affineInverse(matrix);
}

void SceneObject::UpdateWorld() const {
    world_.matrix = Compose(position_, rotation_, scale_);
    world_.rotation = rotation_;
    if (Parent()) {
        const WorldPose& outer = parent_->World();
        world_.matrix = outer.matrix * world_.matrix;
        world_.rotation = outer.rotation * rotation_;
    }
    ++world_.version;
    world_.isStale = false;
}

void SceneObject::MarkMoved() {
    // This relies on everything below a stale object being stale too, so `UpdateWorld` fetches the
    // parent's pose before it clears the mark.
    if (world_.isStale) return;
    world_.isStale = true;
    for (const auto& child : children_) child->MarkMoved();
}

}  // namespace engine
