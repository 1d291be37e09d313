/*
 * Checks which control a finger reaches and what that control hears from press to lift. Tests
 * press, move and lift fingers through the fixture, then compare the words of a Recorder: down and
 * up come from calls bound to the button, press, release and click from the touch listener. Asking
 * for the words also clears them, so each expectation covers what happened since the last one.
 */
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

class TouchTest : public UiTest {
protected:
    void ShowButton() {
        Show(
            "[{name: Fire, Widget: {size: 100}, Button: {onPress: Down, onRelease: Up}, "
            "Recorder: {}}]");
    }
};

TEST_F(TouchTest, AClickNeedsTheFingerToLiftOverTheArea) {
    ShowButton();
    Press({0, 0}, 3);
    // Fire reaches 50 units from its middle, so 40 is still over it, while the 60 used below is
    // outside.
    Move({40, 40}, 3);
    Release(3);
    EXPECT_EQ(Heard("Fire"), "down3 press up3 release click");
    EXPECT_TRUE(TouchRouter::Get().HoldsFinger(3)) << "the game must skip the last frame too";

    Press({0, 0});
    EXPECT_FALSE(TouchRouter::Get().HoldsFinger(3));
    Move({60, 0});
    Release();
    EXPECT_EQ(Heard("Fire"), "down0 press up0 release");

    // A finger that goes down outside is not caught when it slides in.
    Press({60, 0});
    EXPECT_FALSE(TouchRouter::Get().HoldsFinger(0));
    Move({0, 0});
    Release();
    EXPECT_EQ(Heard("Fire"), "");

    Press({0, 0});
    Input::Get().ReleaseAll();
    RunFrames();
    EXPECT_EQ(Heard("Fire"), "down0 press up0 release") << "a cancelled touch is no click";
}

TEST_F(TouchTest, EachPressOfAButtonHasExactlyOneRelease) {
    ShowButton();
    Press({0, 0}, 1);
    Press({0, 0}, 2);
    The<Button>("Fire").SetEnabled(false);
    Release(2);
    Release(1);
    // The bound calls frame the whole time the button is held: down with the first finger, up with
    // the last. The listener hears both fingers. Disabling the button in between does not swallow
    // the up, but no click follows.
    EXPECT_EQ(Heard("Fire"), "down1 press press release up1 release");

    // A press that was refused stays refused.
    Press({0, 0});
    // The finger belongs to the interface even though the button is disabled.
    EXPECT_TRUE(TouchRouter::Get().HoldsFinger(0));
    The<Button>("Fire").SetEnabled(true);
    Release();
    EXPECT_EQ(Heard("Fire"), "");

    // Hidden and shown again, it is let go of at once and hears nothing when the finger lifts.
    Press({0, 0});
    At("Fire").SetActive(false);
    EXPECT_EQ(Heard("Fire"), "down0 press up0");
    At("Fire").SetActive(true);
    Release();
    EXPECT_EQ(Heard("Fire"), "");

    Press({0, 0});
    // The router has to cope with a lift whose target is gone; reaching the end of the test is the
    // check.
    At("Fire").DestroyNow();
    Release();
}

TEST_F(TouchTest, AClickThatHidesTheButtonStillReachesItsOtherListeners) {
    // Hide deactivates the object in the middle of the click, before the Recorder has heard it.
    Show("[{name: Close, Widget: {size: 100}, Button: {onClick: Hide}, Recorder: {}}]");
    Tap({0, 0});
    EXPECT_FALSE(At("Close").IsActive());
    EXPECT_EQ(Heard("Close"), "press release click");
}

TEST_F(TouchTest, AClearMaskSwallowsTouchesUnlessAControlIsLiftedAboveIt) {
    Show(R"([{name: Mask, Panel: {depth: 12}, Widget: {alpha: 0}, Stretch: {}, HitArea: {}},
             {name: Screen, Panel: {depth: 10}, children: [
                 {name: Play, Widget: {size: 100, depth: 99}, HitArea: {}, Recorder: {}}]}])");
    // Heard empties the record, so each call judges its own tap.
    const auto reaches = [this] {
        Tap({0, 0});
        return !Heard("Play").empty();
    };
    // Play's widget depth of 99 does not help, because it counts within a panel of depth 10, below
    // the mask's 12. A panel of its own lifts Play to 15, and at 11 it is below the mask again.
    EXPECT_FALSE(reaches());
    At("Play").AddComponent<Panel>().depth = 15;
    EXPECT_TRUE(reaches());
    The<Panel>("Play").depth = 11;
    EXPECT_FALSE(reaches());
    The<HitArea>("Mask").SetEnabled(false);
    EXPECT_TRUE(reaches());
    root->eventMask = {};
    EXPECT_FALSE(reaches());
}

TEST_F(TouchTest, AreasFollowTheirWidgetUnlessSizedByHandAndAreClipped) {
    Show(R"([{name: Turned, rotation: [0, 0, 90], Widget: {size: [100, 10]}, HitArea: {reach: 5}},
             {name: Fixed, position: [200, 0], Widget: {size: 100}, HitArea: {autoResize: false, size: 10}},
             {name: Flat, scale: 0, Widget: {size: 900}, HitArea: {}},
             {position: [-200, 0], Widget: {size: 50}, Panel: {clips: true},
              children: [{name: Clipped, Widget: {size: 200}, HitArea: {}}]}])");
    // Turned covers 100 x 10 plus 5 on each side; upright that is 10 to either side and 55 up and
    // down. Fixed covers 5 around x = 200, and Clipped ends with its panel at -225. Flat would
    // cover all six points if a scale of 0 did not rule it out.
    const struct {
        Vec2 units;
        std::string hit;
    } cases[] = {{{8, 53}, "Turned"}, {{20, 0}, ""},          {{204, 0}, "Fixed"},
                 {{210, 0}, ""},      {{-220, 0}, "Clipped"}, {{-230, 0}, ""}};
    for (const auto& [units, hit] : cases) {
        const HitArea* area = TouchRouter::Get().HitAt(PixelAt(units));
        EXPECT_EQ(area ? area->Object().name : "", hit) << units.x;
    }
}

TEST_F(TouchTest, ASliderFollowsTheFingerAndMovesItsThumb) {
    Show(R"([{name: Volume, Sprite: {size: [20, 200], fillDirection: Up}, HitArea: {},
              Slider: {thumb: Thumb}, children: [{name: Thumb}]}])");
    Press({0, -50});
    // The area runs from -100 to 100, so -50 is a quarter of the way up. The next move leaves it
    // at the top and the side, and the value stops at 1.
    EXPECT_NEAR(The<Sprite>("Volume").fill, 0.25, 1e-4);
    Move({90, 200});
    EXPECT_EQ(The<Slider>("Volume").value, 1);
    EXPECT_THAT(UnitsOf("Thumb"), IsAt(0, 100));
}

}  // namespace
}  // namespace engine::ui
