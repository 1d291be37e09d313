/*
 * Checks dragging, gliding, springing back and centring in a scroll view. The fixture resets the
 * view so that Cell0 is in the middle of the top row, at y = 50; after scrolling by s, cell i is
 * at 50 - 50 * i + s, which gives the positions expected below. Input goes through the touch
 * helpers, and finishes counts the calls of the centring callback.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/panel.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

/// Twenty cells of 50 units in a view of 150, whose top is at y = 75.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        std::string cells;
        for (int i = 0; i < 20; ++i) {
            cells += fmt::format(
                "{{name: Cell{}, Widget: {{size: 50}}, Button: {{}}, Recorder: {{}}}},", i);
        }
        Show(R"([{name: List, Widget: {size: 150}, Panel: {clips: true}, ScrollView: {}, children: [
            {name: Grid, Grid: {cellSize: 50, direction: Vertical, pivot: Top},
             CenterOnChild: {enabled: false}, children: [)" +
             cells + "]}]}]");
        view = The<ScrollView>("List");
        view->ResetPosition();
        The<CenterOnChild>("Grid").onFinished = [this] { ++finishes; };
    }

    /// Upwards from the middle, over ten frames.
    void DragBy(float units) {
        Press({0, 0});
        for (int step = 1; step <= 10; ++step) Move({0, units * static_cast<float>(step) / 10});
    }

    Ref<ScrollView> view;
    int finishes = 0;
};

TEST_F(ScrollViewTest, ADragFromACellScrollsGlidesAndCancelsTheClick) {
    // Game time almost stands still, so the glide checked below has to run on real time.
    Time::Get().SetScale(1e-7f);
    Press({0, 0});
    // Four units are still a click and leave the list alone, while the 60 units further down turn
    // the press into a drag.
    Move({0, 4});
    Release();
    EXPECT_EQ(Heard("Cell1"), "press release click");
    EXPECT_NEAR(view->Scrolled(), 0, 0.01);

    DragBy(60);
    EXPECT_THAT(UnitsOf("Cell1"), IsAt(0, 60)) << "the cell stays under the finger";
    Release();
    EXPECT_EQ(Heard("Cell1"), "press release");
    RunSeconds(2);
    EXPECT_GT(view->Scrolled(), 120);
}

TEST_F(ScrollViewTest, ItResistsBeyondItsEndsAndSpringsBack) {
    DragBy(-60);
    EXPECT_THAT(view->Scrolled(), testing::AllOf(testing::Lt(-5), testing::Gt(-40)));
    Release();
    RunSeconds(1);
    EXPECT_NEAR(view->Scrolled(), 0, 0.01);

    Input::Get().MoveMouse(PixelAt({0, 0}));
    Input::Get().TurnWheel(-100);
    RunSeconds(2);
    // The cells are 20 * 50 = 1000 high in a view of 150, so scrolling ends at 850: 50 - 950 + 850
    // = -50.
    EXPECT_THAT(UnitsOf("Cell19"), IsAt(0, -50));
}

TEST_F(ScrollViewTest, CentringEndsOnACellAndCallsBackOnce) {
    The<CenterOnChild>("Grid").SetEnabled(true);
    DragBy(110);
    // The finger rests before it lifts, so that the distance alone decides: after 110 units Cell3
    // is at 10 and Cell2 at 60, and the nearer one is centred.
    RunSeconds(0.5);
    Release();
    RunSeconds(2);
    EXPECT_THAT(UnitsOf("Cell3"), IsAt(0, 0));
    EXPECT_EQ(finishes, 1);

    The<CenterOnChild>("Grid").CenterOn(At("Cell9"), view->WorldPoint(Side::Top));
    RunSeconds(2);
    EXPECT_THAT(UnitsOf("Cell9"), IsAt(0, 75));
}

TEST_F(ScrollViewTest, MovesAndResetsShowAtOnceAndCallNobody) {
    The<CenterOnChild>("Grid").SetEnabled(true);
    The<CenterOnChild>("Grid").Recenter();
    const Panel& panel = The<Panel>("List");
    EXPECT_FALSE(panel.IsVisible(At("Cell7").Position()));

    // This scrolls by five cells, 250 units. Cell3 then spans 125 to 175, above the view's top at
    // 75. Visibility is read before a frame runs.
    view->MoveBy(At("Cell2").Position() - At("Cell7").Position());
    EXPECT_THAT(UnitsOf("Cell7"), IsAt(0, -50));
    EXPECT_TRUE(panel.IsVisible(At("Cell7").Position()));
    EXPECT_FALSE(panel.IsVisible(The<Widget>("Cell3")));
    RunSeconds(1);

    view->ResetPosition();
    EXPECT_THAT(UnitsOf("Cell0"), IsAt(0, 50));
    RunSeconds(1);
    EXPECT_EQ(finishes, 0);
}

TEST_F(ScrollViewTest, DisabledItStaysWhereItIs) {
    DragBy(30);
    view->SetEnabled(false);
    Move({0, 70});
    Release();
    DragBy(60);
    EXPECT_NEAR(view->Scrolled(), 30, 0.01);
}

}  // namespace
}  // namespace engine::ui
