/*
 * Checks hunt screen widgets by feeding them made-up input and time and reading back what they
 * would show. Fingers and mouse go through the shared Input, and a frame has to run before a
 * widget or a LookDrag step sees the change. The clock scale is shared too, and two tests slow it,
 * to separate game time from real time. The bar, the zoom thumb and the struck-animal word are
 * built as scene objects, while the clock text is checked as a plain function.
 */
#include "animals/animal_display.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/placement.h"
#include "engine/ui/root.h"
#include "game_support/game_test.h"
#include "screens/hunt/energy_slider.h"
#include "screens/hunt/hud.h"
#include "screens/hunt/look_drag.h"
#include "screens/hunt/zoom_slider.h"

namespace kestrova {
namespace {

using engine::Input;

class HuntWidgets : public support::GameTest {
protected:
    /// One character for each segment: lit, blinked out, or not drawn.
    static std::string Segments(SceneObject& bar) {
        std::string row;
        // The order of the sprites gives the order of the characters, so a bar of six with three
        // lit reads "###...". A disabled segment counts as not drawn whatever its alpha.
        for (const auto* segment : bar.GetComponentsInChildren<engine::ui::Sprite>()) {
            row += !segment->IsEnabled() ? '.' : segment->alpha > 0 ? '#' : '-';
        }
        return row;
    }

