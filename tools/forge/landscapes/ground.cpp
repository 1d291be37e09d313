#include "forge/landscapes/ground.h"

#include <bit>

namespace forge::landscapes {
namespace {

constexpr int kPictureSide = 1024;

/// Squeezes the whole land into the unit square, giving most room to where the animals are.
class Warp {
public:
    explicit Warp(const Landscape& landscape)
        : focus_(landscape.terrain.Middle() + Vec2(0, 24)),
          spread_(landscape.site.travel == Travel::Foot ? Vec2(42, 42) : Vec2(45, 100)) {}

    Vec2 ToUv(Vec2 point) const {
        const Vec2 offset = point - focus_;
        return 0.5f + 0.5f * offset / (glm::abs(offset) + spread_);
    }
    Vec2 FromUv(Vec2 uv) const {
        const Vec2 out = glm::clamp(uv * 2.0f - 1.0f, -0.96f, 0.96f);
        return focus_ + spread_ * out / (1.0f - glm::abs(out));
    }

private:
    Vec2 focus_;
    Vec2 spread_;
};

bool NeedsSplitting(const Terrain& terrain, Vec3 from, Vec3 to) {
    const Vec3 middle = (from + to) / 2.0f;
    const Vec2 at = OnMap(middle);
    const float length = glm::distance(OnMap(from), OnMap(to));
    const float remoteness = std::max(terrain.Remoteness(at) - length / 2, 0.0f);
    if (length > 4 + 0.3f * remoteness) return true;

    // The crests of bare dunes show every corner, where woods and grass would hide them.
    if (length < 2.2f + Lerp(0.05f, 0.016f, terrain.Drift(at)) * remoteness) return false;
    if (std::abs(terrain.Inland(at)) < length / 2) return true;
    return std::abs(terrain.Height(at) - middle.y) > 0.02f + 0.0016f * remoteness;
}

/// Halves the right triangles of a square lattice wherever it matters, and pulls that into a disc.
class Tessellator {
public:
    explicit Tessellator(const Landscape& landscape)
        : terrain_(landscape.terrain), warp_(landscape) {}

    Mesh Build() {
        for (const auto step : {&Tessellator::Refine, &Tessellator::Emit}) {
            (this->*step)({0, 0}, {kSide, kSide}, {kSide, 0});
            (this->*step)({kSide, kSide}, {0, 0}, {0, kSide});
        }
        return mesh_.Weld();
    }

private:
    using Point = glm::ivec2;
    static constexpr int kSide = 2048;

    static std::size_t Slot(Point point) { return point.y * (kSide + 1) + point.x; }
    static bool HasMiddle(Point from, Point to) { return (from + to) % 2 == Point(0); }

    Vec3 Ground(Point point) const {
        const Vec2 square = Vec2(point) * (2.0f / kSide) - 1.0f;
        const Vec2 swapped(square.y, square.x);
        return terrain_.Ground(square * glm::sqrt(1.0f - swapped * swapped * 0.4f) * kLandRadius);
    }

    /// A point needs the four coarser ones around it, or the triangles would leave cracks.
    void Use(Point point) {
        if (point != glm::clamp(point, 0, kSide) || isUsed_[Slot(point)]) return;
        isUsed_[Slot(point)] = true;
        const int step = 1 << std::countr_zero(static_cast<unsigned>(point.x | point.y | kSide));
        Point offset(step, point.x & point.y & step);
        for (int turn = 0; turn < 4; ++turn, offset = {-offset.y, offset.x}) Use(point + offset);
    }

    /// `from` and `to` end the triangle's long side.
    void Refine(Point from, Point to, Point apex) {
        if (!HasMiddle(from, to) || !NeedsSplitting(terrain_, Ground(from), Ground(to))) return;
        const Point middle = (from + to) / 2;
        Use(middle);
        Refine(apex, from, middle);
        Refine(to, apex, middle);
    }

    void Emit(Point from, Point to, Point apex) {
        const Point middle = (from + to) / 2;
        if (HasMiddle(from, to) && isUsed_[Slot(middle)]) {
            Emit(apex, from, middle);
            return Emit(to, apex, middle);
        }
        for (const Point& corner : {from, to, apex}) {
            const Vec3 point = Ground(corner);
            mesh_.indices.push_back(mesh_.Add({.position = point, .uv = warp_.ToUv(OnMap(point))}));
        }
    }

