/*
 * Drives the dialogs, the top bar and the region download panel as a player would, by calling the
 * methods behind their buttons, and checks the texts, the screen that follows and the saved
 * profile. DialogTest builds a scene with dialogs but no screens, and BuildMenus() swaps it for
 * one with the main menus. The download tests add a content server whose mood decides whether a
 * request is served, stalls or fails. Downloads run on other threads, so these tests wait for a
 * condition and not for a number of frames.
 */
#include "content/assets/asset_manager.h"
#include "content/assets/download_manager.h"
#include "content/data/data_manager.h"
#include "engine/ui/placement.h"
#include "framework/ui/panel_state.h"
#include "framework/ui/ui_manager.h"
#include "game_support/content_server.h"
#include "game_support/game_test.h"
#include "game_support/stand_in_screen.h"
#include "missions/game_manager.h"
#include "profile/player_data_manager.h"
#include "screens/menus/exit_dialog.h"
#include "screens/menus/mission_tips.h"
#include "screens/menus/question_dialogs.h"
#include "screens/menus/region_downloads.h"
#include "screens/menus/top_bar.h"
#include "screens/store/gear_shortfall.h"

namespace kestrova {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Failure = FailureReason::FailureType;
using Mood = support::ContentServer::Mood;
using Profile = PlayerDataManager;

/// The main menu and the missions, and the loading screen that the menus come up from.
class MenusOnly final : public UIManager {
    // The loading screen needs no behaviour of its own here, while the two menus are real panels,
    // because the tests depend on what they open and show.
    void Init() override {
        AddState(std::make_unique<support::StandInScreen>("UILoading"));
        AddState(std::make_unique<AnimatedPanelState>("UIMainMenu"));
        AddState(std::make_unique<AnimatedPanelState>("UIMainMission"));
    }
};

/// A scene with a top bar and dialogs, but no screens.
class DialogTest : public support::GameTest {
protected:
    // Launch() comes first, since the scene is built from templates and reads the profile. Tests
    // keep root to search the scene or to destroy it halfway.
    void SetUp() override {
        Launch();
        root = Build(
            "{template: UI/Root, UIOjectManager: , UIEventHandler: , UIDialogManager: ,"
            " children: [{template: UI/UITopMenu}]}");
    }

    static UIManager& Manager() { return *UIManager::Instance(); }
    static std::string Top() {
        return Manager().IsHaveDialog() ? Manager().TopDialog()->Object().name : "none";
    }
    // Needs an open dialog. The expectation catches a method name that the dialog does not have,
    // which would otherwise pass as a click without effect.
    static void Click(std::string_view method) { EXPECT_TRUE(Manager().TopDialog()->Call(method)); }

    // Runs frames before it reads, so that a dialog opened just now has its texts in place.
    std::vector<std::string> Texts() {
        RunFrames();
        return engine::ui::ShownTexts();
    }

    /// For downloads, which run on threads of their own.
    void RunUntilTop(std::string_view name) {
        RunUntil([name] { return Top() == name; });
    }

    // The reason travels as the second parameter. What the advice says also depends on the current
    // level and the recorded failure, so a test sets those before this call.
    static void Advise(Failure reason) {
        Manager().OpenDialog("YesOrNoDialog", {}, {}, {YesOrNoDialog::kFailureAdvice, reason});
    }

    /// In place of the dialogs' scene.
    MenusOnly& BuildMenus() {
        // The old scene goes first, so that there are never two top bars. After this root refers
        // to a destroyed scene; a test that calls this again must point root at the new one
        // beforehand.
        root->DestroyNow();
        return Build(
                   "{template: UI/Root, UIOjectManager: , UIEventHandler: ,"
                   " children: [{template: UI/UITopMenu}]}")
            .AddComponent<MenusOnly>();
    }

