/*
 * Tests the script driver by playing short scripts against a tiny scene and comparing what reached
 * the game and the host. Witness, the scene's component, logs touches, the back key and focus
 * changes, and calls the host when a script sends it Ask. The fixture writes scenes and scripts to
 * a temporary folder that is also a content folder, and Play turns a Failure into its message,
 * with an empty string meaning success. Each Launch replaces the driver, and its records with it.
 */
#include "drive/driver.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace drive {
namespace {

using engine::Log;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Logs all that reaches the game, and calls the host when it is told to.
struct Witness final : engine::Component {
    static void Describe(engine::Description<Witness>& type) { type.Method("Ask", &Witness::Ask); }

    void Ask(const std::string& text) {
        engine::Host& host = engine::Host::Get();
        // The two inner calls are arguments, and C++ does not fix the order in which they run, so
        // the test that reads these host calls compares them in no particular order.
        host.Call("note", text, host.Call<std::int64_t>("getServerTime"),
                  host.Call<bool>("canShowVelmorAds"));
        engine::System::Get().RequestQuit();
    }

    void OnFrame() override {
        const engine::Input& input = engine::Input::Get();
        for (const engine::Touch& touch : input.Touches()) {
            // A resting finger would otherwise add a log line every frame, and the expected lists
            // hold only changes.
            if (touch.phase == engine::Touch::Phase::Stationary) continue;
            Log::Info("{} {} {:.0f},{:.0f}", touch.id, engine::EnumName(touch.phase),
                      touch.position.x, touch.position.y);
        }
        if (input.WentDown(engine::Key::Back)) Log::Info("back");
    }

    void OnFocus(bool focused) override { Log::Info("focus {}", focused); }
};

class DriverTest : public testing::Test {
protected:
    DriverTest() {
        AddFile("Scenes/Stage.scene.yaml", "children: [{name: Witness, Witness: }]");
        Launch();
    }

    void AddFile(std::string_view name, std::string_view text) {
        ASSERT_TRUE(engine::WriteFile(files.Path() / name, text));
    }

    void Launch(std::uint64_t seed = 0) {
        Options options;
        options.engine.seed = seed;
        options.engine.simulatedStart = engine::UtcTime(std::chrono::seconds(1000));
        options.engine.contentFolders.push_back(files.Path());
        driver.emplace(options);
        // The scene file names Witness, so it must be registered before a script's "start" loads
        // that scene.
        engine::ComponentRegistry::Get().Add<Witness>("Witness");
    }