    const Terrain& terrain_;
    Warp warp_;
    std::vector<bool> isUsed_ = std::vector<bool>(Slot({kSide, kSide}) + 1);
    Mesh mesh_;
};

/// How much of the sky each texel of the ground sees past the props that stand over it.
Image Openness(const Landscape& landscape, const Warp& warp) {
    Image openness(kPictureSide, kPictureSide, Vec4(1));
    for (const Instance& instance : landscape.props) {
        const Vec2 at = OnMap(instance.position);
        const float radius =
            instance.Radius() * (1.25f + landscape.terrain.DistanceToPath(at) / 300);
        if (instance.prop->kind.IsCliff()) continue;
        const glm::ivec2 first(warp.ToUv(at - radius) * openness.Size());
        const glm::ivec2 last(warp.ToUv(at + radius) * openness.Size());
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 point = warp.FromUv((Vec2(x, y) + 0.5f) / openness.Size());
                const float under = SmoothStep(radius, radius * 0.3f, glm::distance(point, at));
                const bool hasHighCrown = instance.prop->kind.crown < 0.6f;
                openness.At(x, y) *= 1 - under * (hasHighCrown ? 0.15f : 0.45f);
            }
        }
    }
    return openness;
}

/// The part of a mesh on one side of y = 0: above it for a `side` of 1, below for -1.
Mesh CutAtWater(const Mesh& mesh, float side) {
    Mesh kept;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        std::vector<Mesh::Index> outline;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = mesh.vertices[mesh.indices[first + corner]];
            const Vertex& to = mesh.vertices[mesh.indices[first + (corner + 1) % 3]];
            const bool isKept = from.position.y * side > 0;
            if (isKept) outline.push_back(kept.Add(from));
            if (isKept == (to.position.y * side > 0)) continue;

            // Always from the same end, so that both triangles of an edge get the very same point.
            const auto [low, high] = std::minmax(from, to, [](const Vertex& a, const Vertex& b) {
                return a.position.y < b.position.y;
            });
            outline.push_back(
                kept.Add(Blend(low, high, InverseLerp(low.position.y, high.position.y, 0))));
        }
        for (std::size_t i = 2; i < outline.size(); ++i) {
            kept.AddTriangle(outline[0], outline[i - 1], outline[i]);
        }
    }
    return kept.Weld();
}

}  // namespace

Mesh ShapeGround(const Landscape& landscape) {
    return Tessellator(landscape).Build();
}

Image PaintGround(const Landscape& landscape, const Shadows& shadows) {
    const Terrain& terrain = landscape.terrain;
    const Warp warp(landscape);
    const Image openness = Openness(landscape, warp);
    Image picture(kPictureSide, kPictureSide);
    return picture.Fill([&](Vec2 uv) {
        const Vec2 at = warp.FromUv(uv);
        const Vec3 normal = terrain.Normal(at);
        const Cover cover = terrain.CoverAt(at, normal);
        const float open = std::max(openness.Sample(uv).r, 0.3f);
        const float sunlit = shadows.Sunlit(terrain.Ground(at), normal) * (0.4f + 0.6f * open);

        // The lee of a dune glows with what the next one throws back.
        const float skylit = open * (1 + 0.6f * terrain.Drift(at));

        // Between the blades of near grass one looks down into its shade.
        const float thatch = cover.growth * SmoothStep(75, 25, terrain.DistanceToPath(at));
        const Vec3 color = cover.ground * (1 - 0.14f * thatch);
        return Vec4(landscape.lighting.OnGround(color, normal, sunlit, skylit),
                    0.2f + 0.2f * std::round(4 * cover.growth * landscape.site.region.soil.cover));
    });
}

Mesh DryLand(const Mesh& ground) {
    return CutAtWater(ground, 1);
}

Mesh WaterOver(const Mesh& ground, const Soil& soil) {
    Mesh water = CutAtWater(ground, -1);
    for (Vertex& vertex : water.vertices) {
        const float depth = -std::exchange(vertex.position.y, 0.0f);
        vertex.color = Vec4(Lerp(soil.shallows.Rgb(), soil.deep.Rgb(), SmoothStep(0, 0.7f, depth)),
                            SmoothStep(0.4f, 0, depth));
        vertex.uv = Vec2(0);
    }
    return water;
}

}  // namespace forge::landscapes
