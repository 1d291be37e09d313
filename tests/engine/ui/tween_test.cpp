/*
 * Checks how tweens and sprite animations move through time. Each test shows objects whose
 * animation starts by itself or by a call, lets a set time pass, and compares the animated value
 * with the share of a one-second run that should be over. Enabled or playing state tells whether a
 * run has ended.
 */
#include "engine/ui/tween.h"

#include "engine/ui/sprite.h"
#include "engine/ui/sprite_animation.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

using UiTweenTest = UiTest;

TEST_F(UiTweenTest, PlaysBothWaysFromWhereItIsEvenInAPausedGame) {
    Time::Get().SetScale(1e-7f);
    Show("[{name: Toast, Widget: {}, AlphaTween: {from: 1, to: 0, enabled: false}}]");
    Tween& tween = The<Tween>("Toast");
    const float& alpha = The<Widget>("Toast").alpha;
    int finishes = 0;
    tween.finished.Add(this, [&] { ++finishes; });

    tween.PlayForward();
    RunSeconds(0.5);
    EXPECT_NEAR(alpha, 0.5, 0.02);
    tween.PlayReverse();
    RunSeconds(0.25);
    EXPECT_NEAR(alpha, 0.75, 0.03);

    // Reset while it runs backwards, it is fully shown and stays so.
    tween.ResetToBeginning();
    // The single finish counted at the end falls here: neither earlier run got to an end, and the
    // last one hardly moves.
    RunSeconds(0.25);
    EXPECT_EQ(alpha, 1);
    EXPECT_FALSE(tween.IsEnabled());

    // On game time, two seconds at this scale are 2e-7 seconds, so the restarted tween stays at
    // its start.
    tween.realTime = false;
    tween.Restart();
    RunSeconds(2);
    EXPECT_NEAR(alpha, 1, 1e-4);
    EXPECT_EQ(finishes, 1);
}

TEST_F(UiTweenTest, LoopsUntilToldToFinishItsCycle) {
    Show(R"([{name: Lamp, PositionTween: {to: [100, 0, 0], style: Loop, delay: 0.5}},
             {name: Swing, PositionTween: {to: [100, 0, 0], style: PingPong}}])");
    RunSeconds(1.75);
    // Lamp waits 0.5 and is 0.25 into its second run; Swing is 0.75 into its way back.
    EXPECT_NEAR(UnitsOf("Lamp").x, 25, 2);
    EXPECT_NEAR(UnitsOf("Swing").x, 25, 2);

    The<Tween>("Lamp").style = Tween::Style::Once;
    RunSeconds(0.5);
    EXPECT_TRUE(The<Tween>("Lamp").IsEnabled());
    RunSeconds(0.5);
    EXPECT_FALSE(The<Tween>("Lamp").IsEnabled());
    EXPECT_THAT(UnitsOf("Lamp"), IsAt(100, 0));
}

TEST_F(UiTweenTest, ASpriteAnimationHoldsItsLastFrameUntilRestarted) {
    Show(R"([{name: Walk, Sprite: {atlas: Test},
              SpriteAnimation: {prefix: walk_, framesPerSecond: 10, loops: false}}])");
    EXPECT_EQ(The<Sprite>("Walk").sprite, "walk_1");
    // Frames last 0.1 seconds, so a loop would show walk_1 again at 0.45.
    RunSeconds(0.45);
    EXPECT_EQ(The<Sprite>("Walk").sprite, "walk_2");
    EXPECT_FALSE(The<SpriteAnimation>("Walk").IsPlaying());
    The<SpriteAnimation>("Walk").Restart();
    EXPECT_EQ(The<Sprite>("Walk").sprite, "walk_1");
}

}  // namespace
}  // namespace engine::ui