    /// The failure's message; empty if the script passes.
    std::string Play(const std::string& text) {
        std::istringstream script(text);
        try {
            // The script is given a path in the temporary folder, so its includes are found there
            // and failures are quoted as "test.play:LINE".
            driver->interpreter.Run(script, files.Path() / "test.play");
            return "";
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    const Records& Recorded() const { return driver->simulation.records; }

    engine::TemporaryFolder files;
    std::optional<Driver> driver;
};

TEST_F(DriverTest, TheFirstFailingLineIsQuotedWithItsNumberAndWhatWasFound) {
    AddFile("more/inner.play", "\nexpect scene Main");
    AddFile("more/outer.play", "include inner.play");
    AddFile("loop.play", "include loop.play");
    EXPECT_THAT(Play("wait 1"), HasSubstr("has not started"));
    ASSERT_EQ(Play("set cash 5\nstart Stage\nkey back"), "");

    // Scene names are compared whole, so "Stag" fails on "Stage", while log entries match in part,
    // so "bac" finds "back".
    const struct {
        std::string line, found;
    } cases[] = {
        {"expect scene Stag", "found \"Stage\""},
        {"expect not pref cash 5", "found \"5\""},
        {"expect pref gold 0", "found \"unset\""},
        {"expect not log bac", "found:\n    back"},
        {"expect sound shot", "an empty list"},
        {"expect visible Nothing", "found \"no\""},
        {"until scene Main", "after 60 s, found \"Stage\""},
        {"include more/outer.play", "inner.play:2: expect scene Main"},
        {"include loop.play", "circle"},
        {"tap Nothing", "no active object \"Nothing\""},
        {"release Witness", "not pressed"},
        {"send Tell x", "no active object has"},
        {"set cash 6", "before \"start\""},
        {"key shift", "no key"},
        {"wait soon", "must be a number"},
        {"jump", "no command"},
        {"expect log", "VALUE is missing"},
        {"expect log two words", "one word too many"},
        {"expect log \"open", "not closed"},
    };
    for (const auto& [line, found] : cases) {
        EXPECT_THAT(Play("# A \"comment\n\n" + line + "\nforget"),
                    AllOf(HasSubstr("test.play:3: " + line + "\n"), HasSubstr(found)));
    }
}

TEST_F(DriverTest, GesturesAreRealTouchesCountedFromTheTopLeft) {
    // Scripts count y from the top and the game from the bottom of a 720-pixel screen, so 20
    // becomes 700. The drag lasts 0.05 s, three frames at 60 a second, so each moves 10 right and
    // 20 down.
    ASSERT_EQ(Play("start Stage\ntap 100 20\ndrag 0 0 30 60 0.05"), "");
    EXPECT_THAT(Recorded().log,
                ElementsAre("0 Began 100,700", "0 Ended 100,700", "0 Began 0,720", "0 Moved 10,700",
                            "0 Moved 20,680", "0 Moved 30,660", "0 Ended 30,660"));
}

TEST_F(DriverTest, ANameIsTheEndOfAPathAndTheFrontmostThatShowsCounts) {
    AddFile("Scenes/Screen.scene.yaml", R"(
      children:
        - {name: Witness, Witness: }
        - {name: Camera, tag: MainCamera, Camera: }
        - {name: Rock, position: [0, 0, 10], MeshRenderer: {mesh: Cube}}
        - {name: Behind, position: [0, 0, -10]}
        - name: Interface
          InterfaceRoot:
          children:
            - name: Dialog
              Panel: {depth: 5}
              children: [{name: Close, position: [100, 0], Widget: {size: [20, 40]}}]
            - name: Menu
              children: [{name: Close, position: [-100, 0], Widget: {size: [20, 40]}}]
            - name: Faded
              Panel: {depth: 9, alpha: 0}
              children: [{name: Close, Widget: {size: [20, 40]}}]
            - {name: Off, active: false, Widget: {size: [20, 40]}})");
    // The interface is drawn at 1.5 times its units, so Dialog's Close, at 100, lies at 640 + 150
    // = 790. It wins over Menu's by depth, and Faded's, though deeper still in number, is
    // transparent and does not count. The tap on Menu/Close gets id 1 because the first finger is
    // still down.
    ASSERT_EQ(Play("start Screen\npress Close\ntap Menu/Close\nrelease Close\ntap Rock"), "");
    EXPECT_THAT(Recorded().log,
                ElementsAre("0 Began 790,360", "1 Began 490,360", "1 Ended 490,360",
                            "0 Ended 790,360", "0 Began 640,360", "0 Ended 640,360"));

    EXPECT_EQ(Play("expect visible Rock\nexpect tree \"Close  775,330 30x60\""), "");
    // The first three are inactive, transparent and behind the camera. The last two show that each
    // part of a path must be a whole name.
    for (const std::string name : {"Off", "Faded/Close", "Behind", "enu/Close", "ose"}) {
        EXPECT_EQ(Play("expect not visible " + name), "");
    }
}

TEST_F(DriverTest, TimeAwayMovesTheHostsClockAndNotTheGames) {
    // The host's clock starts at 1000 and counts everything: 1000 + 2 + 30 + 600 = 1632. The
    // game's clock counts only the 2 s in focus.
    ASSERT_EQ(Play("start Stage\nwait 2\nfocus off\nwait 30\nskip 600\nsend Ask \"two words\""),
              "");
    EXPECT_THAT(Play("tap 1 1"), HasSubstr("out of focus"));
    // Ask was sent out of focus, so it must wait, and no host call is made until focus returns.
    EXPECT_TRUE(Recorded().hostCalls.empty());

    ASSERT_EQ(Play("focus on\nuntil host quit()"), "");
    EXPECT_NEAR(engine::Time::Get().RealNow(), 2, 0.05);
    EXPECT_THAT(Recorded().hostCalls,
                testing::UnorderedElementsAre("getServerTime()", "canShowVelmorAds()",
                                              "note(two words, 1632, 1)", "quit()"));
    EXPECT_EQ(
        Play("expect log \"focus false\"\nforget\nexpect not log focus\nexpect not host quit"), "");
}

TEST_F(DriverTest, UntilAlsoWaitsWhileTheGameIsBusy) {
    // The scene is right from the start, so the wait until 3 s can only come from the busy test.
    driver->interpreter.AddBusyTest([] { return engine::Time::Get().RealNow() < 3; });
    ASSERT_EQ(Play("start Stage\nuntil scene Stage"), "");
    EXPECT_NEAR(engine::Time::Get().RealNow(), 3, 0.02);
}

TEST_F(DriverTest, TheMonkeyFollowsItsSeedAndLeavesTheGamesDrawsAlone) {
    const auto playWith = [this](std::uint64_t seed) {
        Launch(seed);
        EXPECT_EQ(Play("start Stage\nmonkey 300"), "");
        // The game's generator must still give its first number for this seed, which shows that
        // the monkey draws from another one.
        EXPECT_EQ(engine::Random::Get().Next(), engine::Generator(seed).Next());
        return Recorded().log;
    };
    // The lambda returns a copy of the log, so this list outlives the driver that the next Launch
    // replaces.
    const std::vector<std::string> first = playWith(7);
    EXPECT_EQ(playWith(7), first);
    EXPECT_NE(playWith(8), first);
    for (const char* move : {"Began", "Moved", "back", "focus false"}) {
        EXPECT_THAT(first, testing::Contains(HasSubstr(move)));
    }
}

}  // namespace
}  // namespace drive
