#pragma once

#include <array>
#include <vector>

#include "forge/core/mesh.h"

namespace forge::gear {

/// A copy of a mesh's triangles, sorted into nested boxes for quick questions.
class TriangleTree {
public:
    explicit TriangleTree(const Mesh& mesh);

    /// Whether any triangle lies between the two points.
    bool Blocks(Vec3 from, Vec3 to) const;
    /// The distance to the nearest triangle, or `limit` if that is less.
    float Distance(Vec3 point, float limit) const;

private:
    using Triangle = std::array<Vec3, 3>;

    /// A branch's first half follows it directly; `next` is the box after all its descendants.
    struct Box {
        Vec3 least{0};
        Vec3 most{0};
        std::size_t first = 0;
        std::size_t count = 0;  // 0 in a branch.
        std::size_t next = 0;
    };

    void Split(std::size_t first, std::size_t count);

    std::vector<Triangle> triangles_;
    std::vector<Box> boxes_;
};

}  // namespace forge::gear
