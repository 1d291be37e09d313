#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/rects.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::ui {

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// A convex piece of a widget's picture.
class Polygon {
public:
    /// `uv` runs from the top left of the picture, as textures do.
    static Polygon Quad(const Rect& rect, const Rect& uv, Color top, Color bottom);

    std::span<Vertex> Vertices() { return {vertices_.data(), count_}; }
    std::span<const Vertex> Vertices() const { return {vertices_.data(), count_}; }
    bool IsEmpty() const { return count_ < 3; }

    /// Keeps what lies on the side of the line through `point` that `normal` points to.
    void Cut(const Vec2& point, const Vec2& normal);
    void Crop(const Rect& rect);

private:
    /// Enough for a quad that a radial fill and then a turned clip rectangle have cut.
    static constexpr std::size_t kMostVertices = 10;

    std::array<Vertex, kMostVertices> vertices_;
    std::size_t count_ = 0;
};

/// Pieces with equal paints can share a draw. Without a texture the material's own is used.
struct Paint {
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture;

    friend bool operator==(const Paint&, const Paint&) = default;
};

/// What a widget draws, in its own space and before its colour is applied.
struct Shape {
    /// Whether a piece takes the widget's colour or only its alpha.
    enum class Tint { Widget, Own };

    /// How the shape is moved onto whole pixels while it stands upright.
    enum class Snap { Vertices, Origin, None };

    struct Piece {
        Polygon polygon;
        Paint paint;
        Tint tint = Tint::Widget;
    };

    void AddQuad(const Paint& paint, const Rect& rect, const Rect& uv) {
        pieces.push_back({Polygon::Quad(rect, uv, kWhite, kWhite), paint});
    }

    std::vector<Piece> pieces;
    Snap snap = Snap::Vertices;
};

}  // namespace engine::ui
