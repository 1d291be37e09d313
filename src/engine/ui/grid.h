#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/side.h"

namespace engine::ui {

enum class Direction { Horizontal, Vertical };

/// Puts its active children at the centres of equal cells, from the top left. It does so when it is
/// enabled and when it is asked, and leaves them alone in between.
class Grid final : public Arranger {
public:
    static void Describe(Description<Grid>& type);

    void Reposition();

    void OnEnable() override { due_ = true; }
    void Arrange() override;

    /// From one centre to the next, so it includes the gap.
    Vec2 cellSize{100};

    /// The way in which a line fills, and how many cells it takes; 0 for all.
    Direction direction = Direction::Horizontal;
    int perLine = 0;

    /// The place of the whole block that lies at this object's origin.
    Side pivot = Side::TopLeft;

    /// By the bytes of the names, instead of in the children's order.
    bool sortsByName = false;

private:
    bool due_ = false;
};

/// Packs its active children into rows, with each column as wide and each row as high as its
/// content needs. It follows changes by itself, as when an icon stands before a number.
class Table final : public Arranger {
public:
    static void Describe(Description<Table>& type);

    void Arrange() override;

    /// 0 for a single row.
    int columns = 0;
    Vec2 gap{0};

    /// The place of the whole block that lies at this object's origin.
    Side pivot = Side::Center;

    /// Where a child sits in a cell that is larger than it.
    Side align = Side::Center;
};

}  // namespace engine::ui
