/*
 * Checks the prize wheel in two parts: which sector a roll wins, and what a finished spin pays.
 * Holdings and the prize table share one order of sectors, so the angle at which the wheel stops
 * picks both the prize and the balance that must grow.
 */
#include "screens/menus/lottery.h"

#include "framework/ui/panel_state.h"
#include "framework/ui/ui_manager.h"
#include "game_support/game_test.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using BySector = std::array<int, 6>;

class LotteryOnly final : public UIManager {
    void Init() override { AddState(std::make_unique<AnimatedPanelState>("UILottery")); }
};

BySector Holdings() {
    // The order is that of the wheel's sectors, and kPrizes below must keep it.
    return {Profile::GetCurrentCoinsOne(), Profile::GetCurrentCoinsTwo(),
            Profile::GetCurrentDrink(),    Profile::GetCurrentBattery(),
            Profile::GetCurrentAutoShot(), Profile::GetSummoner()};
}

using LotteryTest = support::GameTest;

TEST(Lottery, PrizesWinByTheirWeights) {
    BySector wins{};
    // Running through all 100 rolls once makes the counts equal the weights in percent. A sector
    // outside 0 to 5 makes `at` throw.
    for (int roll = 0; roll < 100; ++roll) ++wins.at(UILotteryObject::PrizeFor(roll));
    EXPECT_EQ(wins, (BySector{25, 5, 25, 25, 10, 10}));
}

TEST_F(LotteryTest, EachSpinPaysTheSectorThatItStopsIn) {
    constexpr BySector kPrizes{350, 20, 1, 2, 1, 1};
    Launch();
    Profile::AddConisTwo(1000);
    SceneObject& root = Build("{template: UI/Root, UIOjectManager: , UIEventHandler: }");
    auto& manager = root.AddComponent<LotteryOnly>();
    manager.GoNext("UILottery");
    RunFrames(2);
    const auto& lottery = *root.GetComponentInChildren<UILotteryObject>();

    for (int spin = 0; spin < 10; ++spin) {
        lottery.TurnButton->Object().Send("DoAction");
        // Read after the press, so that whatever the press itself takes is already gone from the
        // expected balance.
        BySector expected = Holdings();
        RunSeconds(7.9);
        // Nothing may be paid while the wheel still turns, and the prize is there by 8.1 seconds.
        EXPECT_EQ(Holdings(), expected);
        RunSeconds(0.2);

        const int angle = static_cast<int>(std::lround(lottery.turnTableControl->CurrentAngel()));
        // The wheel must stop at least 5 degrees from a sector's edge. An angle of 95, for
        // example, is 35 into sector 1 and pays 20 of the second coin.
        EXPECT_NEAR(angle % 60, 30, 25);
        expected.at(angle / 60) += kPrizes.at(angle / 60);
        EXPECT_EQ(Holdings(), expected) << "stopped at " << angle;
        manager.Back();
    }
}

}  // namespace
}  // namespace kestrova
