/*
 * Builds quads and clips them by half planes, interpolating position, uv and colour where an edge
 * is cut, so the picture keeps its place on what remains. `Crop` is four such cuts, and `Cut`
 * relies on the vertices following each other around a convex outline.
 */
#include "engine/ui/shape.h"

namespace engine::ui {

Polygon Polygon::Quad(const Rect& rect, const Rect& uv, Color top, Color bottom) {
    const auto corners = CornersOf(rect);
    const auto uvs = CornersOf(uv);
    Polygon quad;
    // Positions grow upwards but uv grows downwards, so the bottom left position, corner 0, takes
    // uv corner 1.
    quad.vertices_ = {Vertex{corners[0], uvs[1], bottom}, Vertex{corners[1], uvs[0], top},
                      Vertex{corners[2], uvs[3], top}, Vertex{corners[3], uvs[2], bottom}};
    quad.count_ = corners.size();
    return quad;
}

void Polygon::Cut(const Vec2& point, const Vec2& normal) {
    const auto height = [&](const Vertex& vertex) {
        return glm::dot(vertex.position - point, normal);
    };
    if (std::ranges::none_of(Vertices(), [&](const Vertex& v) { return height(v) < 0; })) return;

    Polygon kept;
    const auto keep = [&kept](const Vertex& vertex) {
        if (kept.count_ < kMostVertices) kept.vertices_[kept.count_++] = vertex;
    };
    for (std::size_t i = 0; i < count_; ++i) {
        const Vertex& from = vertices_[i];
        const Vertex& to = vertices_[(i + 1) % count_];
        if (height(from) >= 0) keep(from);
        // Negative only when the ends lie strictly on opposite sides, so a vertex on the line is
        // not added twice. Heights of 3 and -1 give t = 3 / 4.
        if (height(from) * height(to) < 0) {
            const float t = height(from) / (height(from) - height(to));
            keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                  Lerp(from.color, to.color, t)});
        }
    }
    *this = kept;
}

void Polygon::Crop(const Rect& rect) {
    Cut(rect.Min(), {1, 0});
    Cut(rect.Min(), {0, 1});
    Cut(rect.Max(), {-1, 0});
    Cut(rect.Max(), {0, -1});
}

}  // namespace engine::ui
