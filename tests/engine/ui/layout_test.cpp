/*
 * Checks where anchors, stretches, grids and tables put their objects, and in which order the
 * screen is surveyed. Each test shows a small scene, which runs it once, then compares positions
 * in interface units, measured from the middle of the root. Later steps change fields and let
 * frames run, unless the point is that a call acts at once.
 */
#include "engine/ui/anchor.h"
#include "engine/ui/grid.h"
#include "engine/ui/placement.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsAndStretchesFollowTheScreenTheirFieldsAndTheirGroup) {
    Show(R"([{name: Group, children: [
        {name: Bar, Anchor: {side: Top}, Widget: {size: [0, 40]}, Stretch: {axes: Horizontal, margin: 10},
         children: [{name: Home, Widget: {size: 20}, Anchor: {side: Right, offset: [-5, 0]}}]},
        {name: Body, Widget: {pivot: TopLeft}, Stretch: {margin: [10, 40, 30, 0]}},
        {name: Marker, Anchor: {relativeOffset: [0.25, -0.5]}}]}])");
    // The bar is 960 - 2 * 10 = 940 wide, so its right edge is at 470. Home is placed inside that
    // edge: 470 - 10 for half its size - 5 of offset = 455.
    EXPECT_THAT(UnitsOf("Home"), IsAt(455, 220));
    // Margins run left, top, right, bottom: the corner is at (-480 + 10, 240 - 40) and the size is
    // (960 - 40, 480 - 40).
    EXPECT_THAT(UnitsOf("Body"), IsAt(-470, 200));
    EXPECT_THAT(The<Widget>("Body").Size(), IsAt(920, 440));
    EXPECT_THAT(At("Marker").Position(), IsAt(1, -1)) << "a world unit is half the height";

    Screen::Get().Resize(800, 480);
    The<Anchor>("Marker").relativeOffset = {0.1, 0};
    At("Group").SetLocalPosition({0, 7, 0});
    RunFrames();
    // The height stays 480 units, so the screen is now 800 wide: 400 - 10 - 10 - 5 = 375. The 7
    // comes from the group, which the anchors keep as their origin.
    EXPECT_THAT(UnitsOf("Home"), IsAt(375, 227));
    EXPECT_THAT(UnitsOf("Marker"), IsAt(80, 7));

    root->height = 960;
    RunFrames();
    // At 960 units of height the same pixels are 1600 units wide, so the right edge lies at 800.
    EXPECT_THAT(UnitsOf("Home"), IsAt(775, 467));
}

TEST_F(LayoutTest, ARunOnceAnchorRunsAgainWhenEnabled) {
    Show("[{name: Once, Anchor: {offset: [5, 0], runsOnce: true}}]");
    The<Anchor>("Once").offset = {9, 0};
    RunFrames();
    EXPECT_THAT(UnitsOf("Once"), IsAt(5, 0));
    // No frame runs after this call, so enabling has to place the object itself.
    The<Anchor>("Once").SetEnabled(true);
    EXPECT_THAT(UnitsOf("Once"), IsAt(9, 0));
}

TEST_F(LayoutTest, AnAnchorCanPointAtAControlOfAHiddenScreen) {
    Show(
        R"([{name: Finger, Anchor: {}}, {name: Hidden, active: false, position: [0, 10], children: [
        {name: Next, Widget: {size: [100, 40], pivot: Left}, Anchor: {side: BottomRight}}]}])");
    The<Anchor>("Finger").PlaceLike(The<Anchor>("Next"));
    // Next would fill x from 380 to 480 and y from -240 to -200, raised by its parent's 10. The
    // finger goes to the middle of that area, not to the pivot on its left edge.
    EXPECT_THAT(UnitsOf("Finger"), IsAt(430, -210));
    EXPECT_FALSE(At("Next").IsLive());
}

TEST_F(LayoutTest, AGridSkipsInactiveChildrenAndSortsOnlyWhenAsked) {
    Show(R"([{name: Grid, Grid: {cellSize: [100, 50], perLine: 2},
              children: [{name: b}, {name: off, active: false}, {name: a10}, {name: a2}]}])");
    // Cells fill from the top left corner, so the first middle is half a cell in. The inactive
    // child takes no cell, which puts a10 second and a2 on the next row.
    EXPECT_THAT(UnitsOf("b"), IsAt(50, -25));
    EXPECT_THAT(UnitsOf("a10"), IsAt(150, -25));
    EXPECT_THAT(UnitsOf("a2"), IsAt(50, -75));

    Grid& grid = The<Grid>("Grid");
    grid.sortsByName = true;
    grid.direction = Direction::Vertical;
    grid.pivot = Side::Center;
    grid.Reposition();
    // Names sort character by character, a10 before a2. Two go down the first column and b starts
    // the second; the block of 200 x 100 is centred on the grid.
    EXPECT_THAT(UnitsOf("a10"), IsAt(-50, 25));
    EXPECT_THAT(UnitsOf("a2"), IsAt(-50, -25));
    EXPECT_THAT(UnitsOf("b"), IsAt(50, 25));
}

