/*
 * Drives the tutorial's overlay and step manager through a small scene and checks what is shown,
 * what stands above the mask and what is put back afterwards. The fixture launches the game,
 * builds one tree with the managers and two controls, and runs a frame before each test body. A
 * test then calls the overlay or the tutor directly, lets simulated time pass and reads the state
 * back. Both are reached through Instance(), so what one part of a test leaves behind is what its
 * next part meets.
 */
#include "animals/animal.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"
#include "framework/core/messager.h"
#include "game_support/game_test.h"
#include "profile/player_data_manager.h"
#include "tutorial/guide_overlay.h"
#include "tutorial/lesson.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

using Steps = MainGuideManager;

/// A scene with the tutorial and its overlay, and two controls that a step could lift.
class TutorialTest : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        // Store starts inactive, so that a test can use it as a control that exists but does not
        // show.
        root = &Build(
            "{template: UI/Root, UIOjectManager: , UIEventHandler: , MainGuideManager: ,"
            " children: [{template: UI/UITopMenu}, {template: UI/UIGuideManager},"
            "  {name: Play, Widget: {size: [100, 40]}, Anchor: {offset: [0, -150]}},"
            "  {name: Store, active: false, Widget: {size: [100, 40]}, Anchor: {offset: [200, "
            "0]}}]}");
        RunFrames();
    }

    static UIGuideManager& Overlay() { return *UIGuideManager::Instance(); }
    static MainGuideManager& Tutor() { return *MainGuideManager::Instance(); }
    SceneObject& Control(std::string_view name) { return *root->FindChild(name); }
    // The tree above declares no Panel on Play or Store, so call this only after HightLightSprite
    // or AddPanel has dealt with the control.
    static int DepthOf(const SceneObject& control) {
        return control.GetComponent<engine::ui::Panel>()->depth;
    }
    static bool IsFingerShown() { return Overlay().fingerObject->IsActive(); }

    Ref<SceneObject> root;
};

TEST_F(TutorialTest, AWaitingHideOrFingerGivesWayToANewerRequest) {
    Overlay().ShowContent("first");
    Overlay().HideContent(1);
    Overlay().ShowContent("second");
    // The old hide was due after 1 second. Waiting 1.5 goes past that moment, so a hide that was
    // still pending would take the second text away.
    RunSeconds(1.5);
    EXPECT_TRUE(Overlay().guideContent->Object().IsActive() && Overlay().IsMaskShown());
    EXPECT_EQ(Overlay().guideContent->text, "second");

    // A finger that was still to come stays away once hidden, and does not move a newer one.
    Overlay().DelayShowArrow(Control("Play"), 0.5f);
    Overlay().HideArrow();
    // Twice the finger's delay of 0.5 seconds, so one still on its way would have appeared.
    RunSeconds(1);
    EXPECT_FALSE(IsFingerShown());

    Overlay().DelayShowArrow(Control("Play"), 0.5f);
    // The offset tells the two requests apart: a late move to Play would replace the (0.25, 0.1)
    // read below.
    Overlay().ShowArrow(Vec2(0.25f, 0.1f));
    RunSeconds(1);
    EXPECT_TRUE(IsFingerShown());
    EXPECT_EQ(Overlay().fingerObject->GetComponent<engine::ui::Anchor>()->relativeOffset,
              Vec2(0.25f, 0.1f));
}

TEST_F(TutorialTest, OneControlAtATimeStandsAboveTheMask) {
    SceneObject& play = Control("Play");
    SceneObject& store = Control("Store");
    Overlay().HightLightSprite(play, UIGuideManager::kLiftedDepth, true);
    // The second lift meets a control that is already up, and must not lower it as if it were the
    // one before.
    Overlay().HightLightSprite(play, UIGuideManager::kLiftedDepth, true);
    EXPECT_EQ(DepthOf(play), UIGuideManager::kLiftedDepth);
    EXPECT_TRUE(IsFingerShown());

    Overlay().AddPanel(store, UIGuideManager::kLiftedDepth);
    // Play keeps its panel and only drops in depth, which leaves Store alone above the mask.
    EXPECT_EQ(DepthOf(play), UIGuideManager::kLoweredDepth);
    EXPECT_EQ(DepthOf(store), UIGuideManager::kLiftedDepth);

    // A clear mask is still there, and still takes the touches.
    Overlay().ShowContent("text");
    Overlay().SetBlackAlpha(0);
    EXPECT_TRUE(Overlay().IsMaskShown());
    EXPECT_EQ(Overlay().blackBg->GetComponent<engine::ui::Widget>()->alpha, 0);
}

