/*
 * Checks how packs are priced, shown and bought, from the cards and the offer dialog down to the
 * lookup of a weapon's place in the store. Purchases for gold act on the profile at once, while
 * those for dollars become calls to the host, which the tests read from `hostCalls`. The fixture
 * launches the game and builds a root that cards and dialogs share, so a test reads the outcome of
 * a click from the profile, the dialog on top, the host calls and the error log.
 */
#include "content/data/data_manager.h"
#include "engine/scene/template.h"
#include "framework/ui/ui_manager.h"
#include "game_support/game_test.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/store/offer_dialogs.h"
#include "screens/store/pack_offer.h"
#include "screens/store/special_offers.h"
#include "screens/store/store_place.h"

namespace kestrova {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Profile = PlayerDataManager;

/// Pack cards and dialogs in a scene with dialogs but no screens.
class OfferTest : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        root = Build("{template: UI/Root, UIOjectManager: , UIEventHandler: , UIDialogManager: }");
    }

    // Each call adds another card under the same root, and the earlier ones stay alive. A test can
    // therefore hold several at once and see which of them reacts to an event.
    SpecialItemObject& Card(const PackageData& pack) {
        SceneObject* card = engine::Instantiate("SpecialItem", root);
        auto& item = *card->GetComponent<SpecialItemObject>();
        item.InitItems(pack);
        // The frame lets the card update before a test reads its labels.
        RunFrames();
        return item;
    }

    static std::string TopDialog() {
        const UIManager& manager = *UIManager::Instance();
        // An empty stack is given as "none", so that tests can compare with a name in either case.
        return manager.IsHaveDialog() ? manager.TopDialog()->Object().name : "none";
    }

    Ref<SceneObject> root;
};

TEST_F(OfferTest, ACardShowsThePriceInItsCurrencyAndTheFlagFromFiveDollars) {
    const struct {
        float dollars;
        int gold;
        bool isAdFree;
        // A cost of -1 means that the pack is not sold in that currency. The flag is expected at
        // 4.99 but not at 1.99, and not for gold.
        const char *price, *former;
    } cases[] = {{4.99f, -1, true, "$4.99", "$12.99"},
                 {14.99f, -1, true, "$14.99", "$12.99"},
                 {1.99f, -1, false, "$1.99", "$12.99"},
                 {-1, 45, false, "45", "12.99"}};
    for (const auto& [dollars, gold, isAdFree, price, former] : cases) {
        const SpecialItemObject& card = Card({.packageName = "Pack",
                                              .originalP = 12.99f,
                                              .diamondCost = gold,
                                              .dollarCost = dollars});
        // The card has two sets of price objects, the first for dollars and the second for gold.
        // Just one may show, and the label is read from that one. The former price has a dollar
        // sign in the first set only: 12.99 reads "$12.99" or "12.99".
        const bool isForMoney = dollars > 0;
        EXPECT_EQ(card.adFreeFlag->IsActive(), isAdFree) << price;
        EXPECT_EQ(card.priceObejct1->IsActive(), isForMoney) << price;
        EXPECT_EQ(card.priceObejct2->IsActive(), !isForMoney) << price;
        EXPECT_EQ((isForMoney ? card.priceLabel : card.priceLabel1)->text, price);
        EXPECT_EQ((isForMoney ? card.orginalPriceLabel : card.orginalPriceLabel1)->text, former);
    }
}

TEST_F(OfferTest, TheCountdownCountsHoursBeyondADayAndStopsAtZero) {
    const SpecialItemObject& twoDays = Card({.packageName = "Pack", .limitTime = 48});
    const SpecialItemObject& ended = Card({.packageName = "Pack", .limitTime = 0});
    const SpecialItemObject& endless = Card({.packageName = "Pack"});
    // The last digit is left out because the clock may have moved a little since the card was
    // made. Hours are not folded into days, so 48 hours start at 47:59:5x.
    EXPECT_THAT(twoDays.TimeLimitLabel->text, HasSubstr("47:59:5"));
    EXPECT_THAT(ended.TimeLimitLabel->text, HasSubstr("00:00:00"));
    // A pack without a limit hides its countdown, whereas a limit of 0 shows one that has ended.
    EXPECT_FALSE(endless.TimeLimitLabel->IsEnabled());

    // One hour more than the limit, to show that the countdown stays at zero and does not go
    // negative.
    Skip(49 * 3600);
    RunFrames();
    EXPECT_THAT(twoDays.TimeLimitLabel->text, HasSubstr("00:00:00"));
}

