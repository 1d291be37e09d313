#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

class Mesh;

enum class Axis { X, Y, Z };

/// A collider's form, in its object's space.
struct Figure {
    /// A `Hull` is its mesh shrink-wrapped.
    enum class Kind { Box, Sphere, Capsule, Mesh, Hull };

    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{0};
    float radius = 0;
    float height = 0;
    Axis axis = Axis::Y;

    /// Without one, a `Mesh` or a `Hull` is nothing.
    std::shared_ptr<const Mesh> mesh;

    bool operator==(const Figure&) const = default;
};

}  // namespace engine