TEST_F(TutorialTest, AHoldTakesEveryTouchAndTheNextStepFindsTheMaskAsItWas) {
    auto& mask = *Overlay().blackBg;
    // A reference, so the loop writes to the widget itself and the checks read its present value.
    auto& alpha = mask.GetComponent<engine::ui::Widget>()->alpha;
    auto& collider = *mask.GetComponent<engine::ui::HitArea>();
    // The cases differ in all three values, so a hold that ended in one fixed state would fail at
    // least one of them.
    const struct {
        bool isShown, isSwallowing;
        float alpha;
    } cases[] = {{false, true, 0.7f}, {true, false, Lesson::kMaskAlpha}};
    for (const auto& before : cases) {
        // Lifted anew in each round, because the hold lowers it and needs something to lower.
        Overlay().HightLightSprite(Control("Play"), UIGuideManager::kLiftedDepth, true);
        mask.SetActive(before.isShown);
        collider.SetEnabled(before.isSwallowing);
        alpha = before.alpha;

        // Twice, as a screen may ask again: the second must not take the clear mask for the old.
        Tutorial::Hold();
        Tutorial::Hold();
        EXPECT_TRUE(Overlay().IsMaskShown() && collider.IsEnabled());
        EXPECT_EQ(alpha, 0);
        EXPECT_EQ(DepthOf(Control("Play")), UIGuideManager::kLoweredDepth);

        // A step that leaves the overlay alone.
        Tutor().StartGuide<Steps::ShotNextTarget>();
        // In the first case this means hidden, swallowing and 0.7 again, not the 0 that the hold
        // had set.
        EXPECT_EQ(Overlay().IsMaskShown(), before.isShown);
        EXPECT_EQ(collider.IsEnabled(), before.isSwallowing);
        EXPECT_EQ(alpha, before.alpha);
    }
}

TEST_F(TutorialTest, AHiddenLiftedControlLetsThePlayerGo) {
    // Set by hand, as no step is started here and the watch needs a guide that it can end.
    Tutor().isGuideIng = true;
    Overlay().ShowContent("Buy it here.");
    Overlay().HightLightSprite(Control("Play"), UIGuideManager::kLiftedDepth, true);
    Tutor().WatchLift(&Control("Play"));
    // Play is active, so frames spent watching it must change nothing.
    RunFrames(3);
    EXPECT_TRUE(Tutor().isGuideIng && Overlay().IsMaskShown());

    // Not showing, or not there at all: the mask goes, and the back key works again.
    for (SceneObject* control : {&Control("Store"), static_cast<SceneObject*>(nullptr)}) {
        // The round before ended the guide and hid the mask. Without setting both again, the
        // second round would pass whatever the watch did.
        Tutor().isGuideIng = true;
        Overlay().ShowContent("Buy it here.");
        Tutor().WatchLift(control);
        RunFrames(3);
        EXPECT_FALSE(Tutor().isGuideIng || Overlay().IsMaskShown() || IsFingerShown());
    }
    EXPECT_FALSE(PlayerDataManager::GetSecondGuideState());
}

TEST_F(TutorialTest, TheBountyTipEndedBeforeItStartedIsOnlyMarkedGiven) {
    // The flag must be true beforehand, or finding it false after EndGuide would prove nothing.
    ASSERT_TRUE(PlayerDataManager::GetSelectBoundyTips());
    Tutor().EndGuide<Steps::SelectBountyHuntingTips>();
    EXPECT_FALSE(PlayerDataManager::GetSelectBoundyTips());
    EXPECT_FALSE(Tutor().isGuideIng || Tutor().currentGuide || Overlay().IsMaskShown());
}

TEST_F(TutorialTest, TheKillTipHearsOneKillOnceAndNothingBeyondItsScene) {
    // Built apart from root, so the animal is still there to be passed on after root is destroyed.
    Animal& animal = *Build("{active: false, Animal: }").GetComponent<Animal>();
    const auto kill = [&] {
        // Hiding the text first makes the result tell whether this very kill brought it up.
        Overlay().HideContent();
        Messager::onAnimalKilled(animal);
        return Overlay().guideContent->Object().IsActive();
    };
    Tutor().StartGuide<Steps::ShotNextTarget>();
    Tutor().StartGuide<Steps::ShotNextTarget>();
    EXPECT_TRUE(kill());
    // The step was started twice, so a second handler left listening would show the text again
    // here.
    EXPECT_FALSE(kill());

    Tutor().StartGuide<Steps::ShotNextTarget>();
    root->DestroyNow();
    // Raised directly and not through kill(), which would reach for the overlay that has just gone
    // with root. The step was listening again, so this must not touch what was destroyed.
    Messager::onAnimalKilled(animal);
}

}  // namespace
}  // namespace kestrova