TEST_F(OfferTest, AGoldPackIsPaidAndGrantedAtOnceOrOpensTheGoldStore) {
    Profile::AddConisTwo(50);
    SpecialItemObject& card = Card({.packageName = "Kit", .drinkCount = 4, .diamondCost = 45});
    const int drinks = Profile::GetCurrentDrink();

    card.ClickBuy();
    // 50 - 45 leaves 5, which is too little for the second click below.
    EXPECT_EQ(Profile::GetCurrentCoinsTwo(), 5);
    EXPECT_EQ(Profile::GetCurrentDrink(), drinks + 4);
    EXPECT_EQ(TopDialog(), "BuyItemObject");
    // A pack without a weapon can be bought again, so its button stays enabled.
    EXPECT_TRUE(card.ClickButton->IsEnabled());

    // The purchase dialog has to go first, or the check after the second click would still find it
    // on top.
    UIManager::Instance()->TopDialog()->CloseDialog();
    card.ClickBuy();
    EXPECT_EQ(Profile::GetCurrentCoinsTwo(), 5);
    EXPECT_EQ(Profile::GetCurrentDrink(), drinks + 4);
    EXPECT_EQ(TopDialog(), "none");
    // The refused click reports that it leads to the gold store, and neither takes gold nor grants
    // drinks.
    EXPECT_THAT(hostCalls, Contains(HasSubstr("BuyJumpEvent, gold, buy_package")));
    log.errors.clear();
}

TEST_F(OfferTest, APackWithoutAPriceIsRefusedAndAFreeOneGranted) {
    // No cost is set in either currency. Such a pack must not pass for a free one, so the click
    // grants nothing and logs the pack's name.
    SpecialItemObject& unpriced = Card({.packageName = "Unpriced", .drinkCount = 4});
    const int drinks = Profile::GetCurrentDrink();
    unpriced.ClickBuy();
    EXPECT_EQ(Profile::GetCurrentCoinsTwo(), 0);
    EXPECT_EQ(Profile::GetCurrentDrink(), drinks);
    EXPECT_THAT(log.errors, Contains(HasSubstr("\"Unpriced\" has no price")));
    log.errors.clear();

    // A gold cost of exactly 0 is a real price, and can be paid with an empty purse.
    Card({.packageName = "Free", .drinkCount = 4, .diamondCost = 0}).ClickBuy();
    EXPECT_EQ(Profile::GetCurrentCoinsTwo(), 0);
    EXPECT_EQ(Profile::GetCurrentDrink(), drinks + 4);
    EXPECT_EQ(TopDialog(), "BuyItemObject");
}

TEST_F(OfferTest, AGoldPackWithAWeaponCannotBeBoughtTwice) {
    Profile::AddConisTwo(500);
    SpecialItemObject& card =
        Card({.packageName = "Fowler Kit", .weaponName = "Shotgun_2_A", .diamondCost = 195});
    card.ClickBuy();
    // The state turns to 1 as soon as the gold is paid. The button is disabled in the same click,
    // without waiting for the card to be set up again.
    EXPECT_EQ(Profile::GetWeaponState("Shotgun_2_A"), 1);
    EXPECT_FALSE(card.ClickButton->IsEnabled());
}

TEST_F(OfferTest, OnlyTheNewbiePackBuysTheNewbieProduct) {
    Card({.packageName = "Newbie Pack", .dollarCost = 4.99f}).ClickBuy();
    Card({.packageName = "Elite Pack", .dollarCost = 14.99f}).ClickBuy();
    Card({.packageName = "Other Pack", .dollarCost = 2.99f}).ClickBuy();
    EXPECT_THAT(hostCalls, Contains("purchase(12)"));
    // Both packs other than the newbie one ask for product 13, whatever their price, so the choice
    // goes by the pack's name.
    EXPECT_EQ(std::ranges::count(hostCalls, "purchase(13)"), 2);
    // A click only asks the host for the purchase, and the rifle is still not owned.
    EXPECT_EQ(Profile::GetWeaponState("Rifle_2_A"), 0);
}

TEST_F(OfferTest, AConfirmedPackDisablesItsCardAlone) {
    SpecialItemObject& newbie = Card({.packageName = "Newbie Pack", .dollarCost = 4.99f});
    SpecialItemObject& elite = Card({.packageName = "Elite Pack", .dollarCost = 14.99f});
    // The event reaches every card that listens, so each must compare the name with its own pack.
    HostBridge::onPurcasePackageSuccess.Raise("Newbie Pack");
    EXPECT_FALSE(newbie.ClickButton->IsEnabled());
    EXPECT_TRUE(elite.ClickButton->IsEnabled());
}

