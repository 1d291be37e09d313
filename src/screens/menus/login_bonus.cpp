/*
 * Draws the streak of daily gifts and hands out the one on offer. Open turns its argument into a
 * day and a claimed flag, and updateState paints the cells from those two; a claim saves the day,
 * grants the gift and paints again with the flag set. The last day has two outcomes, a weapon or
 * the gift in the table, depending on whether the player owns the weapon. The day is counted from
 * 0 throughout and gains 1 only in the labels.
 */
#include "screens/menus/login_bonus.h"

#include <array>

#include "content/data/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/backdrop.h"
#include "screens/menus/announcements.h"
#include "screens/menus/menu_keys.h"
#include "screens/menus/reward.h"
#include "screens/store/store_place.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using enum REWARDTYPE;

// Indexed by the day from 0, so the first entry is shown as Day 1. The last entry is what the
// final day gives a player who already owns the weapon.
constexpr auto kDays = std::to_array<Reward>({
    {MOENY, 200},
    {MOENY, 240},
    {COOLANT, 1},
    {MOENY, 350},
    {MOENY, 420},
    {ANESTHETIC, 2},
    {MOENY, 600},
    {RELIVE, 2},
    {GOLD, 30},
    {MOENY, 600},
});

/// A longer streak offers this day again and again.
constexpr int kLastDay = std::ssize(kDays) - 1;
constexpr std::string_view kPrizeWeapon = "Special_1_A";
constexpr Vec3 kClaimButtonPlace{0, -60, 0};

}  // namespace

void BonusDayCell::Describe(Description<BonusDayCell>& type) {
    type.Field("dayLabel", &BonusDayCell::dayLabel)
        .Field("icon", &BonusDayCell::icon)
        .Field("countLabel", &BonusDayCell::countLabel)
        .Field("claimedMark", &BonusDayCell::claimedMark)
        .Field("arrow", &BonusDayCell::arrow);
}

// The look is used as an index into the backgrounds, so their order must match the enum's. The day
// indexes kDays and must lie within it.
void BonusDayCell::Show(int day, Look look) {
    static constexpr std::array kBackgrounds{"BG_alreadyhave", "BG_todaybonus", "BG_notyet"};
    Object().GetComponent<engine::ui::Sprite>()->sprite =
        kBackgrounds[static_cast<std::size_t>(look)];
    claimedMark->SetActive(look == Look::Claimed);
    dayLabel->text = fmt::format("Day {}", day + 1);
    icon->sprite = IconOf(kDays[day].type);
    countLabel->text = fmt::format("×{}", kDays[day].count);

    const auto shader = look == Look::ToCome ? engine::ui::kGrayShader : engine::ui::kColoredShader;
    icon->SetShader(shader);
    // The arrow takes the look of its own cell, so it stays gray until that day is reached.
    if (arrow) arrow->SetShader(shader);
}

void UIDailyBounsObject::Describe(Description<UIDailyBounsObject>& type) {
    type.Field("Items", &UIDailyBounsObject::Items)
        .Field("ClaimButton", &UIDailyBounsObject::ClaimButton)
        .Field("BounsNumLabel", &UIDailyBounsObject::BounsNumLabel)
        .Field("LastRewardWeapon", &UIDailyBounsObject::LastRewardWeapon)
        .Field("LastRewardGold", &UIDailyBounsObject::LastRewardGold);
}

void UIDailyBounsObject::Open(UIState*, const Arguments& objects) {
    ShowBackdrop(Backdrop::Blurred);

    const int offered = objects.Get(0, Profile::kBonusTaken);
    const bool isClaimed = offered < 0;
    // An offered day of 14 becomes 9, the last cell. The lower bound of -1 stands for an empty
    // streak: no cell is painted as claimed and the number label reads 0.
    currentBounsDay = std::clamp(isClaimed ? Profile::GetBounsCount() : offered, -1, kLastDay);
    updateState(currentBounsDay, isClaimed);
    if (!isClaimed) Report(HostBridge::FlurryDailyBounsDay);

    FadeScreen(true);
    Profile::SetFirstShowDailyBouns();
    HostBridge::DisableFeatureView();
}

// With day 3 still to be claimed, cells 0 to 2 are Claimed, 3 is Today and the rest are ToCome.
// Once isGet is true, cell 3 is painted as Claimed too and the button is hidden.
void UIDailyBounsObject::updateState(int day, bool isGet) {
    using Look = BonusDayCell::Look;
    const bool hasWeapon = Profile::OwnsGear(kPrizeWeapon);
    LastRewardWeapon->SetActive(!hasWeapon);
    LastRewardGold->SetActive(hasWeapon);
    BounsNumLabel->text = std::to_string(day + 1);
    ClaimButton->SetActive(!isGet);

    for (int cell = 0; cell <= kLastDay && cell < std::ssize(Items); ++cell) {
        if (cell != day || isGet) {
            Items[cell]->Show(cell, cell <= day ? Look::Claimed : Look::ToCome);
            continue;
        }
        Items[cell]->Show(cell, Look::Today);
        // One button serves all the cells: it is moved under today's and then set to a fixed place
        // within it.
        ClaimButton->SetParent(&Items[cell]->Object(), engine::Keep::LocalPose);
        ClaimButton->SetLocalPosition(kClaimButtonPlace);
    }
}

void UIDailyBounsObject::Click(std::string_view name) {
    if (name == "daily_close") BackState();
    if (name == "claim_button_bk") Claim();
}

// Needs a day from 0, as it indexes kDays. The button that leads here is shown only for an offered
// day, which Open has already limited to the table.
void UIDailyBounsObject::Claim() {
    // Decided once, before anything is granted, because the choice between the store and the
    // dialog below must match what was actually given.
    const bool winsWeapon = currentBounsDay == kLastDay && !Profile::OwnsGear(kPrizeWeapon);
    const Reward& reward = kDays[currentBounsDay];
    Profile::SaveSevenDayReward();
    if (winsWeapon) {
        Profile::GrantGear(kPrizeWeapon);
    } else {
        reward.Grant();
    }
    updateState(currentBounsDay, true);

    if (winsWeapon) {
        ShowWeaponInStore();
        Report(HostBridge::FlurryDailyBounsGun);
    } else {
        UIManager::Instance()->OpenDialog(
            "BounsDialog", {}, {}, {DailyBounsDialog::kLoginBonus, reward.type, reward.count});
    }
    Report(HostBridge::FlurryDailyBounsClickReward);
}

// Without a place for the weapon in the store, the player simply stays on this screen.
void UIDailyBounsObject::ShowWeaponInStore() {
    if (const std::optional<Arguments> place = StorePlaceOf(kPrizeWeapon)) {
        GoNextState(menu::kStore, *place);
    }
}

void UIDailyBounsObject::Report(std::string_view name) const {
    HostBridge::FlurrySend(HostBridge::FlurryDailyBounsEvent, name,
                           std::to_string(currentBounsDay));
}

}  // namespace kestrova
