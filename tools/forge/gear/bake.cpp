/*
 * Turns solids into one painted texture. Their triangles are unwrapped into charts, the solids
 * that do not glow are gathered into a tree for shadow rays, and then the charts are painted in
 * parallel. Painting makes three passes over a chart's own grid of texels: triangles are laid over
 * it to find the surface point behind each texel, light is sampled at those points, and that light
 * is averaged over its neighbours and combined with the paint. The threads share the tree, the
 * solids and the settings for reading, and write to separate rectangles of the texture.
 */
#include "forge/gear/bake.h"

#include "forge/core/thread_pool.h"
#include "forge/gear/charts.h"
#include "forge/gear/triangle_tree.h"

namespace forge::gear {
namespace {

/// Each texel of a block this wide looks for shade in other directions; averaging over the block
/// then gives a smooth result from very few rays.
constexpr int kBlock = 5;
constexpr int kRaysPerTexel = 2;
/// How far outside its triangles, in texels, a chart is painted.
constexpr float kOverspray = 3;

struct Texel {
    Spot spot;
    // Starts at the limit, so a texel that no triangle comes nearer to stays unused and is neither
    // lit nor painted.
    float miss = kOverspray;  // How far outside the nearest triangle it lies.
    Vec3 light{0};

    bool IsUsed() const { return miss < kOverspray; }
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The corner weights of the triangle's point that is nearest to `point`.
Vec3 NearestWeights(const std::array<Vec2, 3>& corners, Vec2 point) {
    // Dividing by the total cancels the winding. For corners (0, 0), (4, 0), (0, 4) and the point
    // (1, 1) the areas are 8, 4 and 4, so the weights are 0.5, 0.25 and 0.25.
    const Vec3 areas(Cross(corners[1] - point, corners[2] - point),
                     Cross(corners[2] - point, corners[0] - point),
                     Cross(corners[0] - point, corners[1] - point));
    const float total = areas.x + areas.y + areas.z;
    if (total != 0 && glm::all(glm::greaterThanEqual(areas / total, Vec3(0)))) return areas / total;

    // Outside the triangle, or if it has no area, the closest points of the three edges compete,
    // with corner 0 as the first candidate.
    Vec3 best(1, 0, 0);
    float nearest = engine::LengthSquared(point - corners[0]);
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        const float share =
            ShareAlong(Vec3(point, 0), Vec3(corners[from], 0), Vec3(corners[to], 0));
        const float distance =
            engine::LengthSquared(point - glm::mix(corners[from], corners[to], share));
        if (distance >= nearest) continue;
        nearest = distance;
        best = Vec3(0);
        best[from] = 1 - share;
        best[to] = share;
    }
    return best;
}

/// 1 where the surface turns within a millimetre or two.
float EdgeOf(const Vertex* corners) {
    float curvature = 0;
    for (int i = 0; i < 3; ++i) {
        const Vertex& next = corners[(i + 1) % 3];
        // Normals 0.9 apart over 1.99 mm give 0.9 / 2 = 0.45, a full edge; 0.3 apart over the same
        // length gives 0.15, none. The 0.01 avoids a division by zero where corners coincide.
        curvature =
            std::max(curvature, glm::distance(corners[i].normal, next.normal) /
                                    (glm::distance(corners[i].position, next.position) + 0.01f));
    }
    return SmoothStep(0.15f, 0.45f, curvature);
}

// Paints one chart, once. It keeps references, so the chart, solid, tree and settings must outlive
// it.
class ChartPainter {
public:
    ChartPainter(const Chart& chart, const Solid& solid, const TriangleTree& scene,
                 const BakeSettings& settings)
        : chart_(chart),
          solid_(solid),
          scene_(scene),
          settings_(settings),
          texels_(static_cast<std::size_t>(chart.size.x) * chart.size.y) {}

