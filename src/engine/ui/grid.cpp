/*
 * Two layouts that fill a block row by row or line by line from its top left, with the block's
 * pivot at the object's own origin. Grid gives each active child a cell of one fixed size, when it
 * is due or on request. Table first lets its children arrange themselves, then sizes columns and
 * rows by their largest content. Both leave the children's z alone.
 */
#include "engine/ui/grid.h"

#include <numeric>

#include "engine/ui/widget.h"

namespace engine::ui {

void Grid::Describe(Description<Grid>& type) {
    type.Field("cellSize", &Grid::cellSize).Field("direction", &Grid::direction);
    type.Field("perLine", &Grid::perLine).Field("pivot", &Grid::pivot);
    type.Field("sortsByName", &Grid::sortsByName).Method("Reposition", &Grid::Reposition);
}

void Grid::Arrange() {
    if (due_) Reposition();
}

void Grid::Reposition() {
    due_ = false;
    std::vector<SceneObject*> cells = Object().Children();
    std::erase_if(cells, [](const SceneObject* cell) { return !cell->IsActive(); });
    if (cells.empty()) return;
    // A stable sort leaves children of the same name in their order under the parent.
    if (sortsByName) std::ranges::stable_sort(cells, {}, &SceneObject::name);

    const int count = static_cast<int>(cells.size());
    // With fewer children than perLine the line shrinks to their count, so the pivot applies to
    // the cells really used.
    const int length = perLine > 0 ? std::min(perLine, count) : count;
    const auto span = [this](int along, int across) {
        return cellSize *
               (direction == Direction::Horizontal ? Vec2(along, across) : Vec2(across, along));
    };
    // The division rounds up: 7 cells in lines of 3 need 3 lines.
    const Rect block = RectAt(Vec2(0), pivot, span(length, (count + length - 1) / length));
    for (int i = 0; i < count; ++i) {
        // With cells of 100 by 50 and 3 in a row, cell 5 is in column 2 of row 1, and its centre
        // lies (250, 75) from the corner. The y is then negated because it points up.
        const Vec2 fromCorner = span(i % length, i / length) + cellSize / 2.0f;
        const Vec2 center = PointOn(block, Side::TopLeft) + fromCorner * Vec2(1, -1);
        cells[i]->SetLocalPosition(Vec3(center, cells[i]->LocalPosition().z));
    }
}

void Table::Describe(Description<Table>& type) {
    type.Field("columns", &Table::columns).Field("gap", &Table::gap);
    type.Field("pivot", &Table::pivot).Field("align", &Table::align);
}

void Table::Arrange() {
    std::vector<std::pair<SceneObject*, Rect>> cells;
    for (SceneObject* child : Object().Children()) {
        // A child must have its own size before it can be measured.
        ArrangeTree(*child);
        // A child without content takes no cell, so it leaves no hole in the table.
        if (const auto bounds = ContentBounds(*child)) cells.emplace_back(child, *bounds);
    }
    if (cells.empty()) return;

    // Each width and height includes one gap.
    const std::size_t across =
        columns > 0 ? std::min<std::size_t>(columns, cells.size()) : cells.size();
    std::vector<float> widths(across);
    // Five cells in 2 columns make 3 rows. Without a column count, everything stands in one row.
    std::vector<float> heights((cells.size() + across - 1) / across);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        widths[i % across] = std::max(widths[i % across], cells[i].second.width + gap.x);
        heights[i / across] = std::max(heights[i / across], cells[i].second.height + gap.y);
    }

    // Adds up the columns and rows before the given ones, which leads to the cell's top left
    // corner.
    const auto reach = [&](std::size_t column, std::size_t row) {
        return Vec2(std::accumulate(widths.data(), widths.data() + column, 0.0f),
                    std::accumulate(heights.data(), heights.data() + row, 0.0f));
    };
    // The sums hold one gap too many: widths of 50 and 30 with a gap of 10 are stored as 60 and
    // 40, and the block is 90 wide.
    const Rect block = RectAt(Vec2(0), pivot, reach(widths.size(), heights.size()) - gap);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [child, bounds] = cells[i];
        const Vec2 corner =
            PointOn(block, Side::TopLeft) + reach(i % across, i / across) * Vec2(1, -1);
        const Vec2 size = Vec2(widths[i % across], heights[i / across]) - gap;
        // Measured between the same point of the cell and of the content, because the content need
        // not be centred on the child's origin.
        const Vec2 move =
            PointOn(RectAt(corner, Side::TopLeft, size), align) - PointOn(bounds, align);

        // Rounding alone must not keep a table moving, and its geometry rebuilding.
        constexpr float kSlack = 1e-2f;
        if (glm::length(move) > kSlack)
            child->SetLocalPosition(child->LocalPosition() + Vec3(move, 0));
    }
}

}  // namespace engine::ui
