/*
 * Checks the weapon store from its price and text rules up to the whole screen. The first tests
 * call plain functions with tables of cases. The later ones open the real store under a small UI
 * manager, press its buttons by name, and read the profile, the state and dialog on top, and the
 * model in the preview. SetUp has to build the camera, the preview and the root before a test
 * calls Open, which also fetches the `store` pointer that the checks use. The download tests add a
 * content server whose mood decides whether a model arrives, stalls or fails.
 */
#include "content/assets/asset_manager.h"
#include "content/data/data_manager.h"
#include "engine/input/input.h"
#include "engine/ui/anchor.h"
#include "framework/ui/panel_state.h"
#include "framework/ui/ui_manager.h"
#include "game_support/content_server.h"
#include "game_support/game_test.h"
#include "game_support/stand_in_screen.h"
#include "profile/player_data_manager.h"
#include "screens/currency_store.h"
#include "screens/store/gear_preview.h"
#include "screens/store/new_weapon_dialog.h"
#include "screens/store/store_prices.h"
#include "screens/store/upgrade_texts.h"
#include "screens/store/weapon_store.h"

namespace kestrova {
namespace {

using Mood = support::ContentServer::Mood;
using Offer = StorePrice::Offer;
using Profile = PlayerDataManager;

// A factor such as 0.6f is a little above 0.6, so 100 times it is just over 60, and rounding that
// up directly would give 61. Real fractions still go up: 33.3 becomes 34, and 712.5 becomes 713.
TEST(StorePrices, SalesDropTheFloatsNoiseBeforeRoundingUp) {
    const struct {
        int price;
        float factor;
        int sale;
    } cases[] = {{100, 0.6f, 60},  {100, 0.55f, 55},  {100, 0.333f, 34}, {130, 0.7f, 91},
                 {420, 0.7f, 294}, {950, 0.75f, 713}, {100, 1, 100},     {7, 0.5f, 4}};
    for (const auto& [price, factor, sale] : cases) {
        EXPECT_EQ(SalePrice(price, factor), sale) << price << " x " << factor;
    }
}

// A cash cost of 0 is a price, but a gold cost of 0 is none, and a negative cost means not for
// sale in either. The discount touches gold alone: 130 at 0.7 is 91, while 1200 in cash at 0.5 is
// not marked down.
TEST(StorePrices, OnlyGoldIsMarkedDown) {
    const struct {
        int cost, cost2;
        float discount;
        Offer offer;
        int gold;
        bool isMarkedDown;
    } cases[] = {{5200, 130, 0.7f, Offer::Both, 91, true}, {-1, 130, 0.6f, Offer::Gold, 78, true},
                 {-1, 130, 1, Offer::Gold, 130, false},    {1200, 0, 0.5f, Offer::Cash, 0, false},
                 {0, 0, 1, Offer::Cash, 0, false},         {-1, 0, 0.5f, Offer::None, 0, false},
                 {-1, -5, 1, Offer::None, 0, false}};
    for (const auto& [cost, cost2, discount, offer, gold, isMarkedDown] : cases) {
        WeaponData item;
        item.cost = cost;
        item.cost2 = cost2;
        item.discountAmount = discount;
        const StorePrice price = StorePrice::Of(item);
        EXPECT_EQ(price.offer, offer) << cost << ", " << cost2;
        EXPECT_EQ(price.gold, gold) << cost << ", " << cost2;
        EXPECT_EQ(price.isMarkedDown, isMarkedDown) << cost << ", " << cost2;
        EXPECT_EQ(price.TakesCash(), cost >= 0) << cost << ", " << cost2;
    }
}

TEST(NewWeaponDialog, TheCameraBacksOffByTheModelsLength) {
    const struct {
        // A length of -1 gets the same distance as a length of 1. The distance does not follow the
        // length all the way: 3 gives only 1.6 times that of 1, and 0.2 still gives 0.4 times.
        float length, x;
    } cases[] = {{-1, -0.9f}, {3, -1.44f}, {0.2f, -0.36f}, {1, -0.9f}};
    for (const auto& [length, x] : cases) {
        const Vec3 place = ShowBuyNewWeaponDialog::CameraPlace(length);
        EXPECT_FLOAT_EQ(place.x, x) << length;
        EXPECT_EQ(Vec2(place.y, place.z), Vec2(0)) << length;
    }
}

// An unknown name fails the test but still returns the first stat, so that the caller can go on.
// The reference outlives the local `stats`, so AllGearStats must hand out a view of rows that
// last.
const GearStat& StatNamed(std::string_view name) {
    const auto stats = AllGearStats();
    const auto stat = std::ranges::find(stats, name, &GearStat::name);
    if (stat != stats.end()) return *stat;
    ADD_FAILURE() << "No stat " << name;
    return stats.front();
}

TEST(UpgradeBench, WritesEachStatWithItsShortfallAndWhatTheNextRowAdds) {
    WeaponData gear;
    gear.damage = 35;
    gear.Shake = 0.4f;
    gear.PutOnTime = 0.5f;
    gear.batteryLife = 30;
    gear.shock = 0.4f;
    // An internal magazine is loaded round by round, so its reload time is 0.3 + 0.2 + 0.5 for the
    // fixed parts plus 4 loops of 0.5, which is 3.00 seconds.
    gear.magazinType = WeaponData::MagazineType::Internal;
    gear.rechamberTime = 0.5f;
    gear.loadStartTime = 0.3f;
    gear.loadEndTime = 0.2f;
    gear.loadLoopTime = 0.5f;
    gear.magazineCapacity = 4;
    gear.loadSpeed = 1;
    WeaponData loader = gear;
    // An external magazine is changed as a whole, so its time has one loop and does not grow with
    // the capacity.
    loader.magazinType = WeaponData::MagazineType::External;
    loader.loadLoopTime = 1.5f;

    // An upgrade row holds what is added to each field and not the new total, so a row with damage
    // 5 turns 35 into 35+5. All the other fields keep their defaults.
    const auto row = [](float WeaponData::*field, float value) {
        WeaponData next;
        next.*field = value;
        return next;
    };
    WeaponData twoRounds;
    twoRounds.magazineCapacity = 2;

    // Red marks a stat that falls short and green what the next row adds. Shake and shock are
    // written as what is left of 100%, so 0.4 reads 60%, and a shake of -0.05 is a gain of 5%. A
    // shake that grows shows no gain. A load speed of 1.25 divides the 3.00 seconds to 2.40, hence
    // -0.60, while two more rounds cost two loops, hence +1.00.
    const struct {
        std::string_view stat;
        const WeaponData& gear;
        std::optional<WeaponData> next;
        bool fallsShort;
        std::string_view text;
    } cases[] = {
        {"Damage", gear, std::nullopt, false, "35"},
        {"Damage", gear, row(&WeaponData::damage, 5), false, "35[65ea37]+5[-]"},
        {"Damage", gear, row(&WeaponData::damage, 5), true, "[ff0000]35[-][65ea37]+5[-]"},
        {"Stability", gear, row(&WeaponData::Shake, -0.05f), true, "[ff0000]60%[-][65ea37]+5%[-]"},
        {"Stability", gear, row(&WeaponData::Shake, 0.05f), false, "60%"},
        {"Duration", gear, row(&WeaponData::batteryLife, 5), false, "30[65ea37]+5[-]"},
        {"Activate Speed", gear, row(&WeaponData::PutOnTime, -0.1f), false, "0.5s[65ea37]-0.1s[-]"},
        {"Damper", gear, std::nullopt, true, "[ff0000]60%[-]"},
        {"Reload Time", gear, std::nullopt, false, "3.00s"},
        {"Reload Time", gear, twoRounds, false, "3.00S[65ea37]+1.00s[-]"},
        {"Reload Time", gear, row(&WeaponData::loadSpeed, 0.25f), false, "3.00S[65ea37]-0.60s[-]"},
        {"Reload Time", loader, row(&WeaponData::loadSpeed, 1), false, "2.00S[65ea37]-1.00s[-]"},
        {"Reload Time", loader, twoRounds, false, "2.00s"},
    };
    for (const auto& [stat, of, next, fallsShort, text] : cases) {
        // A null next row stands for gear that has nothing more to gain.
        EXPECT_EQ(BenchGainText(StatNamed(stat), of, next ? &*next : nullptr, fallsShort), text)
            << stat;
    }
}

TEST(UpgradeBench, ShowsWhatTheMissionAsksOnlyOfTheStatsItNames) {
    LevelData mission;
    // Only the second and fourth of the mission's requirements are filled, so the lookup has to go
    // through them all. "TruckDamper" is the mission's word for the stat that the bench calls
    // "Damper".
    mission.requireTypeTwo = "Stability";
    mission.requireTypeTwoValue = 0.3f;
    mission.requireTypeFour = "TruckDamper";
    mission.requireTypeFourValue = 0.3f;

    // The target is turned round as the stat itself is: a shake of at most 0.3 reads as 70%
    // stability.
    EXPECT_EQ(BenchTargetText(StatNamed("Stability"), &mission), "[ffd200]70%[-]");
    EXPECT_EQ(BenchTargetText(StatNamed("Damper"), &mission), "[ffd200]70%[-]");
    EXPECT_EQ(BenchTargetText(StatNamed("Spring"), &mission), "");
    EXPECT_EQ(BenchTargetText(StatNamed("Damage"), &mission), "");
    EXPECT_EQ(BenchTargetText(StatNamed("Stability"), nullptr), "");
}

class SaleFlash : public support::GameTest {};

TEST_F(SaleFlash, WaitsFromTheStartOfTheLastFlash) {
    Launch();
    // Both entries of the tween list point to the one tween on the badge, so each flash of the
    // round can be seen on it. The wait of 1 second differs from the gaps of 0.5, which tells the
    // two apart.
    auto& badge = Build(
        "{template: UI/Root, children: [{name: Badge, Sprite: {alpha: 0}, AlphaTween: {from: 0, "
        "to: 1, duration: 0.1, enabled: false}, WeaponSaleFlash: {delayTime: 0.2, nextTimes: [0.5, "
        "0.5], waitTime: 1, AlphlaTweens: [., .]}}]}");
    const auto& tween = *badge.GetComponentInChildren<engine::ui::AlphaTween>();

    // When each flash starts, in seconds from the first.
    std::vector<double> starts;
    bool wasRunning = false;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        const bool isRunning = tween.IsEnabled();
        // A flash is counted in the frame where the tween goes from disabled to enabled, so a
        // tween that runs for several frames counts once.
        if (isRunning && !wasRunning) starts.push_back(frame * support::kFrameSeconds);
        wasRunning = isRunning;
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 0.5, 0.05);
    // The second flash ends the round. The wait counts from its start: adding its duration of 0.1
    // would give 1.1, and adding the second gap 1.5, both outside the tolerance.
    EXPECT_NEAR(starts[2] - starts[1], 1, 0.05);
}

class StoreOnly final : public UIManager {
public:
    /// Stands in for the range, which the store only has to reach.
    support::StandInScreen* range = nullptr;

private:
    void Init() override {
        auto stand = std::make_unique<support::StandInScreen>("UIShootObject");
        // The pointer is taken before the move, which hands the screen to the manager but does not
        // relocate it. It is valid for as long as the manager keeps its states.
        range = stand.get();
        AddState(std::move(stand));
        AddState(std::make_unique<AnimatedPanelState>("UIStore"));
        AddState(std::make_unique<UIGoldMenuState>());
        AddState(std::make_unique<UIMoneyMenuState>());
    }
};

/// The store with a top bar, dialogs and the gear preview, but no set around it.
class StoreTest : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        Profile::SetHaveStarCount("Advanced", 40);
        Build("{name: Main Camera, tag: MainCamera, Camera: }");
        // The preview is reached through its static Instance, so it has to exist before the store
        // opens.
        Build("{name: GearPreview, UIShowWeaponModel: }");
        SceneObject& root = Build(
            "{template: UI/Root, UIOjectManager: , UIEventHandler: ,"
            " children: [{template: UI/UITopMenu}]}");
        manager = &root.AddComponent<StoreOnly>();
    }

    /// On the rifles, at the item `index`.
    void Open(int index) {
        manager->GoNext("UIStore", {static_cast<int>(WeaponData::WeaponType::Rifle), index});
        // The store object is looked up after these frames, and `store` must not be used before
        // Open has run.
        RunFrames(2);
        store = manager->Object().GetComponentInChildren<UIStoreObject>();
    }

    /// Also a button that is hidden, as one left over from another item would be.
    void Click(std::string_view name) {
        SceneObject* button = manager->Object().Find(name, engine::Search::All);
        // A missing button ends Click at once but not the test that called it.
        ASSERT_TRUE(button) << name;
        button->Send("DoAction");
        RunFrames();
    }

    std::string Top() const {
        return manager->IsHaveDialog() ? manager->TopDialog()->Object().name : "none";
    }

    /// `object` is active, and so are all above it.
    static bool Shows(const Ref<SceneObject>& object) { return object->IsLive(); }

    static WeaponData& Record(std::string_view table) {
        // This is the record in the shared table and not a copy, so a change shows in the store.
        // Make it before the item is selected.
        return const_cast<WeaponData&>(DataManager::GetWeaponTableData(table)->CurrentData());
    }

    StoreOnly* manager = nullptr;
    UIStoreObject* store = nullptr;
};