    void Paint(Image& texture) {
        // Unwrap has given each triangle three vertices of its own, in order, so triangle n starts
        // at vertex 3n.
        for (const std::size_t triangle : chart_.triangles)
            Cover(&solid_.mesh.vertices[triangle * 3]);
        ForEachTexel([&](int x, int y) {
            At(x, y).light = LightAt(At(x, y).spot, x % kBlock + y % kBlock * kBlock);
        });
        // This has to wait until the whole chart is lit, because smoothing also reads texels to
        // the right and below.
        ForEachTexel([&](int x, int y) {
            texture.At(chart_.corner.x + x, chart_.corner.y + y) =
                Shaded(solid_.paint(At(x, y).spot), SmoothLight(x, y));
        });
    }

private:
    Texel& At(int x, int y) { return texels_[static_cast<std::size_t>(y) * chart_.size.x + x]; }

    template <class Visit>
    void ForEachTexel(Visit visit) {
        for (int y = 0; y < chart_.size.y; ++y) {
            for (int x = 0; x < chart_.size.x; ++x) {
                if (At(x, y).IsUsed()) visit(x, y);
            }
        }
    }

    void Cover(const Vertex* vertices) {
        std::array<Vec2, 3> corners;
        for (int i = 0; i < 3; ++i) {
            corners[i] =
                vertices[i].uv * static_cast<float>(settings_.textureSize) - Vec2(chart_.corner);
        }
        // The overspray is wider than a chart's margin, so without the clamps here and below it
        // would index outside the grid.
        const glm::ivec2 from =
            glm::max(glm::min(corners[0], glm::min(corners[1], corners[2])) - kOverspray, 0.0f);
        const glm::ivec2 to =
            glm::min(glm::max(corners[0], glm::max(corners[1], corners[2])) + kOverspray,
                     Vec2(chart_.size - 1));
        const float edge = EdgeOf(vertices);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                Texel& texel = At(x, y);
                if (texel.miss < 0.01f) continue;
                const Vec2 centre = Vec2(x, y) + 0.5f;
                const Vec3 weights = NearestWeights(corners, centre);
                const float miss = glm::distance(
                    centre, glm::mat3x2(corners[0], corners[1], corners[2]) * weights);
                // The nearest triangle wins whatever their order, so a texel first reached by
                // overspray is taken over by the triangle it really lies in.
                if (miss >= texel.miss) continue;
                const auto blend = [&](Vec3 Vertex::*field) {
                    return Mat3(vertices[0].*field, vertices[1].*field, vertices[2].*field) *
                           weights;
                };
                texel.miss = miss;
                texel.spot = {blend(&Vertex::position), Direction(blend(&Vertex::normal)),
                              chart_.texelSize, edge};
            }
        }
    }

    /// The rays of a block follow a sunflower's seeds, lifted onto the hemisphere.
    Vec3 LightAt(const Spot& spot, int placeInBlock) const {
        constexpr float kGoldenAngle = 2.39996f;
        // Lifted off the surface so that rays do not start on the very triangle they leave; with a
        // reach of 35 this is 0.42 mm.
        const Vec3 from = spot.position + spot.normal * (settings_.shadeReach * 0.012f);
        const Quat facing = RotationBetween(kForward, spot.normal);
        float open = 0;
        Vec2 seed(0);
        for (int ray = 0; ray < kRaysPerTexel; ++ray) {
            // The 25 texels of a block share 50 directions: place 3 takes numbers 3 and 28. The
            // root spreads seeds evenly over a disc, which favours directions near the normal once
            // they are lifted, and 0.92 keeps them clear of the horizon.
            const auto number = static_cast<float>(placeInBlock + ray * kBlock * kBlock);
            const float share = (number + 0.5f) / (kBlock * kBlock * kRaysPerTexel);
            seed = Vec2(std::cos(number * kGoldenAngle), std::sin(number * kGoldenAngle)) *
                   std::sqrt(share * 0.92f);
            const Vec3 way = facing * Vec3(seed, std::sqrt(1 - glm::dot(seed, seed)));
            if (!scene_.Blocks(from, from + way * settings_.shadeReach))
                open += 1.0f / kRaysPerTexel;
        }
        if (settings_.lamps.empty()) return Vec3(open);

        const Vec3 bounced(0.24f, 0.225f, 0.19f);
        Vec3 light = bounced * open;
        for (const Lamp& lamp : settings_.lamps) {
            // The seed left over from the last ray shifts the bulb differently for each place in a
            // block, so averaging the block softens the shadow's border.
            const Vec3 bulb = lamp.position + Vec3(seed.x, 0, seed.y) * (lamp.reach * 0.06f);
            const Vec3 way = Direction(bulb - from);
            // The square of the distance in reaches: at one reach the light falls to 1 / (1 + 1),
            // at two to 1 / (1 + 16).
            const float range = engine::LengthSquared(bulb - from) / (lamp.reach * lamp.reach);
            const float strength =
                glm::dot(way, spot.normal) * SmoothStep(-0.1f, 0.9f, way.y) / (1 + range * range);
            if (strength > 0.004f && !scene_.Blocks(from, bulb)) light += lamp.color * strength;
        }
        return light;
    }

