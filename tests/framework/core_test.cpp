/*
 * Tests the helpers under the game's screens: choosing a performance tier, angle and easing
 * arithmetic, the state machine, singletons, object pools and screen scales. The arithmetic and
 * state machine tests call the code directly. The others build objects in a running game and hold
 * them through references that turn false once the object is destroyed, which is how they tell a
 * pooled object from a lost one.
 */
#include "framework/core/item_pool.h"
#include "framework/core/math_util.h"
#include "framework/core/pool_manager.h"
#include "framework/core/screen_metrics.h"
#include "framework/core/state_machine.h"
#include "framework/ui/ui_state.h"
#include "game_support/game_test.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using FrameworkTest = support::GameTest;

// Several rows differ by one megabyte to pin a limit from both sides: 140 against 139 of graphics
// memory, 447 against 448 and 1024 against 1023 of system memory. From 800 pixels wide the rows
// give no graphics memory at all, and the system memory still earns up to the highest tier.
TEST(PerformanceManager, DecidesByScreenAndMemory) {
    using enum PerformanceLevel;
    const struct {
        int width, height, system, graphics;
        PerformanceLevel tier;
    } cases[] = {
        {320, 240, 350, 140, Low},   {320, 240, 350, 139, Lowest}, {480, 320, 4000, 64, Lowest},
        {480, 320, 447, 65, Low},    {480, 320, 448, 65, Medium},  {800, 480, 1024, 0, Medium},
        {1280, 720, 1024, 0, Hight}, {1280, 720, 1023, 0, Medium}, {854, 480, 257, 0, Low},
        {901, 480, 256, 0, Lowest},
    };
    for (const auto& [width, height, system, graphics, tier] : cases) {
        EXPECT_EQ(PerformanceManager::LevelFor(width, height, system, graphics), tier)
            << width << " " << system;
    }
}

// Half turns keep their sign when wrapped, and 170 to -170 goes 20 forward across the seam.
// Scaling takes a range that runs downwards (10 to 0) and an empty one (2 to 2), where a value
// past it gets the far end. The eases fit 10 × 2 × 0.25², 8 × 0.5² and 8 × (1 - 0.5²).
TEST(MathUtil, WrapsScalesAndEases) {
    EXPECT_EQ(MathUtil::WrapDegrees(540), 180);
    EXPECT_EQ(MathUtil::WrapDegrees(-540), -180);
    EXPECT_EQ(MathUtil::RotationDir(170, -170), 20);
    EXPECT_EQ(MathUtil::ClampScale(-3, 10, 0, 0, 1), 1);
    EXPECT_EQ(MathUtil::ClampScale(5, 2, 2, 7, 9), 9);
    EXPECT_EQ(MathUtil::SmoothLerp(0, 10, 0.25f), 1.25f);
    EXPECT_EQ(MathUtil::SmoothLerpForm(0, 8, 0.5f), 2);
    EXPECT_EQ(MathUtil::SmoothLerpTo(0, 8, 0.5f), 6);
}

TEST(StateMachine, ASwitchFromInsideEnterFinishesFirst) {
    struct Traced : FSMState<std::string> {
        using FSMState::FSMState;
        void Enter(StateId previous) override {
            BaseObject() += fmt::format("enter<{} ", previous.value);
        }
        void Enter(StateId, const Arguments& list) override { SetState(list.Get<int>(0)); }
        void Exit(StateId next) override {
            // Prints the machine's own current id, so the trace also shows that the id has not yet
            // changed while the old state is leaving.
            BaseObject() += fmt::format("exit{}>{} ", Machine().CurrentStateId().value, next.value);
        }
    };
    std::string trace;
    StateMachine<std::string> machine(trace, 3);
    for (const int id : {0, 1}) machine.AddState(std::make_unique<Traced>(trace), id);

    machine.SetState(0);
    // The argument makes state 1 ask for state 0 while it is being entered. The trace then has 1
    // leaving for 0 and 0 entered from 1, so the machine ends on 0.
    machine.SetState(1, {0});
    EXPECT_EQ(machine.CurrentStateId(), 0);
    // No state was added under id 2. State 0 still leaves, and the update and stop that follow
    // must cope with the empty place and add nothing to the trace.
    machine.SetState(2);
    machine.Update();
    machine.Stop();
    EXPECT_EQ(trace, "enter<-1 exit0>1 exit1>0 enter<1 exit0>2 ");
}