TEST_F(StoreTest, AnItemWithNeitherPriceIsNotSoldNorLeftWithOldButtons) {
    Record("Rifle_2_A").cost = -1;
    Record("Rifle_2_A").cost2 = 0;
    Profile::AddConisTwo(500);
    Open(0);
    // The first item has to show a buy button, or the next selection would have no old button to
    // clear away.
    ASSERT_TRUE(Shows(store->WeaponStoreBuyOneObject));

    store->FinishSelect(1);
    EXPECT_THAT(log.errors, testing::ElementsAre("All cost zero!!!! (Rifle_2_A)"));
    log.errors.clear();
    EXPECT_FALSE(Shows(store->WeaponStoreBuyOneObject));
    EXPECT_FALSE(Shows(store->WeaponStoreBuyTwoObject));
    EXPECT_FALSE(Shows(store->WeaponStoreEquipObject));

    // Whatever a button says, nothing is paid or granted, and nothing unowned is equipped.
    for (std::string_view button :
         {"weapon_store_buy_one_button_bk", "weapon_store_buy_two_button_bk",
          "weapon_store_equip_button_bk"}) {
        Click(button);
    }
    EXPECT_EQ(Profile::GetCurrentCoinsTwo(), 500);
    EXPECT_FALSE(Profile::OwnsGear("Rifle_2_A"));
    // The weapon in use is still the one from the start.
    EXPECT_EQ(Profile::GetCurrentUseWeapon(), "AR_1_A");
    EXPECT_EQ(Top(), "none");
}

