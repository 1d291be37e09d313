/*
 * Tests the interface widgets by building small scenes from text, letting frames or seconds pass,
 * and reading the components' fields back. Times within a test add up, since the scene keeps
 * running between checks. Tolerances leave room for the length of a frame, and exact comparisons
 * are kept for values that have come to rest. The last two tests run the same decoration on a
 * strong and on the weakest device tier.
 */
#include "engine/ui/anchor.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/picture.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/shared_colors.h"
#include "framework/ui/widgets/ui_particle.h"
#include "framework/ui/widgets/ui_particle_system.h"
#include "framework/ui/widgets/widget_tools.h"
#include "game_support/game_test.h"

namespace kestrova {
namespace {

class Pager final : public Component {
public:
    // The drag widget finds its target's methods by name, so they have to be described under the
    // names that it sends.
    static void Describe(Description<Pager>& type) {
        type.Method("ClickLeft", &Pager::Left).Method("ClickRight", &Pager::Right);
    }
    void Left() { turns += "L"; }
    void Right() { turns += "R"; }

    std::string turns;
};

using WidgetsTest = support::GameTest;

TEST_F(WidgetsTest, ASwipeSendsOneCallPastItsThreshold) {
    engine::Screen::Get().Resize(800, 480);
    engine::ComponentRegistry::Get().Add<Pager>("Pager");
    const Pager& pager = *Build("{template: UI/Root, Pager: , HitArea: , UIDrag: {target: .}}")
                              .GetComponent<Pager>();
    engine::Input& input = engine::Input::Get();
    // A drag of 31 to the right sends ClickLeft, 25 is too short to send anything, and 200 to the
    // left sends ClickRight.
    for (const float travel : {31.0f, 25.0f, -200.0f}) {
        input.PressFinger(1, {400, 240});
        // Each drag comes in two halves. The 31 counts as a whole although its halves are 15.5,
        // and the 200 sends one call although each half alone is past the threshold.
        for (const float share : {0.5f, 1.0f}) {
            RunFrames();
            input.MoveFinger(1, {400 + travel * share, 240});
        }
        input.ReleaseFinger(1);
        // Gives the release time to arrive before the same finger is pressed again.
        RunFrames(2);
    }
    EXPECT_EQ(pager.turns, "LR");
}

TEST_F(WidgetsTest, TheLayoutFollowsTheScreensShape) {
    SceneObject& top = Build(
        "{InterfaceRoot: , UIRootExtend: , children: [{Widget: , UIWidgetControl: , ScaleUI: }]}");
    // The width is 480 × 1280 / 720, rounded to 853. The scale of 1.0667 is the 16:9 shape divided
    // by that of 800 by 480, or 1.7778 / 1.6667.
    EXPECT_EQ(top.Child(0).GetComponent<engine::ui::Widget>()->size, Vec2(853, 480));
    EXPECT_NEAR(top.Child(0).LocalScale().x, 1.0667f, 1e-4f);

    // The height in units follows the shape: 1138 on a 720 by 1280 screen makes it 640 units wide,
    // and 960 on a 768 by 1024 screen makes it 720 units wide.
    for (const auto& [width, height, units] : {std::tuple(720, 1280, 1138), {768, 1024, 960}}) {
        engine::Screen::Get().Resize(width, height);
        RunFrames();
        EXPECT_EQ(top.GetComponent<engine::ui::Root>()->height, units);
    }
}

TEST_F(WidgetsTest, AShineSweepsAndRests) {
    const auto& shine = *Build("{Picture: , ButtonFlashControl: {flashTexture: .}}")
                             .GetComponent<engine::ui::Picture>();
    // The checks fall at 0.25, 1.95 and 2.28 s after the start: in the middle of the first sweep,
    // at rest out of sight at -1, and in the middle of the second sweep.
    for (const auto& [seconds, offset] : {std::pair(0.25, 0.0f), {1.7, -1.0f}, {0.33, 0.0f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(shine.uvRect.x, offset, 0.15f);
    }
}

TEST_F(WidgetsTest, AShinesFlashAndPulseFollowItsSweep) {
    const auto& flash = *Build(
                             "{Picture: , ButtonFlashColorControl: {flashTexture: ., "
                             "ChanageColorWidget: .}}")
                             .GetComponent<engine::ui::Picture>();
    const auto& pulse = *Build(
                             "{Picture: , ButtonFlashAlphaControl: {flashTexture: ., "
                             "buttonFlashSprite: ., Curve: [[0, 0], [1, 1]]}}")
                             .GetComponent<engine::ui::Picture>();
    // At 0.25 s the shine is in the middle of its sweep, so the colour and the alpha are both
    // caught on their way. Half a second later the sweep is over and both must be exactly back to
    // normal.
    RunSeconds(0.25);
    EXPECT_GT(flash.color.r, 0.7f);
    EXPECT_NEAR(pulse.alpha, 0.75f, 0.02f);
    RunSeconds(0.5);
    EXPECT_EQ(flash.color, MyColor::normalColor);
    EXPECT_EQ(pulse.alpha, 1);
}

TEST_F(WidgetsTest, AButtonWidensItsHitAreaForFiveFramesThenStops) {
    SceneObject& button = Build("{Widget: {size: [100, 50]}, ExtendButton: {ExtendScale: [2, 3]}}");
    RunFrames();
    // The scene text asks for no hit area, so the button must have added one by now. Its size is
    // 100 × 2 by 50 × 3.
    const auto& area = *button.GetComponent<engine::ui::HitArea>();
    EXPECT_EQ(area.size, Vec2(200, 150));
    // With automatic resizing left on, the area would shrink back to the widget's own size.
    EXPECT_FALSE(area.autoResize);

    RunFrames(5);
    // The button has had its five frames, so a new widget size must leave the area alone. If it
    // were still at work, the area would become 20 by 30.
    button.GetComponent<engine::ui::Widget>()->size = Vec2(10);
    RunFrames();
    EXPECT_EQ(area.size, Vec2(200, 150));
}

TEST_F(WidgetsTest, AnEndlessListFillsTheViewAsItMoves) {
    SceneObject& top = Build(
        "{template: UI/Root, children: [{Widget: {size: [100, 100]}, Panel: {clips: true}, "
        "children: [{name: Grid, "
        "Grid: {cellSize: 50, direction: Vertical, pivot: Center}, ScrollViewLoopControl: {perfix: "
        "item}, children: "
        "[{Widget: {size: 40}}, {Widget: {size: 40}}, {Widget: {size: 40}}, {Widget: {size: 40}}, "
        "{Widget: {size: 40}}]}]}]}");
    SceneObject& grid = *top.Find("Grid");
    RunFrames();
    // Sent by name once a frame has run, so that the grid can lay its cells out before the loop
    // takes their places over.
    grid.Send("InitPoolList");
    for (int step = 1; step <= 50; ++step) {
        // Ten units a frame is a fifth of a cell, so cells cross the edge of the view one at a
        // time.
        grid.SetLocalPosition({0, 10 * step, 0});
        RunFrames();
    }
    // Five cells of 50 make a round of 250. After the list has moved up by 500, the middle cell
    // has gone round twice, from 0 to -500, and is in the middle of the view again.
    EXPECT_EQ(grid.Find("item_002")->LocalPosition().y, -500);

    // And back again, the cells at the top going round to the bottom.
    for (int step = 49; step >= 0; --step) {
        grid.SetLocalPosition({0, 10 * step, 0});
        RunFrames();
    }
    EXPECT_EQ(grid.Find("item_002")->LocalPosition().y, 0);
}

TEST_F(WidgetsTest, AListsSelectionOutOfViewGivesWayToTheNearestCellInView) {
    // Eight cells of 50, of which the view shows the first two and a half.
    SceneObject& list =
        Build(
            "{use: UI/kit, template: UI/Root, children: [{style: list, with: {size: [200, 125], "
            "pitch: [180, 50], "
            "cells: [{style: cell}, {style: cell}, {style: cell}, {style: cell}, {style: cell}, "
            "{style: cell}, {style: cell}, {style: cell}]}}], styles: {cell: {Widget: {size: "
            "40}}}}")
            .Child(0);
    RunFrames();
    const auto& panel = *list.GetComponent<engine::ui::Panel>();
    auto& view = *list.GetComponent<engine::ui::ScrollView>();
    std::vector<Ref<SceneObject>> cells;
    for (int index = 0; index < 8; ++index) cells.emplace_back(&list.Child(0).Child(index));
    // Turns the cell found into its index, or -1 if there is none.
    const auto nearest = [&](int selected) {
        const SceneObject* cell = WidgetTools::NearestInView(panel, cells[selected].Get(), cells);
        const auto found = std::ranges::find(cells, cell, &Ref<SceneObject>::Get);
        return cell ? static_cast<int>(found - cells.begin()) : -1;
    };

    // The selected cell is itself in view, so there is nothing to give way to.
    EXPECT_EQ(nearest(0), -1);
    // The third cell is half cut off and does not count as in view, which makes index 1 the
    // nearest to index 6.
    EXPECT_EQ(nearest(6), 1);
    WidgetTools::ScrollIntoView(view, panel, cells[6].Get(), cells);
    RunFrames();
    EXPECT_TRUE(panel.IsVisible(cells[6]->Position()));
    // With cell 6 scrolled in, cells 5 and 6 are the ones in view. From above, the nearest is 5,
    // and from below it is 6.
    EXPECT_EQ(nearest(0), 5);
    EXPECT_EQ(nearest(7), 6);
}

TEST_F(WidgetsTest, ParticlesAreOwedByTimeAndLimitedByCount) {
    auto& emitter = *Build(
                         "{UIParticleSystem: {MaxParticles: 3, EmissionRate: 10, Duration: 2, "
                         "ParticleLifespan: 1}}")
                         .GetComponent<UIParticleSystem>();
    // One long frame instead of many short ones: 10 a second for 0.25 s owes 2.5 particles, of
    // which 2 can be made.
    runtime.Step(0.25);
    EXPECT_EQ(emitter.Particles.size(), 2u);
    RunSeconds(0.9);
    // By 1.15 s the rate alone would have made 11, but the limit holds it at 3.
    EXPECT_EQ(emitter.Object().ChildCount(), 3u);
    RunSeconds(2);
    // Emission ends at 2 s and a particle lives for 1 s, so by 3.15 s the last one is gone.
    EXPECT_EQ(emitter.Object().ChildCount(), 0u);
}

TEST_F(WidgetsTest, ARadiusParticleCirclesAtItsStartRadiusAndSize) {
    // Numbers from a scene are seldom exactly -1, and still mean "keep" and "for ever".
    auto& emitter = *Build(
                         "{UIParticleSystem: {MaxParticles: 1, EmissionRate: 100, Duration: "
                         "-1.0000001, ParticleLifespan: 10, EmitterType: Radius, StartRadius: 50, "
                         "FinishRadius: -1.0000001, RotatePerSecond: 90, StartParticleSize: 2, "
                         "FinishParticleSize: -1.0000001}}")
                         .GetComponent<UIParticleSystem>();
    RunSeconds(0.1);
    ASSERT_EQ(emitter.Particles.size(), 1u);
    const SceneObject& particle = emitter.Particles[0]->Object();
    const Vec3 first = particle.LocalPosition();
    RunSeconds(1);
    // Taken literally, a finish radius of about -1 would have drawn the particle in by some 5
    // units after a tenth of its life.
    EXPECT_NEAR(glm::length(particle.LocalPosition()), 50, 0.01f);
    // A quarter turn at radius 50 moves it about 70.7 in a straight line.
    EXPECT_GT(glm::distance(particle.LocalPosition(), first), 40);
    EXPECT_FLOAT_EQ(particle.LocalScale().x, 2);
    EXPECT_TRUE(emitter.IsPlaying);
}

TEST_F(WidgetsTest, AnAnimatedGroupStartsOverEachTimeItIsShown) {
    SceneObject& group = Build(
        "{UIAnimControl: , children: [{Widget: , AlphaTween: {from: 0, to: 1, duration: 1}}]}");
    const auto& faded = *group.Child(0).GetComponent<engine::ui::Widget>();
    // Long enough for the fade to finish at 1. Without a fresh start, the alpha would still be 1
    // at the end instead of 0.5.
    RunSeconds(1.5);
    group.SetActive(false);
    group.SetActive(true);
    RunSeconds(0.5);
    EXPECT_NEAR(faded.alpha, 0.5f, 0.05f);
}

TEST_F(WidgetsTest, LayoutTweensMoveTheirAnchorOrStretch) {
    SceneObject& anchored =
        Build("{Widget: , Anchor: , TweenAnchor: {from: [0, 0], to: [1, 0.5], duration: 1}}");
    SceneObject& stretched =
        Build("{Widget: , Stretch: , TweenStretch: {from: [0, 0], to: [1, 0.5], duration: 1}}");
    RunSeconds(0.5);
    // Half way through a one-second tween from (0, 0) to (1, 0.5).
    const Vec2 half(0.5f, 0.25f);
    EXPECT_LT(glm::distance(anchored.GetComponent<engine::ui::Anchor>()->relativeOffset, half),
              0.05f);
    EXPECT_LT(glm::distance(stretched.GetComponent<engine::ui::Stretch>()->relativeSize, half),
              0.05f);
}

TEST_F(WidgetsTest, DecorationsStayOnBetterDevices) {
    const SceneObject& decoration = Build("{Widget: , DisableUI: }");
    RunFrames();
    EXPECT_TRUE(decoration.IsActive());
}

// Needs a fixture of its own, because the tier goes into the settings with which the engine is
// started, before a test's body runs.
struct LowestTierWidgetsTest : support::GameTest {
    LowestTierWidgetsTest() : GameTest(PerformanceLevel::Lowest) {}
};

TEST_F(LowestTierWidgetsTest, DecorationsMarkedForBetterDevicesAreHidden) {
    const SceneObject& decoration = Build("{Widget: , DisableUI: }");
    RunFrames();
    EXPECT_FALSE(decoration.IsActive());
}

}  // namespace
}  // namespace kestrova