TEST_F(FrameworkTest, ASecondSingletonNeverTakesOver) {
    SceneObject& first = Build("{PoolManager: }");
    SceneObject& second = Build("{PoolManager: }");
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre("two instance kestrova::PoolManagerERRO!!!"));
    EXPECT_EQ(&PoolManager::Instance()->Object(), &first);
    // Destroying the first leaves no instance, although the second object is still alive: it was
    // refused and is not promoted.
    first.DestroyNow();
    EXPECT_FALSE(PoolManager::Exists() || PoolManager::Instance());
    second.DestroyNow();

    const Ref<SceneObject> kept = Build("{Handler: }");
    // A second Handler is handled differently from a second PoolManager: its object is destroyed.
    // The first then survives the clearing of transient objects.
    EXPECT_TRUE(Build("{Handler: }").IsDestroyed());
    engine::Scene::Get().DestroyTransient();
    EXPECT_EQ(&Handler::Instance()->Object(), kept.Get());
    EXPECT_FALSE(Handler::Exists());
}

TEST_F(FrameworkTest, ThePoolReusesOldestFirstAndKeepsTen) {
    AddFile("spark.yaml", "tag: Spark");
    PoolManager& pool = *Build("{PoolManager: }").GetComponent<PoolManager>();
    std::vector<Ref<SceneObject>> out;
    for (int i = 0; i < 12; ++i) out.emplace_back(pool.ActiveGameObject("spark"));
    EXPECT_FALSE(out[0]->IsActive());

    for (SceneObject* spark : out) pool.Destory(spark, "spark", 0.5f);
    // Hands the last spark in at once under another name, while its delayed return as a spark is
    // still pending. It must last until that return is due at 0.5 s.
    pool.DeactiveGameObject("other", out[11]);
    RunSeconds(0.4);
    EXPECT_TRUE(out[11]);
    RunSeconds(0.2);
    // Twelve come back and ten are kept, so numbers 0 to 9 stay and 10 and 11 are destroyed.
    EXPECT_TRUE(out[9] && !out[10] && !out[11]);

    out[0]->DestroyNow();
    // Number 0 was destroyed while it lay in the pool, so the pool has to pass over it to the next
    // oldest.
    EXPECT_EQ(pool.ActiveGameObject("spark"), out[1]);
    pool.DestroyGameObject();
    RunFrames();
    // Clearing the pool takes number 1 as well, although it has just been handed out again.
    EXPECT_FALSE(out[1] || out[2]);
}

TEST_F(FrameworkTest, ListCellsComeBackOldestFirst) {
    AddFile("cell.yaml", "active: false");
    ItemPool pool;
    const std::vector<Ref<SceneObject>> cells{pool.GetItem("cell"), pool.GetItem("cell")};
    pool.RecyleItem(cells);
    EXPECT_FALSE(cells[0]->IsActive());
    cells[1]->DestroyNow();
    EXPECT_EQ(pool.GetItem("cell"), cells[0]);
    // The pool now has just the destroyed cell left, so this one is new, and active even though
    // its template is not.
    EXPECT_TRUE(pool.GetItem("cell")->IsActive());
}

TEST_F(FrameworkTest, ScreenScalesAreClampedAndFixed) {
    engine::Screen::Get().Resize(2560, 720);
    // The y scale is 720 / 480 = 1.5, while the x scale of so wide a screen stops at 1.8.
    EXPECT_EQ(MyGlobalDefine::GetScreenScale(), Vec2(1.8f, 1.5f));
    engine::Screen::Get().Resize(800, 480);
    EXPECT_EQ(MyGlobalDefine::GetScreenScaleRec().x, 0.6f);
}

}  // namespace
}  // namespace kestrova