TEST_F(StoreTest, GoldBuysAtTheMarkedDownPriceAndOneLessOpensTheGoldStore) {
    // One coin less than the marked down price of 91, which is 130 at 0.7.
    Profile::AddConisTwo(90);
    Open(1);
    EXPECT_EQ(store->WeaponStoreBuyTwoValueLabel->text, "91");
    EXPECT_EQ(store->WeaponStoreBuyTwoOffPriceValueLabel->text, "130");

    Click("weapon_store_buy_two_button_bk");
    // Time for the change of screens to finish before the current state is read.
    RunSeconds(0.5);
    EXPECT_EQ(manager->CurrentState()->Key(), "UIGoldMenu");
    EXPECT_EQ(Profile::GetCurrentCoinsTwo(), 90);
    EXPECT_FALSE(Profile::OwnsGear("Rifle_2_A"));

    Profile::AddConisTwo(1);
    manager->Back();
    RunSeconds(0.5);
    // Coming back from the gold store keeps the selection, so the second click is about the same
    // rifle, now with exactly enough gold.
    ASSERT_EQ(store->SelectedTable()->BaseData().tableName, "Rifle_2_A");
    Click("weapon_store_buy_two_button_bk");
    EXPECT_EQ(Profile::GetCurrentCoinsTwo(), 0);
    EXPECT_TRUE(Profile::OwnsGear("Rifle_2_A"));
    EXPECT_EQ(Top(), "ShowBuyNewWeapon");
}

