/*
 * Checks the small tools the engine rests on: angles and smoothing, curves, random numbers,
 * events, number formatting and UTC times. Each test stands alone and compares results with values
 * worked out by hand, mostly at edges such as a vertical pitch, a listener removed during a raise
 * or a leap day.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/wall_clock.h"

namespace engine {
namespace {

TEST(Math, AnglesFollowTheLeftHandedWorld) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-6f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-6f);
    // The direction goes down by the square root of 2 over an equal horizontal distance, so it
    // pitches by 45 degrees.
    EXPECT_LT(AngleBetween(LookRotation({1, -std::sqrt(2.0f), 1}), FromEuler({45, 45, 0})), 1e-3f);

    const struct {
        // At a pitch of 90 yaw and roll turn about the same axis and only their difference is
        // left: 50 - 20 = 30, with roll given as 0.
        Vec3 in, out;
    } cases[] = {
        {{-10, -90, 30}, {350, 270, 30}}, {{270, 0, 0}, {270, 0, 0}}, {{90, 50, 20}, {90, 30, 0}}};
    for (const auto& [in, out] : cases)
        EXPECT_LT(glm::distance(ToEuler(FromEuler(in)), out), 1e-2f);
}

TEST(Math, SmoothingTakesTheShortWayAndNeverOvershoots) {
    // The short way from 350 to 10 leads up to 370, and the result is not wrapped. The high
    // starting velocity would carry it past the target if nothing held it back.
    float angle = 350, velocity = 500;
    for (int frame = 0; frame < 120; ++frame) {
        angle = SmoothDampAngle(angle, 10, velocity, 0.3f, 1 / 60.0f);
        ASSERT_THAT(angle, testing::AllOf(testing::Ge(350), testing::Le(370.001f)));
    }
    EXPECT_NEAR(angle, 370, 0.01f);
}

TEST(Curve, BendsBySlopesAndHoldsItsEnds) {
    // A key is time, value, slope in and slope out. Flat slopes bend like SmoothStep, and a
    // missing slope gives a straight line, so 3.25 lies a quarter of the way from 20 to 0.
    const Curve curve{{1, 10, 0, 0}, {3, 20, 0, {}}, {4, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-5), 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 10 + 10 * SmoothStep(1, 3, 1.5f));
    EXPECT_FLOAT_EQ(curve.Evaluate(3.25f), 15);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
}

TEST(Random, ReseedsDifferWithinARunAndRepeatAcrossRuns) {
    const auto run = [] {
        Random random(7);
        std::vector<int> draws;
        for (int i = 0; i < 200; ++i) {
            // The same seed each time must still give varied draws, yet a second run from 7 must
            // repeat them. Range leaves out its upper bound.
            random.Reseed(42);
            draws.push_back(random.Range(2, 5));
        }
        return draws;
    };
    const std::vector<int> draws = run();
    EXPECT_EQ(std::set(draws.begin(), draws.end()), (std::set{2, 3, 4}));
    EXPECT_EQ(draws, run());
}

TEST(Event, RaisesFromASnapshotAndForgetsDestroyedOwners) {
    struct Listener : Tracked {
        void Hear(std::string& heard) { heard += name; }
        char name = 'a';
    };
    Event<std::string&> event;
    Listener a;
    auto b = std::make_unique<Listener>();
    b->name = 'b';
    // Each raise removes one of a's two entries, the latest first, but the raise under way still
    // calls it. Hence "aba", then "ab".
    event.Add(b.get(), [&](std::string&) { event.Remove(&a, &Listener::Hear); });
    event.Add(&a, &Listener::Hear);
    event.Add(b.get(), &Listener::Hear);
    event.Add(&a, &Listener::Hear);

    const auto raise = [&] {
        std::string heard;
        event.Raise(heard);
        return heard;
    };
    EXPECT_EQ(raise(), "aba");
    EXPECT_EQ(raise(), "ab");
    // The lambda was added under b, so it goes along with b's own listener.
    b.reset();
    EXPECT_EQ(raise(), "");
    EXPECT_TRUE(event.IsEmpty());
}

TEST(Text, NumbersReadAsPeopleWriteThem) {
    EXPECT_EQ(FormatNumber(0.1f + 0.2f), "0.3");
    // As a float 0.35 is slightly below 0.35, yet it rounds as the written digits do; 0.285
    // likewise gives 29%.
    EXPECT_EQ(FormatFixed(0.35f, 1), "0.4");
    EXPECT_EQ(FormatFixed(-0.001f, 2), "0.00");
    EXPECT_EQ(FormatPercent(0.285f), "29%");
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
    for (const char* bad : {"", "1x", "1,5", "nan", "1e99", "+-1"}) {
        EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
    }
}

TEST(WallClock, TextHasOneForm) {
    // The sum is 0.9 s past midnight, and the fraction is cut off, not rounded up.
    EXPECT_EQ(FormatUtc(*ParseUtc("2024-02-29T23:59:59Z") + ToDuration(1.9)),
              "2024-03-01T00:00:00Z");
    for (const char* bad :
         {"2026-02-29T10:00:00Z", "2026-03-02T25:00:00Z", "2026-03-02 10:00:00Z", "0"}) {
        EXPECT_FALSE(ParseUtc(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
