/*
 * Drives the desktop host through a launched game: calls on HostBridge bring up cards and toasts,
 * and the tests check the texts, coins and clock that follow. The fixture sets up the DesktopHost
 * before launching, with a callback that collects notifications in a list, and then adds the UI
 * root. Press answers a card by calling Confirm or Cancel on it and runs frames so that the answer
 * takes effect.
 */
#include "desktop/desktop_host.h"

#include "engine/scene/template.h"
#include "engine/ui/placement.h"
#include "game_support/game_test.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class DesktopHostTest : public support::GameTest {
protected:
    DesktopHostTest() {
        host.reset();
        desktop.emplace(
            [this](const std::string&, const std::string& text) { notified.push_back(text); });
        Launch();
        engine::Instantiate("UI/Root");
    }

    void Press(std::string_view button) {
        engine::Scene::Get().Find(button)->GetComponentInParents<HostCard>()->Call(
            button == "host_confirm" ? "Confirm" : "Cancel");
        RunFrames();
    }

    std::vector<std::string> notified;
    std::optional<DesktopHost> desktop;
};

TEST_F(DesktopHostTest, OnlyAConfirmedPurchaseIsGranted) {
    HostBridge::Purchase(1);
    EXPECT_THAT(engine::ui::ShownTexts(), Contains(HasSubstr("No money is taken")));
    Press("host_cancel");

    HostBridge::Purchase(1);
    // Back must close the card without granting coins, and must be used up so that the game does
    // not see the key go down.
    engine::Input::Get().SetKey(engine::Key::Back, true);
    RunFrames();
    EXPECT_FALSE(engine::Scene::Get().FindComponent<HostCard>() ||
                 engine::Input::Get().WentDown(engine::Key::Back));
    EXPECT_EQ(PlayerDataManager::GetCurrentCoinsOne(), 0);

    HostBridge::Purchase(1);
    Press("host_confirm");
    EXPECT_EQ(PlayerDataManager::GetCurrentCoinsOne(), 3120);
}

TEST_F(DesktopHostTest, AVideoHoldsTheGameForFiveSeconds) {
    int completed = 0;
    HostBridge::onVideoCompletedA.Add(this, [&](const std::string&) { ++completed; });
    HostBridge::ShowVelmorAds();
    RunSeconds(2);
    Press("host_cancel");

    // The cancelled video counts for nothing: this one needs its own five seconds, so 4.9 s
    // completes none and 5.1 s completes one.
    HostBridge::ShowVelmorAds();
    const double before = engine::Time::Get().Now();
    RunSeconds(4.9);
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(engine::Time::Get().Now(), before, 1e-3);
    RunSeconds(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::Time::Get().Scale(), 1);
}

TEST_F(DesktopHostTest, RemindersShowWhenDueUnlessThePlayerIsBack) {
    PlayerDataManager::UsePlayerEnergy(1, false);
    runtime.SetFocused(false);
    // Idle runs at 290, 310 and 330 s away, yet the list ends with one text, so a reminder must
    // not repeat.
    for (const double seconds : {290, 20, 20}) {
        Skip(seconds);
        desktop->Idle();
    }
    runtime.SetFocused(true);
    Skip(8 * 86400);
    RunFrames();
    EXPECT_THAT(notified, ElementsAre(HasSubstr("Hunting Pass")));
}

TEST_F(DesktopHostTest, AToastThatReplacesAFadingOneStaysItsFullTime) {
    HostBridge::Toatast("First");
    // The second toast starts at 2.7 s. It must still show 2.3 s later, 5 s after the first began,
    // and be gone after 3.1 s of its own.
    RunSeconds(2.7);
    HostBridge::DirectToMarket();
    RunSeconds(2.3);
    EXPECT_THAT(engine::ui::ShownTexts(), ElementsAre(HasSubstr("not available here")));
    RunSeconds(0.8);
    EXPECT_THAT(engine::ui::ShownTexts(), ElementsAre());
}

}  // namespace
}  // namespace kestrova