TEST_F(StoreTest, DuringACloseLookOnlyTheBackButtonActs) {
    Profile::AddCoinsOne(10'000);
    Open(1);
    // Starts the close look at the model directly, without the gesture that leads to it.
    UIShowWeaponModel::Instance()->OnSmoothStart();
    RunFrames();

    Click("weapon_store_buy_one_button_bk");
    // A selection is refused as well, so the model being looked at cannot be swapped underneath.
    store->FinishSelect(0);
    EXPECT_FALSE(Profile::OwnsGear("Rifle_2_A"));
    EXPECT_EQ(store->SelectedTable()->BaseData().tableName, "Rifle_2_A");
    EXPECT_FALSE(store->uiScrollView->IsEnabled());

    Click("ui_top_menu_back_button_bk");
    EXPECT_TRUE(store->uiScrollView->IsEnabled());
    // The first press of the back button only ends the close look. The store stays open, and the
    // same buy button works again below.
    EXPECT_EQ(manager->CurrentState()->Key(), "UIStore");
    Click("weapon_store_buy_one_button_bk");
    EXPECT_TRUE(Profile::OwnsGear("Rifle_2_A"));
}

TEST_F(StoreTest, AnIndexPastTheEndSelectsTheLastItem) {
    // The rifles end with Rifle_4_A. The index is cut to the end of the list and neither wraps
    // round nor leaves the selection empty.
    Open(99);
    EXPECT_EQ(store->SelectedTable()->BaseData().tableName, "Rifle_4_A");
}

TEST_F(StoreTest, AnEmptyListShowsNoItemAndNoButtons) {
    Profile::AddConisTwo(500);
    // This class has no items of its own, so index 3 has nothing to fall back on, not even a last
    // item.
    manager->GoNext("UIStore", {static_cast<int>(WeaponData::WeaponType::AnyWeapon), 3});
    RunFrames(2);
    store = manager->Object().GetComponentInChildren<UIStoreObject>();
    EXPECT_EQ(store->SelectedTable(), nullptr);
    EXPECT_EQ(UIShowWeaponModel::Instance()->CurrentShowWeapon(), nullptr);
    for (const Ref<SceneObject>& group :
         {store->WeaponStoreBuyOneObject, store->WeaponStoreBuyTwoObject,
          store->WeaponStoreEquipObject, store->WeaponStoreShootButtonObject,
          store->WeaponStoreUpgradeButtonObject}) {
        EXPECT_FALSE(Shows(group)) << group->name;
    }
    for (std::string_view button :
         {"weapon_store_buy_two_button_bk", "weapon_store_shoot_button_bk",
          "weapon_store_upgrade_button_bk"}) {
        // Pressed although hidden: without a selected item the handlers must stop before they use
        // one.
        Click(button);
    }
    EXPECT_EQ(manager->CurrentState()->Key(), "UIStore");
    EXPECT_EQ(Profile::GetCurrentCoinsTwo(), 500);
}

TEST_F(StoreTest, TheNewGearDialogAnswersOnceAndPutsTheModelBack) {
    Profile::AddCoinsOne(10'000);
    Open(1);
    const SceneObject* model = UIShowWeaponModel::Instance()->CurrentShowWeapon();
    ASSERT_TRUE(model);
    // The dialog borrows the very model that the preview shows, so its place is noted before the
    // purchase in order to compare it afterwards.
    const Vec3 pose = model->Position();

    Click("weapon_store_buy_one_button_bk");
    ASSERT_EQ(Top(), "ShowBuyNewWeapon");
    RunSeconds(1);
    // While the dialog is open the model stands at the origin and turns, which is why the angle is
    // no longer 0.
    EXPECT_EQ(model->Position(), Vec3(0));
    EXPECT_NE(model->EulerAngles().y, 0);
    manager->Back();
    EXPECT_EQ(Top(), "none");
    EXPECT_EQ(model->Position(), pose);

    // A press closes it as the back key does, and either answers yes with 0.
    int answers = 0;
    // Only an answer of 0 is counted, so a different value, a missing answer or a doubled one all
    // miss the total of 2 at the end.
    const auto count = [&answers](const Boxed& value) { answers += value.As<int>() == 0; };
    for (const bool isPress : {false, true}) {
        manager->OpenDialog("ShowBuyNewWeapon", count, {}, {store->SelectedTable()});
        RunFrames();
        if (isPress) {
            manager->TopDialog()->Object().Send("CloseDialog");
        } else {
            manager->Back();
        }
        RunFrames();
        EXPECT_EQ(Top(), "none");
        EXPECT_EQ(model->Position(), pose);
    }
    EXPECT_EQ(answers, 2);
}

TEST_F(StoreTest, ATriedWeaponLosesItsHintForGood) {
    Open(1);
    ASSERT_TRUE(Shows(store->WeaponStoreShootButtonTips));
    Click("weapon_store_shoot_button_bk");
    RunSeconds(0.5);
    EXPECT_EQ(manager->CurrentState()->Key(), "UIShootObject");
    // The range gets the table name of the weapon as its first argument.
    EXPECT_EQ(manager->range->entered.Get<std::string>(0), "Rifle_2_A");
    // The flag means that the hint is still due, and trying the weapon clears it.
    EXPECT_FALSE(Profile::GetTestShootTips("Rifle_2_A"));

    manager->Back();
    RunSeconds(0.5);
    EXPECT_EQ(store->SelectedTable()->BaseData().tableName, "Rifle_2_A");
    EXPECT_FALSE(Shows(store->WeaponStoreShootButtonTips));
    store->FinishSelect(2);
    // The third rifle was not tried and its own flag is still set, yet the hint stays hidden.
    // Showing it therefore takes more than the flag.
    EXPECT_TRUE(Profile::GetTestShootTips("Rifle_3_A"));
    EXPECT_FALSE(Shows(store->WeaponStoreShootButtonTips));
}

TEST_F(StoreTest, GogglesCannotBeTried) {
    // No index is passed here, and the store opens on the goggles all the same.
    manager->GoNext("UIStore", {static_cast<int>(WeaponData::WeaponType::TVG)});
    RunFrames(2);
    store = manager->Object().GetComponentInChildren<UIStoreObject>();
    EXPECT_FALSE(Shows(store->WeaponStoreShootButtonObject));
    Click("weapon_store_shoot_button_bk");
    RunSeconds(0.5);
    EXPECT_EQ(manager->CurrentState()->Key(), "UIStore");
    // The refused press must not use up the hint either.
    EXPECT_TRUE(Profile::GetTestShootTips("TVG_1"));
}

TEST_F(StoreTest, ADragThatHidesTheSelectionSelectsTheNearestItemInView) {
    // A cell's pitch, where the screen is 480 units high and two in the world.
    constexpr float kCell = 74.0f / 240;
    Open(0);
    // Room for two cells and a bit.
    store->uiScrollView->Object().GetComponent<engine::ui::Stretch>()->margin.bottom = 260;
    RunFrames(2);
    // Moves the list by a number of cells, on top of earlier moves, and then calls the handler for
    // the end of a drag by hand. That way no test has to wait for the list to come to rest.
    const auto settle = [this](float cells) {
        store->uiScrollView->MoveBy(Vec3(0, cells * kCell, 0));
        RunFrames();
        store->uiCenterOnChild->onFinished();
        return store->SelectedTable()->BaseData().tableName;
    };
    // After 0.3 cells the first rifle is still partly in view and keeps the selection. At 0.3 +
    // 1.8 = 2.1 it is hidden, and the third is the nearest that shows. Moving back by 2.1 returns
    // to the top, where the second is the nearest one to the third.
    EXPECT_EQ(settle(0.3f), "Rifle_1_A");
    EXPECT_EQ(settle(1.8f), "Rifle_3_A");
    EXPECT_EQ(settle(-2.1f), "Rifle_2_A");
}

class StoreDownloadTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Offered before a test opens the store, so that the model of the second rifle has to be
        // fetched first.
        server.Offer("rifle_larchmoor", "Weapons/rifle_larchmoor");
    }

    bool ShowsLarchmoor() const {
        // Goes by the weapon in the preview and not by the selection, which changes before the
        // model has arrived.
        return UIShowWeaponModel::Instance()->CurrentShowWeaponName() == "Rifle_2_A";
    }

    support::ContentServer server;
};

