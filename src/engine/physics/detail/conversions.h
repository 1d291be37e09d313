/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                       ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    // Quat is built with w first, btQuaternion with w last, so the order changes both ways.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace engine
