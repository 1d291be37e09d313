/*
 * Turns triangles into depths, and if wanted into colours, pixel by pixel. Draw moves the vertices
 * into pixel space, Scan finds the covered pixels with their blending weights, and the nearest
 * solid surface wins. The depths outlive a call to Draw, so meshes drawn in turn into one Raster
 * hide each other, whatever their order.
 */
#include "forge/landscapes/raster.h"

#include <limits>

namespace forge::landscapes {
namespace {

constexpr float kEndless = std::numeric_limits<float>::max();
constexpr float kSolidAlpha = 0.45f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Calls `plot(x, y, weights)` for each pixel whose centre the triangle covers.
template <class Plot>
void Scan(Vec2 a, Vec2 b, Vec2 c, glm::ivec2 size, Plot plot) {
    // The area is signed. Dividing by it below cancels the winding, so triangles are drawn from
    // both sides, and a flat one has to leave first.
    const float area = Cross(b - a, c - a);
    if (area == 0) return;
    // Pixel centres lie at halves: a box from 2.3 to 5.2 covers pixels 2 to 4, whose centres are
    // 2.5 to 4.5. Clamping keeps the loops inside the buffer.
    const glm::ivec2 first(glm::max(glm::ceil(glm::min(a, glm::min(b, c)) - 0.5f), 0.0f));
    const glm::ivec2 last(glm::min(glm::floor(glm::max(a, glm::max(b, c)) - 0.5f), Vec2(size - 1)));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 centre = Vec2(x, y) + 0.5f;
            const float ofA = Cross(b - centre, c - centre) / area;
            const float ofB = Cross(c - centre, a - centre) / area;
            if (ofA >= 0 && ofB >= 0 && ofA + ofB <= 1) plot(x, y, Vec3(ofA, ofB, 1 - ofA - ofB));
        }
    }
}

}  // namespace

Raster::Raster(int width, int height)
    : size_(width, height), depths_(static_cast<std::size_t>(width) * height, kEndless) {}

void Raster::Draw(const Mesh& mesh, const Mat4& toPixels, const Image* sprites, Image* picture) {
    std::vector<Vec3> points;
    points.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        points.push_back(TransformPoint(toPixels, vertex.position));
    }

    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const Mesh::Index* corners = &mesh.indices[first];
        const Vec3 a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
        Scan(Vec2(a), Vec2(b), Vec2(c), size_, [&](int x, int y, Vec3 weights) {
            const auto blend = [&](auto member) {
                return mesh.vertices[corners[0]].*member * weights.x +
                       mesh.vertices[corners[1]].*member * weights.y +
                       mesh.vertices[corners[2]].*member * weights.z;
            };
            const float depth = glm::dot(Vec3(a.z, b.z, c.z), weights);
            float& nearest = depths_[y * size_.x + x];
            // On equal depth the surface drawn first stays.
            if (depth >= nearest) return;
            const Vec4 texel = sprites ? sprites->Sample(blend(&Vertex::uv)) : Vec4(1);
            // This has to come before the depth is stored, or holes would hide what lies behind
            // them.
            if (texel.a < kSolidAlpha) return;
            nearest = depth;
            if (picture) picture->At(x, y) = Vec4(Vec3(texel * blend(&Vertex::color)) * 2.0f, 1);
        });
    }
}

float Raster::Depth(glm::ivec2 pixel) const {
    const bool isInside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < size_.x && pixel.y < size_.y;
    return isInside ? depths_[pixel.y * size_.x + pixel.x] : kEndless;
}

}  // namespace forge::landscapes