TEST_F(StoreDownloadTest, TheModelComesWithItsButtons) {
    server.mood = Mood::Stalling;
    Open(1);
    EXPECT_TRUE(Shows(store->WeaponDownloadingObject));
    EXPECT_FALSE(Shows(store->WeaponStoreBuyTwoObject));
    // Once the server has a request the download is under way, and one more frame lets the store
    // write its progress.
    RunUntil([this] { return server.requests > 0; });
    RunFrames();
    EXPECT_THAT(store->WeaponDownloadUIlabel->text, testing::HasSubstr("KB / 195."));
    // A stalled download leaves the bar in its lower half. The buy buttons stay hidden until the
    // model is there.
    EXPECT_LT(store->WeaponDownloadTipsSprite->fill, 0.5f);

    server.mood = Mood::Serving;
    RunUntil([this] { return ShowsLarchmoor(); });
    EXPECT_FALSE(Shows(store->WeaponDownloadingObject));
    EXPECT_TRUE(Shows(store->WeaponStoreBuyTwoObject));
    EXPECT_TRUE(Shows(store->WeaponStoreShootButtonObject));
}

TEST_F(StoreDownloadTest, AFailureOffersARetry) {
    server.mood = Mood::Failing;
    Open(1);
    RunUntil([this] { return Top() == "YesOrNoDialog"; });
    // A failed download logs errors, which are expected here.
    log.errors.clear();

    // The server has to recover before the retry is chosen, or the dialog would only come back.
    server.mood = Mood::Serving;
    manager->TopDialog()->Call("ClickYes");
    RunUntil([this] { return ShowsLarchmoor(); });
    EXPECT_TRUE(Shows(store->WeaponStoreBuyTwoObject));
}

