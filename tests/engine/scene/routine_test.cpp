/*
 * Checks when routines and delayed calls of a component run, wait and end. The routines append
 * marks to a shared string, so its text gives the order of events and its use count tells which
 * routine frames still exist. The fixture keeps its own pointer to that string, which lets a test
 * read it after the runner is destroyed.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

class Runner final : public Component {
public:
    static void Describe(Description<Runner>& type) { type.Method("Ring", &Runner::Ring); }

    void Ring() { *trace += "r"; }

    Routine Wait(double seconds) {
        // A routine's locals show, by this count, whether they are still around.
        const std::shared_ptr<std::string> held = trace;
        *held += "(";
        co_await Seconds(seconds);
        *held += ")";
    }

    Routine Nest(RoutineHandle other) {
        Routine inner = Wait(0.1);
        // Waits for a routine of its own first, then for one that was started elsewhere, so "!"
        // comes only after both.
        co_await inner;
        co_await other;
        *trace += "!";
    }

    Routine DestroySelf() {
        const std::shared_ptr<std::string> held = trace;
        co_await NextFrame();
        Object().DestroyNow();
        *held += "finished the step";
        co_await NextFrame();
        *held += ", and went on";
    }

    std::shared_ptr<std::string> trace = std::make_shared<std::string>();
};

class RoutineTest : public support::EngineTest {
protected:
    Runner& runner = Scene::Get().Create("runner").AddComponent<Runner>();
    const std::shared_ptr<std::string> trace = runner.trace;
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsForOthers) {
    const RoutineHandle slow = runner.StartRoutine(runner.Wait(1));
    const RoutineHandle outer = runner.StartRoutine(runner.Nest(slow));
    // Both waits have run up to their first `co_await` within `StartRoutine`, before any frame.
    // The inner one ends after 0.1 seconds, the slow one after 1, which lies between the checks at
    // 0.5 and 1.1.
    EXPECT_EQ(*trace, "((");
    RunSeconds(0.5);
    EXPECT_EQ(*trace, "(()");
    RunSeconds(0.6);
    EXPECT_EQ(*trace, "(())!");
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsOwnerAndFreesItsLocals) {
    runner.StartRoutine(runner.Nest({}));
    runner.Object().SetActive(false);
    // The two owners left are the runner and the fixture; the copy in the suspended `Wait` went
    // when the object was deactivated.
    EXPECT_EQ(trace.use_count(), 2);
    runner.Object().SetActive(true);

    runner.StartRoutine(runner.DestroySelf());
    RunSeconds(1);
    // The step that destroys the owner still runs to its next `co_await`, but is not resumed after
    // it. The "(" is left from `Nest` above.
    EXPECT_EQ(*trace, "(finished the step");
    EXPECT_EQ(trace.use_count(), 1);
}

TEST_F(RoutineTest, AScaledWaitWorksInANearlyFrozenGame) {
    RunSeconds(3600);
    Time::Get().SetScale(1e-7f);
    // The wait is 3e-8 game seconds, or 0.3 real ones at this scale. An hour into the game, a
    // clock in single precision moves in steps of about 0.0002 and would lose it.
    runner.StartRoutine(runner.Wait(0.3f * Time::Get().Scale()));
    RunSeconds(0.28);
    EXPECT_EQ(*trace, "(");
    RunSeconds(0.05);
    EXPECT_EQ(*trace, "()");
}

TEST_F(RoutineTest, DelayedCallsUseGameTimeAndCancelByName) {
    Time::Get().SetScale(0.5f);
    runner.CallLater("Ring", 1);
    runner.CallLater("early", 0.5, [this] { *trace += "e"; });
    runner.CallLater("never", 0.5, [this] { *trace += "n"; });
    runner.CallLater("too late", 2, [this] { *trace += "t"; });
    runner.CancelCalls("never");
    runner.Object().SetActive(false);
    // At half speed 1.9 seconds are 0.95 of game time: "early" is past its 0.5, while "Ring" is
    // due at 1 and comes with the next 0.2. Both arrive although the object is inactive.
    RunSeconds(1.9);
    EXPECT_EQ(*trace, "e");
    RunSeconds(0.2);
    // "too late" is due at 2 game seconds. The clock passes that below, at 2.55, but the call must
    // have gone with its component.
    runner.Destroy();
    RunSeconds(3);
    EXPECT_EQ(*trace, "er");
}

}  // namespace
}  // namespace engine
