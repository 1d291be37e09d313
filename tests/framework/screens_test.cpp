/*
 * Drives the screen manager through real panels and dialogs that note every call they get in one
 * shared list. The fixture registers the test components, writes a template for each panel and
 * dialog, and builds a manager with two plain screens and one whose exit is animated. A test asks
 * for screens, clicks or presses the back key, lets time pass, and compares the notes in order.
 * Reading the notes empties the list, so a check sees what happened since the last reading.
 */
#include "framework/ui/panel_state.h"
#include "framework/ui/ui_manager.h"
#include "game_support/game_test.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

class Panel final : public UIObject {
    void Enter(UIState*, const Arguments& objects) override {
        // The first argument is added to the note to show that arguments reach the panel. The
        // second, if true, makes the panel disable its own state while it is still being entered.
        Note("enter" + objects.Get<std::string>(0));
        ListenToClicks();
        if (objects.Get<bool>(1)) getCurrentState()->SetEnable(false);
    }
    void Exit(UIState*, const Arguments&) override {
        Note("exit");
        StopListeningToClicks();
    }
    void PreExit(UIState*, const Arguments&) override { Note("pre-exit"); }
    void Suspend(UIState*, const Arguments&) override { Note("suspend"); }
    void OnDoAction(UIEventType, UIEvent*, const std::string& value) override {
        Note("click");
        // The value of a click is the key of the screen to go to.
        GoNextState(value);
    }
    void Note(std::string_view what) { heard.push_back(fmt::format("{} {}", Object().name, what)); }
};

class Notice final : public Dialog {
    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override {
        heard.push_back(Object().name + " open");
        Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
        // Closes the dialog before the manager's own call to open it has returned, the earliest
        // moment at which it can happen.
        if (objects.Get<bool>(0)) CloseDialog();
    }
};

class Screens final : public UIManager {
    void Init() override {
        for (const char* key : {"A", "B"}) AddState(std::make_unique<PlainPanelState>(key));
        AddState(std::make_unique<AnimatedPanelState>("Slow"));
    }
};

class ScreensTest : public support::GameTest {
protected:
    ScreensTest() {
        // The templates below name these components, so they must be registered before anything is
        // built from them.
        engine::ComponentRegistry::Get()
            .Add<Panel>("TestPanel")
            .Add<Notice>("Notice")
            .Add<Screens>("Screens");
        for (const char* name : {"A", "B", "Slow"})
            AddFile(fmt::format("UI/{}.yaml", name), "TestPanel:");
        AddFile("UI/Soft.yaml", "Notice:");
        AddFile("UI/Hard.yaml", "Notice: {dialogType: FORCE}");
        screens =
            Build("{UIOjectManager: , UIEventHandler: , Screens: }").GetComponent<UIManager>();
    }

    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    void PressBack() {
        // The key goes down and up with no frame between, so a quick tap must still count as a
        // press.
        for (const bool down : {true, false}) engine::Input::Get().SetKey(engine::Key::Back, down);
        RunFrames(2);
    }

    Ref<UIManager> screens;
};

TEST_F(ScreensTest, AnAnimatedExitHoldsTheNextScreenBack) {
    screens->GoNext("Slow");
    RunFrames();
    screens->GoNext("A", {" with this"});
    // Asked for while Slow is still on its way out, this is dropped: A was first, and B is never
    // entered.
    screens->GoNext("B");
    // Slow's exit takes longer than 0.25 s and less than the 0.35 s that have passed at the second
    // check.
    RunSeconds(0.25);
    EXPECT_THAT(Heard(), ElementsAre("Slow enter", "Slow pre-exit"));
    RunSeconds(0.1);
    EXPECT_THAT(Heard(), ElementsAre("Slow exit", "A enter with this"));
}

TEST_F(ScreensTest, GoingBackNeverRunsInACircle) {
    // Going back to A drops B from the way back, a repeated A adds nothing, and an unknown key is
    // ignored. That leaves Slow, then A, so one step back reaches Slow and a second has nowhere to
    // go.
    for (const char* key : {"Slow", "A", "B", "A", "A", "Nowhere"}) {
        screens->GoNext(key);
        RunSeconds(0.5);
    }
    PressBack();
    EXPECT_EQ(screens->CurrentStateName(), "Slow");
    PressBack();
    EXPECT_EQ(screens->CurrentStateName(), "Slow");
}

TEST_F(ScreensTest, ATransitionEndsWithItsScene) {
    screens->GoNext("Slow");
    RunFrames();
    screens->GoNext("A");
    // Throws away the notes so far. After the scene is cleared, neither Slow's exit nor A's entry
    // may follow.
    Heard();
    engine::Scene::Get().DestroyTransient();
    RunSeconds(1);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ScreensTest, AHoldTakenWhileEnteringOutlastsTheStep) {
    screens->GoNext("Slow", {"", true});
    // Several frames, so that the end of the entry has every chance to enable the state again by
    // mistake.
    RunFrames(5);
    screens->GoNext("A");
    EXPECT_THAT(Heard(), ElementsAre("Slow enter"));
}

TEST_F(ScreensTest, AScreenNeverGetsTheClickThatOpenedIt) {
    screens->GoNext("A");
    // B starts to listen while this click is still being passed round. A \"B click\" in the notes
    // would mean that it got the same click.
    UIEventHandler::Instance()->DoAction(UIEventType::Click, nullptr, "B");
    EXPECT_THAT(Heard(), ElementsAre("A enter", "A click", "A exit", "B enter"));
}

TEST_F(ScreensTest, TheBackKeyClosesOnlyATopDialogThatAllowsIt) {
    screens->OpenDialog("Soft", {}, {}, {true});
    EXPECT_FALSE(screens->IsHaveDialog());
    // Soft is opened twice but stacked once: both openings are noted, yet a single back press
    // later removes it.
    for (const char* name : {"Soft", "Soft", "Hard"}) screens->OpenDialog(name);
    EXPECT_THAT(Heard(), ElementsAre("Soft open", "Soft open", "Hard open"));

    // Hard is on top and of the FORCE type, so the back key neither closes it nor reaches Soft
    // beneath.
    PressBack();
    ASSERT_EQ(screens->TopDialog()->Object().name, "Hard");
    screens->TopDialog()->CloseDialog();
    PressBack();
    EXPECT_FALSE(screens->IsHaveDialog());
}

}  // namespace
}  // namespace kestrova
