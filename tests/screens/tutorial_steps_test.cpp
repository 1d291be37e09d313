/*
 * Checks the step manager with two steps that record their calls, then which missions the tutorial
 * insists on winning. The steps share one static story that is compared whole, so a missing, extra
 * or misplaced call fails. Nothing clears it, so another test using these steps in the same
 * process would find the old entries.
 */
#include "content/data/data_manager.h"
#include "game_support/game_test.h"
#include "profile/player_data_manager.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

class Step : public Guide {
public:
    static inline std::vector<std::string> story;

private:
    void OnStart() override { story.push_back("start " + Key()); }
    void OnEnd() override { story.push_back("end " + Key()); }
};
class First final : public Step {};
class Second final : public Step {};
// Needs no definition, as it only names a step that the manager was not given.
class NeverAdded;

class TwoSteps final : public GuideManager {
    void Init() override {
        Add<First>();
        Add<Second>();
    }
};

using GuideManagerTest = support::GameTest;

TEST_F(GuideManagerTest, TheStepStartedLastStaysCurrent) {
    auto& manager = Build("name: Tutorial").AddComponent<TwoSteps>();
    manager.StartGuide<NeverAdded>();
    EXPECT_FALSE(manager.isGuideIng || manager.isRuning() || manager.GuideState<NeverAdded>());

    manager.StartGuide<First>();
    manager.StartGuide<Second>(1);
    RunSeconds(0.9);
    EXPECT_TRUE(manager.GuideState<First>());
    // Second is due after 1 second: at 0.9 First is still current, at 1.1 it has been replaced,
    // without an end of its own.
    RunSeconds(0.2);
    manager.EndGuide<Second>();
    // EndGuide leaves Second current; only SetDone stops it running.
    EXPECT_TRUE(manager.isGuideIng && manager.isRuning() && manager.GuideState<Second>());

    manager.Get<Second>()->SetDone(true);
    EXPECT_FALSE(manager.isRuning());

    // A start that is still waiting goes with the scene.
    manager.StartGuide<First>(1);
    manager.Object().DestroyNow();
    RunSeconds(2);
    EXPECT_THAT(Step::story,
                testing::ElementsAre("start type_First", "start type_Second", "end type_Second"));
}

TEST_F(GuideManagerTest, OnlyAnOpenLessonMustBeWon) {
    Launch();
    const auto mustWin = [](std::string_view mission) {
        return MainGuideManager::MustSuccess(DataManager::GetLevelData(mission));
    };
    EXPECT_TRUE(mustWin("A_Level_4") && mustWin("A_Level_6"));
    EXPECT_FALSE(mustWin("A_Level_5") || mustWin("no such mission"));

    PlayerDataManager::SetRifleGuideState(true);
    EXPECT_FALSE(mustWin("A_Level_4"));
    EXPECT_TRUE(mustWin("A_Level_6"));
}

}  // namespace
}  // namespace kestrova