TEST_F(OfferTest, TheOfferDialogSellsOnlyForDollarsAndAnswersByItsButton) {
    // The dialog receives a pointer to the pack, so both packs are locals that last until the end
    // of the test.
    const PackageData money{.packageName = "Newbie Pack",
                            .weaponName = "Rifle_2_A",
                            .dollarCost = 4.99f,
                            .limitTime = 72};
    const PackageData gold{.packageName = "Tracker Kit", .diamondCost = 45};
    std::vector<std::string> answers;
    const auto answer = [&](std::string said) {
        // `said` is copied because the parameter is gone once `answer` returns, while the handler
        // runs later. The list itself is held by reference, so that every handler adds to the same
        // one.
        return [&, said](const Boxed&) { answers.push_back(said); };
    };

    UIManager::Instance()->OpenDialog("SpecialOfferDialog", answer("yes"), answer("no"), {&money});
    auto& dialog = *static_cast<SpecialDialog*>(UIManager::Instance()->TopDialog());
    EXPECT_EQ(dialog.UIbuttonValuelabel->text, "$4.99");
    // No frame has run since the dialog opened, so the full text can be compared, here one second
    // below 72 hours.
    EXPECT_THAT(dialog.LimitTimeLabel->text, HasSubstr("71:59:59"));
    EXPECT_TRUE(dialog.viewButton->IsActive());
    dialog.ClickOk();
    RunFrames();
    EXPECT_THAT(hostCalls, Contains("purchase(12)"));

    UIManager::Instance()->OpenDialog("SpecialOfferDialog", answer("yes"), answer("no"), {&gold});
    // For a gold pack the OK button still closes the dialog with a yes, but makes no purchase
    // call, as the count below shows.
    static_cast<SpecialDialog*>(UIManager::Instance()->TopDialog())->ClickOk();
    RunFrames();
    UIManager::Instance()->OpenDialog("SpecialOfferDialog", answer("yes"), answer("no"), {&gold});
    auto& goldDialog = *static_cast<SpecialDialog*>(UIManager::Instance()->TopDialog());
    EXPECT_FALSE(goldDialog.viewButton->IsActive());
    // The view button is hidden because the pack holds no weapon. Calling its handler all the same
    // must do nothing: no answer is given and the dialog stays open.
    goldDialog.ClickView();
    RunFrames();
    // Both products are counted together, so a gold pack bought under either number would make the
    // sum more than 1.
    EXPECT_EQ(std::ranges::count(hostCalls, "purchase(12)") +
                  std::ranges::count(hostCalls, "purchase(13)"),
              1);
    EXPECT_EQ(answers, (std::vector<std::string>{"yes", "yes"}));
    EXPECT_EQ(TopDialog(), "SpecialOfferDialog");
}

TEST_F(OfferTest, ViewOpensTheStoreAtTheWeaponInItsClass) {
    using Type = WeaponData::WeaponType;
    const struct {
        std::string_view table;
        Type storeClass;
        int index;
    } cases[] = {{"Rifle_2_A", Type::Rifle, 1}, {"Special_2_A", Type::Other, 1}};
    for (const auto& [table, storeClass, index] : cases) {
        // The place is the pair of arguments that opens the store: the item class, then the index
        // in its list, counted from zero.
        const std::optional<Arguments> place = StorePlaceOf(table);
        ASSERT_TRUE(place) << table;
        // The default of -1 matches no expected value, so a missing argument fails the check.
        EXPECT_EQ(place->Get(0, -1), static_cast<int>(storeClass)) << table;
        EXPECT_EQ(place->Get(1, -1), index) << table;
    }

    EXPECT_FALSE(StorePlaceOf("Nothing_1_A"));
    // A pack that names an unknown weapon leads nowhere. The error gives both names, so that the
    // faulty pack can be found.
    EXPECT_FALSE(PackOffer::ShowWeapon({.packageName = "Odd Pack", .weaponName = "Nothing_1_A"}));
    EXPECT_THAT(log.errors, Contains(HasSubstr("\"Odd Pack\" holds \"Nothing_1_A\"")));
    log.errors.clear();
}

}  // namespace
}  // namespace kestrova