    Vec3 SmoothLight(int x, int y) {
        // Near a border the window slides inwards instead of shrinking, so it still holds each of
        // the 25 places once. Only a chart narrower than a block gets a smaller window.
        const glm::ivec2 from =
            glm::max(glm::min(glm::ivec2(x, y) - kBlock / 2, chart_.size - kBlock), 0);
        const glm::ivec2 to = glm::min(from + kBlock, chart_.size);
        Vec4 sum(0);
        for (int row = from.y; row < to.y; ++row) {
            for (int column = from.x; column < to.x; ++column) {
                if (At(column, row).IsUsed()) sum += Vec4(At(column, row).light, 1);
            }
        }
        // The weight is at least 1, because the window contains the texel itself and only used
        // texels are visited.
        return Vec3(sum) / sum.w;
    }

    /// Rounded to coarse steps, which the eye does not see and which halve the file.
    Vec4 Shaded(Vec4 paint, Vec3 light) const {
        light = glm::mix(light, Vec3(1), solid_.glow);
        // Without lamps, light of 0.4 leaves 0.35 + 0.26 = 0.61 of the colour and 0.1 + 0.36 =
        // 0.46 of the gloss, so full shade is never black.
        const Vec4 shaded = settings_.lamps.empty()
                                ? paint * Vec4(0.35f + 0.65f * light, 0.1f + 0.9f * light.x)
                                : Vec4(Vec3(paint) * glm::sqrt(light), 1);
        const Vec4 steps(127, 127, 127, 31);
        return glm::round(shaded * steps) / steps;
    }

    const Chart& chart_;
    const Solid& solid_;
    const TriangleTree& scene_;
    const BakeSettings& settings_;
    std::vector<Texel> texels_;
};

}  // namespace

Image Bake(std::vector<Solid>& solids, const BakeSettings& settings) {
    // This must come first: it rebuilds the meshes, and the charts' triangle numbers refer to the
    // rebuilt ones.
    const std::vector<Chart> charts = Unwrap(solids, settings.textureSize);
    Mesh casters;
    for (Solid& solid : solids) {
        for (Vertex& vertex : solid.mesh.vertices) vertex.uv2 = {solid.metal, solid.glow};
        // Glowing solids cast no shade, but they are still painted.
        if (solid.glow == 0) casters.Append(solid.mesh);
    }
    const TriangleTree scene(casters);

    // What lies between the charts seeps into them in the smaller mip levels, so it is dull.
    const Vec4 unused(0.14f, 0.13f, 0.12f, settings.lamps.empty() ? 0.3f : 1);
    Image texture(settings.textureSize, settings.textureSize, unused);
    ParallelFor(charts.size(), [&](std::size_t i) {
        ChartPainter(charts[i], solids[charts[i].solid], scene, settings).Paint(texture);
    });
    return texture;
}

}  // namespace forge::gear