TEST_F(StoreDownloadTest, ARetryDeclinedSaysTheDownloadFailedAndChoosingAgainRetries) {
    server.mood = Mood::Failing;
    Open(1);
    // Cancelling and closing the dialog must both count as declining.
    for (const char* decline : {"ClickCancel", "CloseDialog"}) {
        RunUntil([this] { return Top() == "YesOrNoDialog"; });
        manager->TopDialog()->Call(decline);
        RunFrames(2);
        EXPECT_EQ(store->WeaponDownloadUIlabel->text, "DOWNLOAD FAILED") << decline;
        EXPECT_EQ(store->WeaponDownloadTipsSprite->fill, 0) << decline;
        EXPECT_FALSE(Shows(store->WeaponStoreBuyTwoObject)) << decline;
        // Leaving the item and choosing it again starts a new attempt. In the first pass it fails
        // and brings up the dialog for the second. After the last pass no frame runs before the
        // server recovers, so that attempt can succeed.
        store->FinishSelect(0);
        store->FinishSelect(1);
    }
    log.errors.clear();

    server.mood = Mood::Serving;
    RunUntil([this] { return ShowsLarchmoor(); });
    EXPECT_FALSE(Shows(store->WeaponDownloadingObject));
}

TEST_F(StoreDownloadTest, ACancelIsSilentAndALateEndLeavesAnotherItemAlone) {
    server.mood = Mood::Stalling;
    Open(1);
    RunUntil([this] { return server.requests > 0; });
    // A cancel is not a failure, so no retry dialog may open, and the download display stays as it
    // was.
    AssetManager::CancelDownLoad({AssetManager::Instance()->GetAsset("rifle_larchmoor")});
    RunSeconds(0.5);
    EXPECT_EQ(Top(), "none");
    EXPECT_TRUE(Shows(store->WeaponDownloadingObject));

    // The download goes on behind another item, and its end shows nothing of it.
    store->FinishSelect(1);
    store->FinishSelect(0);
    EXPECT_FALSE(Shows(store->WeaponDownloadingObject));
    server.mood = Mood::Serving;
    // Waits for the asset itself, because the screen must show no sign of its arrival. The two
    // frames after it give a late handler the chance to act before the first rifle is checked.
    RunUntil([] { return AssetManager::Instance()->IsCanLoadAsset("rifle_larchmoor"); });
    RunFrames(2);
    EXPECT_EQ(UIShowWeaponModel::Instance()->CurrentShowWeaponName(), "Rifle_1_A");
    EXPECT_EQ(store->SelectedTable()->BaseData().tableName, "Rifle_1_A");
}

}  // namespace
}  // namespace kestrova
