/*
 * Checks that presses, moves and releases sent between frames show up correctly once BeginFrame is
 * called. The tests feed raw changes in, begin a frame and read the touches and keys that this
 * frame reports.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Phase = Touch::Phase;

TEST(Input, ADoubleClickWithinOneFrameLosesNothing) {
    Input input;
    input.MoveMouse({10, 20});
    for (const bool down : {true, false, true, false}) input.SetKey(Key::MouseLeft, down);

    // Four changes arrived at once, and each frame hands out one, so no click is lost. The fifth
    // frame has no touch left.
    for (const Phase phase : {Phase::Began, Phase::Ended, Phase::Began, Phase::Ended}) {
        input.BeginFrame();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
        EXPECT_EQ(input.Touches()[0].position, Vec2(10, 20));
    }
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(Input, FingersKeepTheirIdsUntilFocusIsLost) {
    Input input;
    input.PressFinger(1, {0, 0});
    input.PressFinger(2, {50, 0});
    input.SetKey(Key::Back, true);
    input.BeginFrame();
    EXPECT_TRUE(input.WentDown(Key::Back));

    input.MoveFinger(2, {55, 0});
    input.MoveFinger(2, {60, 5});
    input.BeginFrame();
    EXPECT_FALSE(input.WentDown(Key::Back));
    EXPECT_EQ(input.FindTouch(1)->phase, Phase::Stationary);
    // Moves within a frame add up: (5, 0) + (5, 5).
    EXPECT_EQ(input.FindTouch(2)->delta, Vec2(10, 5));

    input.ReleaseAll();
    input.BeginFrame();
    // A touch cut short is Canceled and not Ended, so it can be told from a finger that was
    // lifted.
    EXPECT_EQ(input.FindTouch(2)->phase, Phase::Canceled);
    EXPECT_TRUE(input.WentUp(Key::Back));
}

}  // namespace
}  // namespace engine
