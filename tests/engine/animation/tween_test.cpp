/*
 * Checks tweens that move, scale and turn an object over time. The model is a child of an object
 * at x = 100, so world and local targets give different results. Each test starts a tween, runs
 * part of it and compares the pose with the eased value worked out by hand.
 */
#include "engine/animation/tween.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public support::EngineTest {
protected:
    SceneObject& model = Build("{position: [100, 0, 0], children: [{name: Model}]}").Child(0);
};

TEST_F(TweenTest, ANewTweenReplacesOnlyOneOfItsKind) {
    tween::MoveTo(model, {0, 0, 0}, 1, Easing::OutQuad);
    tween::ScaleTo(model, Vec3(3), 1);
    RunSeconds(0.5);
    // OutQuad is at 0.75 half way through, so x has gone from 100 to 25.
    EXPECT_NEAR(model.Position().x, 25, 0.01f);

    // A local move replaces the world move, as both drive the position, while the scaling runs on
    // to 3.
    tween::MoveLocalTo(model, {0, 7, 0}, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(model.Position(), Vec3(100, 7, 0));
    EXPECT_EQ(model.LocalScale(), Vec3(3));
    EXPECT_FALSE(tween::IsTweening(model));
}

TEST_F(TweenTest, TurnsTheShortWay) {
    const struct {
        // Each axis turns by its own shorter way: 350 to 30 passes 370, which is 10. A pitch of
        // 100 can also be read back as (80, 180, 180), and blending from those angles would miss
        // 120.
        Vec3 from, to, halfWay;
    } cases[] = {{{0, 350, 0}, {0, 30, 0}, {0, 10, 0}},
                 {{-10, 0, 20}, {30, 0, -40}, {10, 0, -10}},
                 {{100, 0, 0}, {140, 0, 0}, {120, 0, 0}}};
    for (const auto& [from, to, halfWay] : cases) {
        model.SetEulerAngles(from);
        tween::RotateTo(model, to, 1, Easing::Linear);
        RunSeconds(0.5);
        EXPECT_LT(AngleBetween(model.Rotation(), FromEuler(halfWay)), 0.1f) << from.x;
    }
}

TEST_F(TweenTest, PausedItLetsTheObjectBeBorrowedAndStoppedItLetsGo) {
    tween::MoveLocalTo(model, {8, 0, 0}, 1, Easing::Linear);
    RunSeconds(0.25);
    tween::Pause(model);
    model.SetLocalPosition(Vec3(-1));
    RunSeconds(2);
    EXPECT_EQ(model.LocalPosition(), Vec3(-1));

    tween::Resume(model);
    // The tween goes on from its own progress and not from the borrowed position: 0.25 s before
    // the pause and 0.25 s after it make half of 8.
    RunSeconds(0.25);
    tween::Stop(model);
    RunSeconds(1);
    EXPECT_NEAR(model.LocalPosition().x, 4, 0.01f);
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndClamps) {
    // The loop ends at the first value without a name, so a new curve is covered once it has one.
    for (int i = 0; !EnumName(static_cast<Easing>(i)).empty(); ++i) {
        const auto easing = static_cast<Easing>(i);
        EXPECT_NEAR(Ease(easing, -1), 0, 1e-6f) << EnumName(easing);
        EXPECT_NEAR(Ease(easing, 2), 1, 1e-6f) << EnumName(easing);
    }
}

}  // namespace
}  // namespace engine