TEST_F(LayoutTest, ATableAndABackingFollowTheirContent) {
    Show(R"([{name: Row, Table: {gap: 10}, children: [
        {name: Icon, Widget: {size: 20}},
        {name: Backing, Widget: {}, Stretch: {container: Text, margin: -5},
         children: [{name: Text, Widget: {size: [40, 10]}}]}]}])");
    // The backing is the text plus 5 on each side, 50 wide. The row is 20 + 10 + 50 = 80 wide and
    // centred, so the icon spans -40 to -20.
    EXPECT_THAT(UnitsOf("Icon"), IsAt(-30, 0));

    The<Widget>("Text").size.x = 140;
    RunFrames();
    EXPECT_THAT(The<Widget>("Backing").Size(), IsAt(150, 20));
    EXPECT_THAT(UnitsOf("Icon"), IsAt(-80, 0));
    EXPECT_THAT(UnitsOf("Text"), IsAt(15, 0));
}

TEST_F(LayoutTest, CellsThatShareATablesWidthStandSideBySide) {
    Show(R"([{name: Strip, Widget: {size: [300, 60]}, Table: {}, children: [
        {name: A, Widget: {}, Stretch: {relativeSize: [0.25, 1]}},
        {name: B, Widget: {}, Stretch: {relativeSize: [0.25, 1]}},
        {name: C, Widget: {}, Stretch: {relativeSize: [0.5, 1]}}]}])");
    EXPECT_THAT(The<Widget>("A").Size(), IsAt(75, 60));
    // The cells are 75, 75 and 150 wide and run from -150: the middle of A is at -150 + 37.5.
    EXPECT_THAT(UnitsOf("A"), IsAt(-112.5, 0));
    EXPECT_THAT(UnitsOf("B"), IsAt(-37.5, 0));
    EXPECT_THAT(UnitsOf("C"), IsAt(75, 0));

    // Hiding a cell gives its share to the others, as the upgrade bench does with its stats.
    At("C").SetActive(false);
    The<Stretch>("A").relativeSize.x = The<Stretch>("B").relativeSize.x = 0.5f;
    RunFrames();
    EXPECT_THAT(UnitsOf("A"), IsAt(-75, 0));
    EXPECT_THAT(UnitsOf("B"), IsAt(75, 0));
}

TEST_F(LayoutTest, AStretchedCellOfAGridKeepsItsPlace) {
    Show(R"([{name: Grid, Grid: {cellSize: [100, 50]}, Widget: {size: [200, 50]}, children: [
        {name: a, Widget: {}, Stretch: {relativeSize: [0.4, 1]}},
        {name: b, Widget: {}, Stretch: {relativeSize: [0.4, 1]}}]}])");
    EXPECT_THAT(The<Widget>("b").Size(), IsAt(80, 50));
    // The stretched width of 80 does not move the cells: their middles stay 100 apart.
    EXPECT_THAT(UnitsOf("a"), IsAt(50, -25));
    EXPECT_THAT(UnitsOf("b"), IsAt(150, -25));
}

TEST_F(LayoutTest, TheSurveyGoesFromBackToFrontInPixels) {
    Show(R"([{name: Lifted, Panel: {depth: 5}, children: [{name: Nested, Panel: {depth: 1}}]},
             {name: Deep, Widget: {size: 10, depth: 2}, children: [{name: Child, Widget: {}}]},
             {name: Plain, position: [10, 0], children: [{name: Leaf, Widget: {size: [20, 10]}}]}])");
    std::string order;
    for (const Sighting& sighting : SurveyScreen()) {
        if (sighting.object != &root->Object()) order += sighting.object->name + " ";
        if (sighting.object->name != "Plain") continue;
        // Plain has no widget, so its rect is that of Leaf: 20 x 10 units around (10, 0), which is
        // 40 x 20 pixels around (980, 480).
        EXPECT_THAT(sighting.rect.Min(), IsAt(960, 470));
        EXPECT_THAT(sighting.rect.Size(), IsAt(40, 20));
    }
    // Nested comes after Lifted and Child after Deep, although their own depths are lower than
    // their parents'.
    EXPECT_EQ(order, "Plain Leaf Deep Child Lifted Nested ");
}

}  // namespace
}  // namespace engine::ui
