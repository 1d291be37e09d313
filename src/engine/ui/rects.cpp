#include "engine/ui/rects.h"

namespace engine::ui {

Rect Inset(const Rect& rect, const Edges& edges) {
    return Rect::FromCorners(rect.Min() + Vec2(edges.left, edges.bottom),
                             rect.Max() - Vec2(edges.right, edges.top));
}

Rect Union(const Rect& first, const Rect& second) {
    return Rect::FromCorners(glm::min(first.Min(), second.Min()),
                             glm::max(first.Max(), second.Max()));
}

Rect Intersection(const Rect& first, const Rect& second) {
    const Vec2 min = glm::max(first.Min(), second.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(first.Max(), second.Max())));
}

bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
}

Rect Transformed(const Rect& rect, const Mat4& matrix) {
    const Bounds moved = Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(matrix);
    return Rect::FromCorners(Vec2(moved.min), Vec2(moved.max));
}

}  // namespace engine::ui

void engine::Codec<engine::ui::Edges>::Read(ui::Edges& value, const DataNode& node, const Linker*) {
    if (node.IsList() && node.Items().size() == 2) {
        const auto both = node.As<Vec2>();
        value = {both.x, both.y, both.x, both.y};
    } else {
        const auto each = node.As<Vec4>();
        value = {each.x, each.y, each.z, each.w};
    }
}
