/*
 * Checks the words that name the struck zone on the shooting range. A strike is sent as a message
 * through the event hub, and the result is read from the labels under the Zones object. The timing
 * is cumulative, so each check depends on the seconds run before it.
 */
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_event_handler.h"
#include "game_support/game_test.h"
#include "screens/hunt/range_screen.h"

namespace kestrova {
namespace {

/// The zone words of the range, in a scene with their pool and hub.
class RangeWords : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        Build(
            "{template: UI/Root, UIEventHandler: , PoolManager: , children: [{name: Zones, "
            "TestShootShow: }]}");
    }

    static void Strike(std::string_view zone) {
        UIEventHandler::Instance()->Send("messageTestShoot", {zone});
    }

    /// The words showing, oldest first.
    static std::vector<std::string> Shown() {
        std::vector<std::string> words;
        SceneObject* zones = engine::Scene::Get().Find("Zones");
        // The order of the labels in the scene is taken as their age.
        for (const auto* label : zones->GetComponentsInChildren<engine::ui::Label>()) {
            words.push_back(label->text);
        }
        return words;
    }
};

TEST_F(RangeWords, ComeInTheOrderStruckAFifthOfASecondApartAndOnceAFrame) {
    using Words = std::vector<std::string>;
    Strike("Lung");
    // A second strike on the same zone within one frame adds no second word.
    Strike("Lung");
    Strike("Heart");
    RunFrames();
    EXPECT_EQ(Shown(), Words{"Lung"});

    RunSeconds(0.15);
    // At 0.15 seconds Heart is still held back, and by 0.25 it has joined the first word.
    EXPECT_EQ(Shown(), Words{"Lung"});
    RunSeconds(0.1);
    EXPECT_EQ(Shown(), (Words{"Lung", "Heart"}));

    // Each lives a second.
    RunSeconds(0.8);
    // About 1.05 seconds in, Lung has had its second. Heart came some 0.2 later, so it outlasts
    // Lung and is gone by 1.3.
    EXPECT_EQ(Shown(), Words{"Heart"});
    RunSeconds(0.25);
    EXPECT_EQ(Shown(), Words{});
}

TEST_F(RangeWords, OtherMessagesShowNothing) {
    UIEventHandler::Instance()->Send("messageSomethingElse", {"Lung"});
    RunSeconds(0.5);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace kestrova
