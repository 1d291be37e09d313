/*
 * Turns a distance function into a triangle mesh and finds directions and positions near its
 * surface. `Surface` has `Samples` evaluate the field on a lattice, coarsely in blocks far from
 * the surface, then walks the cells in z, y, x order. A cell that the surface cuts gets one
 * vertex, and `JoinNeighbours` links it by quads to cells visited before it. `Normal`, `Project`
 * and `Openness` use no lattice and call the field directly.
 */
#include "forge/core/sdf.h"

#include <optional>
#include <vector>

#include "forge/core/thread_pool.h"

namespace forge::sdf {
namespace {

using Cell = glm::ivec3;

constexpr int kBlockSize = 4;
/// A block whose middle is this many cells from the surface is sampled only there.
constexpr float kFarCells = 6;
constexpr int kMarginCells = 2;

Cell CornerOffset(int corner) {
    return {corner & 1, corner >> 1 & 1, corner >> 2};
}

/// A field's values on a regular lattice.
class Samples {
public:
    // The size is rounded up to whole blocks. A box 10 cells long gets ((10 + 4) / 4 + 1) * 4 = 16
    // samples, from 2 cells before it to 3 beyond.
    Samples(const Field& field, const Bounds& bounds, float cellSize)
        : origin_(bounds.min - cellSize * kMarginCells),
          cellSize_(cellSize),
          size_(((Cell(bounds.Size() / cellSize) + 2 * kMarginCells) / kBlockSize + 1) *
                kBlockSize),
          values_(static_cast<std::size_t>(size_.x) * size_.y * size_.z) {
        // Slabs share no slots, so the threads can write without a lock.
        ParallelFor(size_.z / kBlockSize, [&](std::size_t slab) {
            for (int y = 0; y < size_.y; y += kBlockSize) {
                for (int x = 0; x < size_.x; x += kBlockSize) {
                    SampleBlock(field, Cell(x, y, slab * kBlockSize));
                }
            }
        });
    }

    Cell Size() const { return size_; }
    std::size_t Count() const { return values_.size(); }
    std::size_t Slot(Cell cell) const {
        return (static_cast<std::size_t>(cell.z) * size_.y + cell.y) * size_.x + cell.x;
    }
    bool Inside(Cell cell) const { return values_[Slot(cell)] < 0; }

    /// The mean of the points where the surface cuts the cell's edges, if it does.
    std::optional<Vec3> Crossing(Cell cell) const {
        float corners[8];
        int inside = 0;
        for (int corner = 0; corner < 8; ++corner) {
            corners[corner] = values_[Slot(cell + CornerOffset(corner))];
            inside += corners[corner] < 0 ? 1 : 0;
        }
        if (inside == 0 || inside == 8) return std::nullopt;

        Vec4 sum(0);
        for (int corner = 0; corner < 8; ++corner) {
            for (int axis = 0; axis < 3; ++axis) {
                const float near = corners[corner];
                // A corner that already has the axis bit is compared with itself and skipped, so
                // an edge counts once, from its low end.
                const float far = corners[corner | 1 << axis];
                if ((near < 0) == (far < 0)) continue;
                Vec4 cut(CornerOffset(corner), 1);
                // The signs differ, so the divisor is not 0: values -1 and 3 cut the edge at 0.25.
                // The 1 in w counts the cuts for the mean.
                cut[axis] = near / (near - far);
                sum += cut;
            }
        }
        return Place(Vec3(cell) + Vec3(sum) / sum.w);
    }

private:
    Vec3 Place(Vec3 cell) const { return origin_ + cell * cellSize_; }

    void SampleBlock(const Field& field, Cell first) {
        const float middle = field(Place(Vec3(first) + (kBlockSize - 1) / 2.0f));
        // Samples lie at most 2.6 cells from the middle, and their neighbours in the next block at
        // most 3.3. Even a field that overstates by half leaves 4 real cells, so no edge changes
        // sign here.
        const bool isFar = std::abs(middle) > kFarCells * cellSize_;
        for (int i = 0; i < kBlockSize * kBlockSize * kBlockSize; ++i) {
            // Reads `i` as three digits in base 4: 27 gives (3, 2, 1).
            const Cell cell =
                first + Cell(i, i / kBlockSize, i / kBlockSize / kBlockSize) % kBlockSize;
            values_[Slot(cell)] = isFar ? middle : field(Place(cell));
        }
    }

    Vec3 origin_;
    float cellSize_;
    Cell size_;
    std::vector<float> values_;
};

/// Adds a quad across each of the three lattice edges from `cell` that the surface cuts.
void JoinNeighbours(Mesh& mesh, const Samples& samples, const std::vector<Mesh::Index>& vertexOf,
                    Cell cell) {
    for (int axis = 0; axis < 3; ++axis) {
        const bool inside = samples.Inside(cell);
        if (inside == samples.Inside(cell + CornerOffset(1 << axis))) continue;
        Cell first = CornerOffset(1 << (axis + 1) % 3);
        Cell second = CornerOffset(1 << (axis + 2) % 3);
        // Swapping the two reverses the winding, so the quad faces out of the solid whichever end
        // is inside.
        if (!inside) std::swap(first, second);
        // The other three cells around the edge come earlier in the walk and share the cut, so
        // their slots already hold a vertex.
        const auto at = [&](Cell back) { return vertexOf[samples.Slot(cell - back)]; };
        mesh.AddQuad(at(Cell(0)), at(first), at(first + second), at(second));
    }
}

}  // namespace

Vec3 Normal(const Field& field, Vec3 point, float step) {
    Vec3 slope(0);
    // The four corners of a tetrahedron sum to 0, which cancels the field's own value and leaves
    // its slope.
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        slope += corner * field(point + corner * step);
    }
    return Direction(slope);
}

Vec3 Project(const Field& field, Vec3 point, float step) {
    for (int pass = 0; pass < 3; ++pass) point -= Normal(field, point, step) * field(point);
    return point;
}

float Openness(const Field& field, Vec3 point, Vec3 normal, float reach) {
    constexpr int kSteps = 4;
    float sum = 0;
    for (int step = 1; step <= kSteps; ++step) {
        const float distance = reach * static_cast<float>(step) / kSteps;
        // Over flat ground the field equals the distance and the share is 1. `normal` must have
        // length 1 and `reach` be above 0.
        sum += Clamp01(field(point + normal * distance) / distance);
    }
    return sum / kSteps;
}

Mesh Surface(const Field& field, const Bounds& bounds, float cellSize) {
    const Samples samples(field, bounds, cellSize);
    Mesh mesh;
    std::vector<Mesh::Index> vertexOf(samples.Count());
    for (int z = 0; z + 1 < samples.Size().z; ++z) {
        for (int y = 0; y + 1 < samples.Size().y; ++y) {
            for (int x = 0; x + 1 < samples.Size().x; ++x) {
                const std::optional<Vec3> crossing = samples.Crossing({x, y, z});
                if (!crossing) continue;
                vertexOf[samples.Slot({x, y, z})] = mesh.Add({.position = *crossing});
                // Cells in the first layers have none behind them, and looking back would read
                // outside `vertexOf`.
                if (x > 0 && y > 0 && z > 0) JoinNeighbours(mesh, samples, vertexOf, {x, y, z});
            }
        }
    }
    return mesh.SmoothNormals();
}

}  // namespace forge::sdf