    Ref<SceneObject> root;
};

TEST_F(DialogTest, CountersRollInTwentyFramesAndStopAtTheBalance) {
    // References to the labels' own texts, so each check below reads the current value without a
    // new lookup.
    const std::string& cash = UITopMenuObject::Instance()->UICoinsOneLabel->text;
    const std::string& gold = UITopMenuObject::Instance()->UICoinsTwoLabel->text;
    Profile::AddCoinsOne(10'000);
    Profile::AddConisTwo(25);
    // Cash moves by a twentieth of the change, 10000 / 20 = 500 a frame. A twentieth of 25 gold
    // would be little more than 1, so gold moves by 10 a frame and its last step is cut to land on
    // 25.
    RunFrames(2);
    EXPECT_EQ(cash, "1000");
    EXPECT_EQ(gold, "20");
    RunFrames(18);
    EXPECT_EQ(cash, "10000");
    EXPECT_EQ(gold, "25");

    // Downwards the same holds: the first frame takes 50, the second only the 20 that remain.
    Profile::UseCoinsOne(70);
    RunFrames();
    EXPECT_EQ(cash, "9950");
    RunFrames();
    EXPECT_EQ(cash, "9930");
}

TEST_F(DialogTest, TheOfferCountdownMovesOnToTheNextPackAndThenGoes) {
    DataManager::GetPackageDataList()[1]->limitTime = 100;
    UITopMenuObject& bar = *UITopMenuObject::Instance();
    bar.Enter("UIMainMenu");
    // The last digit is left open, because a few frames have already run off the clock.
    EXPECT_THAT(bar.LimitTimeLabel->text, testing::StartsWith("71:59:5"));

    // The first pack ends after 72 hours. The second has 100, of which 73 are gone, so just under
    // 27 are left; another 27 end that one too and hide the countdown.
    Skip(73 * 3600);
    RunFrames();
    EXPECT_THAT(bar.LimitTimeLabel->text, testing::StartsWith("26:59:5"));
    Skip(27 * 3600);
    RunFrames();
    EXPECT_FALSE(bar.LeftTimeObject->IsActive());
}

TEST_F(DialogTest, CancelReturnsAfterAdviceWithOneButton) {
    Missions().SetCurrentLevelData(DataManager::GetLevelData("A_Level_14"));
    Advise(Failure::SHOOT_POSITION);
    EXPECT_THAT(Texts(), Contains(HasSubstr("aiming for the Brain of your prey.")));
    // This advice has only one button. The next one must bring the second button back, although
    // the dialog was last used without it.
    EXPECT_FALSE(root->Find("question_cancel"));
    Click("ClickYes");

    Advise(Failure::VISION_UPGRADE);
    EXPECT_THAT(Texts(), Contains("No"));
    Click("ClickYes");
    const GameManger& game = *GameManger::Instance();
    EXPECT_EQ(game.CurrentStateStr, "UIWeaponUpgrade");
    // The first parameter is the tab to open and the second the level, so that the upgrade screen
    // knows which mission sent the player there.
    EXPECT_EQ(game.parameterList.At<int>(0), 1);
    EXPECT_EQ(game.parameterList.Get<const LevelData*>(1), Missions().CurrentLevelData());
}

TEST_F(DialogTest, AdviceOnGearLeadsToTheStoreOrTheRightUpgradeTab) {
    Missions().SetCurrentLevelData(DataManager::GetLevelData("A_Level_14"));
    const auto tab = [](GearSlot slot) { return static_cast<int>(slot); };
    const struct {
        Failure reason;
        std::string_view answer, screen;
        // For the store both numbers are passed on as they are. The upgrade screen gets the first
        // as its tab and the current level in place of the second.
        int first, second;
    } cases[] = {
        {Failure::WEAPON_TYPE, "New Weapon", "UIStore", 3, 2},
        {Failure::VISION_TYPE, "New Goggles", "UIStore", 4, 1},
        {Failure::WEAPON_UPGRADE, "Weapon Upgrade", "UIWeaponUpgrade", tab(GearSlot::Weapon), 0},
        {Failure::CAR_UPGRADE, "Truck Upgrade", "UIWeaponUpgrade", tab(GearSlot::Vehicle), 0},
        {Failure::VISION_UPGRADE, "Goggles Upgrade", "UIWeaponUpgrade", tab(GearSlot::Goggles), 0},
    };
    const GameManger& game = *GameManger::Instance();
    for (const auto& one : cases) {
        // Clears the failure of the pass before, so that each advice rests on its own reason and
        // numbers.
        Missions().SetDefaultFailure();
        Missions().SetLevelFailureType(one.reason, one.first, one.second);
        Advise(one.reason);
        // An assertion that ends the test, because the cast below is valid only if this dialog is
        // on top.
        ASSERT_EQ(Top(), "YesOrNoDialog") << one.answer;
        EXPECT_EQ(static_cast<QuestionDialog&>(*Manager().TopDialog()).UIOkNameLabel->text,
                  one.answer);
        Click("ClickYes");
        EXPECT_EQ(game.CurrentStateStr, one.screen) << one.answer;
        EXPECT_EQ(game.parameterList.At<int>(0), one.first) << one.answer;
        if (one.screen == "UIStore") {
            EXPECT_EQ(game.parameterList.At<int>(1), one.second) << one.answer;
        } else {
            EXPECT_EQ(game.parameterList.Get<const LevelData*>(1), Missions().CurrentLevelData());
        }
    }
}

TEST_F(DialogTest, AdviceAboutNoOrganClosesItself) {
    // This level asks for no particular organ, so there is nothing to advise and the dialog must
    // not stay open empty.
    Missions().SetCurrentLevelData(DataManager::GetLevelData("A_Level_1"));
    Advise(Failure::SHOOT_POSITION);
    EXPECT_EQ(Top(), "none");
}

TEST_F(DialogTest, ALevelUpPaysOnceHoweverItEnds) {
    Profile::AddPlayerValue(100);
    const int reward = Profile::GetPlayerLevelupReward();
    // With a reward of zero the comparison below would hold even if nothing were paid.
    ASSERT_GT(reward, 0);

    // The order matters: the last ending destroys the scene together with the dialog manager, and
    // nothing could be opened after it.
    const std::function<void()> endings[] = {
        [] { Click("ClickOk"); },
        [] { Manager().Back(); },
        [this] { root->DestroyNow(); },
    };
    for (const auto& end : endings) {
        const int before = Profile::GetCurrentCoinsTwo();
        // Takes energy away, so that the full energy checked below can only come from the
        // level-up.
        Profile::UsePlayerEnergy(5, false);
        Manager().OpenDialog("LevelUpDialog");
        end();
        EXPECT_EQ(Profile::GetCurrentCoinsTwo(), before + reward);
        EXPECT_TRUE(Profile::isFullEnergy());
    }
}

TEST_F(DialogTest, TheExitDialogClosesUpWhenTheAdvertisementGoes) {
    struct AdvertisingHost final : engine::Host {
        // Says yes only when asked whether the advertisement is ready; every other question is
        // answered with no.
        Answer Handle(std::string_view method, std::span<const Parameter>) override {
            return method == "internalIsFulScreenSmallReady";
        }
    };
    // The usual host has to go before the other one takes its place, and both before the dialog
    // opens, as its layout depends on the answer.
    host.reset();
    AdvertisingHost advertiser;

    Manager().OpenDialog("UICloseDialog");
    const auto& dialog = static_cast<UICloseDialog&>(*Manager().TopDialog());
    EXPECT_EQ(dialog.YesAnchor->relativeOffset, Vec2(-0.2225f, -0.38f));
    // The message is addressed to the dialog by its object name. The button then glides from -0.38
    // to -0.1, which the 0.6 seconds leave time for.
    advertiser.Send("UICloseDialog", "CloseScreen", "");
    RunSeconds(0.6);
    EXPECT_EQ(dialog.YesAnchor->relativeOffset, Vec2(-0.2225f, -0.1f));
}

TEST_F(DialogTest, TheCommonDialogLeavesItsTextsForATypeItDoesNotKnow) {
    const std::string reminder = "Would you like to receive notification when upgrade finished?";
    Manager().OpenDialog("CommonDialog", {}, {}, {int{CommonDialog::UpgradeReminder}});
    EXPECT_THAT(Texts(), Contains(reminder));
    Click("ClickCancel");

    // 2 is not a type the dialog knows, so the reminder from the time before is still there.
    Manager().OpenDialog("CommonDialog", {}, {}, {2});
    EXPECT_THAT(Texts(), Contains(reminder));
}

TEST_F(DialogTest, AMissionTipGoesByModeFirstThenByQuarryThenByVehicle) {
    using enum LevelData::MissionMode;
    using enum LevelData::GameMode;
    using Quarry = AnimalData::AnimalType;
    // The component's fields are bound to the children by name: one label for the tip and one
    // picture each for hunts on foot and rides.
    SceneObject& tips = Build(
        "{UIShowMissionTips: {showTipsLabel: Tip, UIMenShow: OnFoot, UICarShow: Ride},"
        " children: [{name: Tip, Label: }, {name: OnFoot}, {name: Ride}]}");

    struct Case {
        LevelData::MissionMode mode;
        Quarry quarry;
        LevelData::GameMode game;
        std::string_view tip;
        bool isRide;
    };
    // The first two cases have a bird as quarry, yet the mission mode decides the text. In the
    // third the bird wins over the vehicle, and only the last two go by vehicle. The picture
    // follows the game mode alone, so the challenge shows the ride although its text does not
    // mention one.
    const Case cases[] = {
        {SpecialMode, Quarry::Bird, Wave_Mode, "Hunt dangerous predators, good luck.", false},
        {ChallengeMode, Quarry::Bird, Motion_Hunt_Mode,
         "Challenge your hunting skills, break your limits.", true},
        {LevelMode, Quarry::Bird, Motion_Wave_Mode, "Shoot down birds with your shotgun.", true},
        {RandomMode, Quarry::Deer, Motion_Hunt_Mode, "Shoot animals on your high-speed ORV.", true},
        {LevelMode, Quarry::Deer, Hunt_Mode, "Hiding in the wild, sneaking among your prey.",
         false},
    };
    for (const Case& one : cases) {
        LevelData mission;
        mission.missionMode = one.mode;
        mission.animType = one.quarry;
        mission.gameMode = one.game;
        tips.GetComponent<UIShowMissionTips>()->UpdateShow(mission);
        EXPECT_EQ(tips.FindChild("Tip")->GetComponent<engine::ui::Label>()->text, one.tip);
        EXPECT_EQ(tips.FindChild("Ride")->IsActive(), one.isRide) << one.tip;
        EXPECT_EQ(tips.FindChild("OnFoot")->IsActive(), !one.isRide) << one.tip;
    }
}

// Covers the dialog that fetches the files of gear in use. Rifle_1_A is carried while its model
// rifle_fernwick is still on the server; giving up puts the default AR_1_A back in use.
class GearDownloadTest : public DialogTest {
protected:
    static constexpr const char* kDialog = "UINecessaryDataDownload";

    // The dialog starts to download as it opens, so the gear, the server's offer and its mood must
    // all be set before the last line.
    void Open(Mood mood) {
        Profile::GrantGear("Rifle_1_A");
        Profile::SetCurrentUseWeapon("Rifle_1_A");
        server.Offer("rifle_fernwick", "Weapons/rifle_fernwick");
        server.mood = mood;
        Manager().OpenDialog(kDialog);
    }

    support::ContentServer server;
};

TEST_F(GearDownloadTest, ARetryFinishesWhatFailed) {
    Open(Mood::Failing);
    RunUntilTop("YesOrNoDialog");
    // Set before the click, because the retry asks the server again straight away.
    server.mood = Mood::Serving;
    Click("ClickYes");
    RunUntilTop("none");
    EXPECT_EQ(Profile::GetCurrentUseWeapon(), "Rifle_1_A");
    EXPECT_TRUE(AssetManager::Instance()->IsCanLoadAsset("rifle_fernwick"));
    // The failure above was wanted, so the errors it logged are removed.
    log.errors.clear();
}

TEST_F(GearDownloadTest, CancellingGoesBackToTheDefaultGear) {
    Open(Mood::Stalling);
    // Waits for a request to be under way, so that the cancel meets a running download and not one
    // that has yet to begin.
    RunUntil([this] { return server.requests > 0; });
    EXPECT_THAT(Texts(), Contains(HasSubstr("KB / 195.")));
    Click("ClickCancel");
    // The cancelled transfer stops on its own thread, a little after the click.
    RunUntil([] { return DownLoadManager::Instance()->IsIdle(); });
    EXPECT_EQ(Top(), "none");
    EXPECT_EQ(Profile::GetCurrentUseWeapon(), "AR_1_A");
}

TEST_F(GearDownloadTest, GearWithoutAnEntryFailsEachTimeAndTheBackKeyCancels) {
    Profile::GrantGear("Rifle_1_A");
    Profile::SetCurrentUseWeapon("Rifle_1_A");
    // Points the table row at a model that is in no list. The cast is needed because the row is
    // handed out as const.
    const_cast<WeaponData&>(DataManager::GetWeaponTableData("Rifle_1_A")->CurrentData())
        .weaponName = "unlisted";

    Manager().OpenDialog(kDialog);
    // Without an entry there is no size to show, so both numbers are zero.
    EXPECT_THAT(Texts(), Contains("0.0KB / 0.0KB"));
    // No frames run between the click and the check: the retry fails at once and asks again. The
    // back key then counts as a cancel and closes the question and the download dialog with it.
    Click("ClickYes");
    EXPECT_EQ(Top(), "YesOrNoDialog");
    Manager().Back();
    EXPECT_EQ(Top(), "none");
    EXPECT_EQ(Profile::GetCurrentUseWeapon(), "AR_1_A");
}

TEST_F(GearDownloadTest, ADownloadMayOutlastItsScene) {
    Open(Mood::Stalling);
    root->DestroyNow();
    server.mood = Mood::Serving;
    // The wait is the check itself: the file must become loadable although the dialog that asked
    // for it is gone.
    RunUntil([] { return AssetManager::Instance()->IsCanLoadAsset("rifle_fernwick"); });
}

TEST_F(GearDownloadTest, TheMenusComeUpWithTheDownloadOnlyForGearThatIsMissing) {
    // The pass without the offer comes first, since a file once offered stays on the server and
    // the rifle would be missing in both.
    for (const bool isMissing : {false, true}) {
        Profile::GrantGear("Rifle_1_A");
        Profile::SetCurrentUseWeapon("Rifle_1_A");
        if (isMissing) server.Offer("rifle_fernwick", "Weapons/rifle_fernwick");
        MenusOnly& menus = BuildMenus();
        // The menu has to be entered from the loading screen, the way it comes up after a launch.
        menus.GoNext("UILoading");
        RunFrames();
        menus.GoNext("UIMainMenu");
        RunFrames(2);
        EXPECT_EQ(Top(), isMissing ? kDialog : "none");
        // Lets BuildMenus() destroy this scene on the next pass.
        root = menus.Object();
    }
}

/// The mission screen's download panel, for a region one of whose scenes is still on the server.
class RegionDownloadTest : public DialogTest {
protected:
    static constexpr const char* kRegion = "Expert";

    void SetUp() override {
        DialogTest::SetUp();
        // Only the first scene of the region is offered, so a single request completes it.
        server.Offer(DataManager::GetRegionList(kRegion)->front());
        SceneObject& panel = Build(
            "{RegionDownloads: {Container_downloadingObject: Download, DownloadButtonInfoLabel:"
            " Button/Text, DownloadButtonSprite: Button, DownLoadInfo: Download/Size,"
            " DownLoadProgress: Download/Fill},"
            " children: [{name: Button, Sprite: , children: [{name: Text, Label: }]},"
            " {name: Download, children: [{name: Size, Label: }, {name: Fill, Sprite: }]}]}");
        downloads = panel.GetComponent<RegionDownloads>();
        // Counts how often the panel reports a finished region; a cancel or a failure must leave
        // the number alone.
        downloads->completed.Add(&panel, [this] { ++completions; });
    }

    /// The button's text and sprite.
    static std::string Face(const RegionDownloads& panel) {
        return panel.DownloadButtonInfoLabel->text + " " + panel.DownloadButtonSprite->sprite;
    }
    std::string Face() const { return Face(*downloads); }

    static bool IsIdle() { return DownLoadManager::Instance()->IsIdle(); }

    support::ContentServer server;
    Ref<RegionDownloads> downloads;
    int completions = 0;
};

TEST_F(RegionDownloadTest, TheButtonStartsAndCancelsAndAFinishedRegionIsComplete) {
    EXPECT_TRUE(downloads->Show("Advanced", false));
    EXPECT_FALSE(downloads->Container_downloadingObject->IsActive());

    server.mood = Mood::Stalling;
    // False means that files are missing. With false as second argument the panel offers the
    // download but does not start it, hence no requests below.
    EXPECT_FALSE(downloads->Show(kRegion, false));
    EXPECT_TRUE(downloads->Container_downloadingObject->IsActive());
    EXPECT_EQ(Face(), "DOWNLOAD BT_Main_3");
    EXPECT_EQ(server.requests, 0);

    downloads->Toggle();
    EXPECT_EQ(Face(), "CANCEL BT_Proceed");
    // Waits for the first bytes as well, so that the cancel interrupts a transfer that has begun
    // to fill the bar.
    RunUntil([this] { return server.requests == 1 && downloads->DownLoadProgress->fill > 0; });
    EXPECT_THAT(downloads->DownLoadInfo->text, testing::EndsWith("MB / 0.2MB"));
    downloads->Toggle();
    EXPECT_EQ(Face(), "DOWNLOAD BT_Main_3");
    // The stalled transfer must be gone before the server starts to serve, or it might finish
    // after all and blur what the second start does.
    RunUntil(IsIdle);

    server.mood = Mood::Serving;
    downloads->Toggle();
    RunUntil([this] { return completions > 0; });
    // Two more frames give a second report the chance to appear before the count is compared with
    // 1.
    RunFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Face(), "DOWNLOAD BT_Main_3");
    EXPECT_EQ(Top(), "none");
    EXPECT_TRUE(downloads->Show(kRegion, false));
}

TEST_F(RegionDownloadTest, AnOpenRegionIsFetchedAtOnceAndItsMissionsShowWhenItIsIn) {
    // Marks the guide and the daily bonus as done, so that neither gets in the way of the mission
    // screen, and opens the region, since this download starts only by itself for an open one.
    Profile::SetSecondGuideState(true);
    Profile::SetFirstShowDailyBouns();
    Profile::SetCurrentRegionState(kRegion);
    Profile::SetCurrentRegion(kRegion);
    server.mood = Mood::Stalling;
    MenusOnly& menus = BuildMenus();
    menus.GoNext("UIMainMission");
    RunFrames(2);
    // The mission screen has a panel of its own. The one from SetUp() is still in the scene, so
    // Face() without an argument would read the wrong button.
    const RegionDownloads& screen = *menus.Object().GetComponentInChildren<RegionDownloads>();
    const auto click = [&menus](std::string_view name) {
        menus.Object().Find(name)->Send("DoAction");
    };
    // Searches hidden objects too, because the button stays out of sight until the region is in.
    SceneObject& next = *menus.Object().Find("main_mission_next_button_bk", engine::Search::All);

    EXPECT_EQ(Face(screen), "CANCEL BT_Proceed");
    EXPECT_FALSE(next.IsLive());
    RunUntil([this] { return server.requests == 1; });
    click("download_button_bk");
    EXPECT_EQ(Face(screen), "DOWNLOAD BT_Main_3");
    RunUntil(IsIdle);

    click("download_button_bk");
    EXPECT_EQ(Face(screen), "CANCEL BT_Proceed");
    server.mood = Mood::Serving;
    RunUntil([&next] { return next.IsLive(); });
    EXPECT_FALSE(screen.Container_downloadingObject->IsActive());
    // One request for the stalled try and one for the try that was served.
    EXPECT_EQ(server.requests, 2);
}

TEST_F(RegionDownloadTest, AFailureOffersARetryThatStartsOverOrACancelThatForgets) {
    server.mood = Mood::Failing;
    // With true the download starts at once, so the button already offers the cancel.
    ASSERT_FALSE(downloads->Show(kRegion, true));
    EXPECT_EQ(Face(), "CANCEL BT_Proceed");
    RunUntilTop("YesOrNoDialog");
    EXPECT_THAT(Texts(), Contains("DOWNLOAD FAILED"));
    // While the question is open the download counts as still wanted; only the answer No turns the
    // button back.
    EXPECT_EQ(Face(), "CANCEL BT_Proceed");
    Click("ClickCancel");
    EXPECT_EQ(Face(), "DOWNLOAD BT_Main_3");
    EXPECT_EQ(completions, 0);

    downloads->Toggle();
    RunUntilTop("YesOrNoDialog");
    server.mood = Mood::Serving;
    Click("ClickYes");
    EXPECT_EQ(Face(), "CANCEL BT_Proceed");
    RunUntil([this] { return completions > 0; });
    // The two failed tries and the retry make three: the retry sends a new request and does not
    // reuse the failed one.
    EXPECT_EQ(server.requests, 3);
    EXPECT_TRUE(downloads->Show(kRegion, false));
    log.errors.clear();
}

}  // namespace
}  // namespace kestrova