    /// Puts a finger down and drags it at once.
    std::optional<Vec2> Drag(LookDrag& look, int finger, const Vec2& by) {
        // The first Step sees the finger at its starting place, and its result is dropped. The
        // second returns the move since then, which makes the answer equal to `by` when the drag
        // is accepted. The finger stays down afterwards, so a test must release it before another
        // can lead.
        Input::Get().PressFinger(finger, {10, 10});
        RunFrames();
        look.Step();
        Input::Get().MoveFinger(finger, Vec2(10, 10) + by);
        RunFrames();
        return look.Step();
    }
};

TEST(HuntClock, NeverRoundsUp) {
    // 59.999 would become 60.00 if rounded, so the text has to cut off the digits after the
    // hundredths. A time just below zero shows as zero, without a sign.
    const std::pair<float, const char*> cases[] = {
        {83.456f, "01:23.45"}, {59.999f, "00:59.99"}, {0.5f, "00:00.50"}, {-0.01f, "00:00.00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameInObject::FormatClock(seconds), text);
}

TEST_F(HuntWidgets, LookingFollowsTheFirstFingerAndDropsJumpsExceptInSlowMotion) {
    LookDrag look;
    EXPECT_EQ(Drag(look, 1, {30, 5}), Vec2(30, 5));
    // Finger 1 is still down and owns the look, so the second finger moves nothing.
    EXPECT_EQ(Drag(look, 2, {50, 0}), Vec2(0));

    Input::Get().ReleaseFinger(1);
    // A move of 400 within one frame counts as a jump and gives zero, although finger 3 now leads.
    EXPECT_EQ(Drag(look, 3, {400, 0}), Vec2(0));

    Input::Get().ReleaseFinger(3);
    engine::Time::Get().SetScale(0.5f);
    // The same 400 passes at half speed, so the limit on jumps depends on the time scale.
    EXPECT_EQ(Drag(look, 4, {400, 0}), Vec2(400, 0));
}

/// A development build looks around with the mouse, in a screen of 1280 by 720.
class MouseLook : public support::EngineTest {
protected:
    MouseLook() : EngineTest(Settings()) {}

    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.system.isDevelopmentBuild = true;
        return settings;
    }

    /// Moves the mouse, and steps in the frame after.
    std::optional<Vec2> MoveTo(const Vec2& pointer) {
        Input::Get().MoveMouse(pointer);
        RunFrames();
        return look.Step();
    }

    void Hold(bool down) {
        Input::Get().SetKey(engine::Key::MouseLeft, down);
        RunFrames();
    }

    LookDrag look;
};

TEST_F(MouseLook, TheHeldButtonDragsAboveTheControlsAndALiftStartsAfresh) {
    // Without the button there is no drag at all, which is nullopt and not a zero move.
    EXPECT_EQ(MoveTo({600, 400}), std::nullopt);
    Hold(true);
    // The first step of a hold only records where the drag starts, so it has no move to report.
    // The next one gives 630 - 600 = 30 and 395 - 400 = -5.
    EXPECT_EQ(MoveTo({600, 400}), std::nullopt);
    EXPECT_EQ(MoveTo({630, 395}), Vec2(30, -5));

    // The lowest fifth is the controls': a drag over them pauses the look, which then goes on
    // from where it left off.
    EXPECT_EQ(MoveTo({640, 100}), std::nullopt);
    // Counted from (630, 395), the last place above the controls: 650 - 630 = 20 and 300 - 395 =
    // -95. Counting from (640, 100) would give (10, 200) instead.
    EXPECT_EQ(MoveTo({650, 300}), Vec2(20, -95));

    Hold(false);
    // The pointer travels while the button is up. The new hold must start from (900, 500), or the
    // first move would include that whole way.
    EXPECT_EQ(MoveTo({900, 500}), std::nullopt);
    Hold(true);
    EXPECT_EQ(MoveTo({900, 500}), std::nullopt);
    EXPECT_EQ(MoveTo({890, 520}), Vec2(-10, 20));
}

TEST_F(HuntWidgets, TheZoomThumbKeepsItsGrabAndItsFinger) {
    const auto& thumb = *Build(R"(
        InterfaceRoot:
        children:
          - {Widget: {size: 60}, HitArea: , UISightSlider: {mMinHeight: 0, mMaxHeight: -0.5}})")
                             .GetComponentInChildren<UISightSlider>();
    const Vec2 screen = engine::Screen::Get().Size();
    // The grab is off the thumb's centre on purpose: a thumb that snapped its centre to the finger
    // would report a wrong value for the same travel.
    const Vec2 grab = screen / 2.0f + Vec2(0, 20);
    // The full travel is 0.5 in a world two units high, which is a quarter of the screen's height.
    // A `travels` of 1 therefore means the whole way down, and 0.5 half of it.
    const auto dragDown = [&](int finger, float travels) {
        Input::Get().MoveFinger(finger, grab - Vec2(0, travels * screen.y / 4));
        RunFrames();
        return thumb.value();
    };
    RunFrames();
    Input::Get().PressFinger(1, grab);
    Input::Get().PressFinger(2, grab);
    RunFrames();

    // Finger 2 pressed after finger 1 in the same frame, so its move must leave the thumb alone.
    EXPECT_EQ(dragDown(2, 0.5f), 0);
    Input::Get().ReleaseFinger(2);
    EXPECT_NEAR(dragDown(1, 0.5f), 0.5f, 1e-4);
    // Past either end the value stays at 1 or 0.
    EXPECT_EQ(dragDown(1, 1.5f), 1);
    EXPECT_EQ(dragDown(1, -1), 0);
}

TEST_F(HuntWidgets, EnergySegmentsBlinkInRealTime) {
    SceneObject& bar = Build("EnergySlider: {allAtlas: Atlases/Kit}");
    EnergySlider& slider = *bar.GetComponent<EnergySlider>();
    // Game time nearly stands still here, so a blink timed by it would not finish within the test.
    engine::Time::Get().SetScale(1e-7f);
    slider.CreateSlider(6, 3);
    EXPECT_EQ(Segments(bar), "###...");

    slider.UpdateSlider(1);
    RunSeconds(0.6);
    // A drop from 3 to 1 is not shown at once: after 0.6 seconds the two lost segments are lit,
    // and by 1.7 seconds they have blinked out.
    EXPECT_EQ(Segments(bar), "###...");
    RunSeconds(1.1);
    EXPECT_EQ(Segments(bar), "#--...");

    slider.UpdateSlider(5);
    // A rise lights all but the last new segment at once, so 5 first reads as four, and the fifth
    // is lit after the blinking.
    EXPECT_EQ(Segments(bar), "####..");
    RunSeconds(1.7);
    EXPECT_EQ(Segments(bar), "#####.");
}

TEST_F(HuntWidgets, TheWordOverAStruckAnimalIsCoveredByTheScreens) {
    const auto& root = *Build(R"(
        InterfaceRoot:
        children: [{name: Screens, children: [{name: Veil, Widget: {size: 100}}]}])")
                            .GetComponent<engine::ui::Root>();
    AnimalDisplay& display = *AnimalDisplay::Create();
    display.AnimTextGameobject->SetActive(true);
    RunFrames();

    const std::vector<engine::ui::Placement> order = engine::ui::PlaceAll(root);
    const auto at = [&](const SceneObject& object) {
        // An object that was not placed gets the length of the list, so a missing word fails the
        // comparison below. A smaller index is placed earlier and so lies underneath.
        return std::ranges::find(order, &object, &engine::ui::Placement::object) - order.begin();
    };
    EXPECT_LT(at(display.AnimTextBodyNameLabel->Object()), at(*root.Object().Find("Veil")));
}

}  // namespace
}  // namespace kestrova
