/*
 * Recycles a row or column of cells so that scrolling finds no end. `OnWake` takes the spacing
 * from the grid, `InitPoolList` must be called to gather the cells, and `OnLateFrame` then moves
 * at most one cell a frame. The order of the list has to match the order on screen, since the
 * front and back are taken as its two ends.
 */
#include "framework/ui/widgets/endless_list.h"

#include "engine/ui/grid.h"
#include "engine/ui/panel.h"

namespace kestrova {

namespace ui = engine::ui;

void ScrollViewLoopControl::Describe(Description<ScrollViewLoopControl>& type) {
    type.Field("perfix", &ScrollViewLoopControl::perfix);
    type.Method("InitPoolList", &ScrollViewLoopControl::InitPoolList);
}

void ScrollViewLoopControl::OnWake() {
    const auto* grid = Object().GetComponent<ui::Grid>();
    if (!grid) return;

    // A vertical grid runs downward.
    const bool isHorizontal = grid->direction == ui::Direction::Horizontal;
    step_ = isHorizontal ? Vec3(grid->cellSize.x, 0, 0) : Vec3(0, -grid->cellSize.y, 0);
}

void ScrollViewLoopControl::InitPoolList() {
    itemList.clear();
    for (SceneObject* child : Object().Children()) {
        auto* widget = child->GetComponent<ui::Widget>();
        if (!widget) continue;
        // Numbered by place in the list, so children without a widget leave no gap: `cell_000`,
        // `cell_001`.
        child->name = fmt::format("{}_{:03}", perfix, itemList.size());
        itemList.emplace_back(widget);
    }
}

void ScrollViewLoopControl::OnLateFrame() {
    // Cells destroyed elsewhere must go first, as the ends are dereferenced below.
    std::erase(itemList, nullptr);
    const auto* panel = Object().GetComponentInParents<ui::Panel>();
    if (!panel || itemList.size() < 2) return;

    ui::Widget& first = *itemList.front();
    ui::Widget& last = *itemList.back();
    // Both ends shown or both hidden gives no side to extend, so nothing moves.
    if (panel->IsVisible(first) == panel->IsVisible(last)) return;
    if (panel->IsVisible(first)) {
        // With cells at y 0, -100 and -200 the step is -100, so the last lands at 100. The
        // rotation then makes it the front, keeping list and screen in the same order.
        last.Object().SetLocalPosition(first.Object().LocalPosition() - step_);
        std::rotate(itemList.begin(), itemList.end() - 1, itemList.end());
    } else {
        first.Object().SetLocalPosition(last.Object().LocalPosition() + step_);
        std::rotate(itemList.begin(), itemList.begin() + 1, itemList.end());
    }
}

}  // namespace kestrova
