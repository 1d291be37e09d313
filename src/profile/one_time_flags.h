/*
 * Remembers in stored integers which tips have been shown and which tutorials are done, along with
 * a few small values such as the loading tip's index. Most getters go through IsDue or IsDone,
 * which have opposite senses. Reading a tip does not mark it, so the caller has to call the
 * matching setter once it has been shown. Tutorial setters take a bool and can also clear the
 * flag. Some keys are built from a name or number, which gives each its own flag.
 */
#pragma once

#include <string>

#include "framework/core/performance_manager.h"
#include "profile/stored_value.h"

namespace kestrova {

/// What the player has been shown already. A tip's getter is true while the tip is still to show; a
/// tutorial's getter is true once that tutorial is done.
class OneTimeFlags {
public:
    /// For development: every tutorial counts as done, and the two tips that follow them as shown.
    static inline bool guideEnable = false;

    static bool GetChangeMissionModeTips() { return IsDue(kMissionModeTip); }
    static void SaveChangeMissionModeTips() { kMissionModeTip.SetOn(); }
    static bool GetHelpAttackState() { return IsDue(kAttackTip); }
    static void SetHelpAttackState() { kAttackTip.SetOn(); }
    static bool GetHelpUseBattery() { return IsDue(kBatteryTip); }
    static void SetHelpUseBattery() { kBatteryTip.SetOn(); }
    static bool GetHelpUseEnergy() { return IsDue(kEnergyTip); }
    static void SetHelpUseEnergy() { kEnergyTip.SetOn(); }
    static bool GetUpgradeHelpTips() { return IsDue(kUpgradeTip); }
    static void SetUpgradeHelpTips() { kUpgradeTip.SetOn(); }
    // The flag belongs to the name: "AR_1_A" is kept under "AR_1_A_tips", so showing the tip for
    // one leaves it due for the others.
    static bool GetTestShootTips(const std::string& name) { return IsDue(TestShootTip(name)); }
    static void SetTestShootTips(const std::string& name) { TestShootTip(name).SetOn(); }
    static bool ReadThremalTips() { return IsDue(kThermalTip); }
    static void SaveThremalTips() { kThermalTip.SetOn(); }
    // Unlike IsDue, this also treats a negative stored value as still to show.
    static bool GetSpecialOfferTips() { return kOfferTip.Get() <= 0; }
    static void SaveSpecialOfferTips() { kOfferTip.SetOn(); }
    static bool GetMoreGameTips() { return IsDue(kMoreGamesTip); }
    static void SetMoreGameTips() { kMoreGamesTip.SetOn(); }
    // `guideEnable` only masks the answer and writes nothing, so with it off again the tip is due
    // unless it was really marked.
    static bool GetFirstShowDailyBouns() { return IsDue(kBonusTip) && !guideEnable; }
    static void SetFirstShowDailyBouns() { kBonusTip.SetOn(); }
    static bool GetSelectBoundyTips() { return IsDue(kBountyTip) && !guideEnable; }
    static void SetSelectBoundyTips() { kBountyTip.SetOn(); }
    // Stored the other way round from the other tips: the flag defaults to 1 and is switched off
    // once shown, so this too is true while the tip is due.
    static bool ReadNotificationTips(int n) { return ReminderTip(n).IsOn(); }
    static void SaveNotificationTips(int n) { ReminderTip(n).SetOn(false); }

    /// 0 is the first offer to rate the game, and 1 the visit to its store page.
    static bool GetShowFiveStarState(int n) { return IsDue(RatingOffer(n)); }
    static void SetShowFiveStarState(int n) { RatingOffer(n).SetOn(); }

    // A plain number, returned as stored; `guideEnable` has no effect on it.
    static int GetGameHelper() { return kGameHelper.Get(); }
    static void SetGameHelper(int value) { kGameHelper.Set(value); }

    /// A purchase of this pack is waiting to be granted. True once.
    static bool GetCachePackBuyOk(const std::string& pack) {
        // The first test keeps Take from running on a flag that is not on. The pack's name is the
        // whole key, without a prefix, so it must not equal any other stored key.
        return StoredInt{pack}.IsOn() && StoredInt{pack}.Take() == 1;
    }
    static void SetCachePackBuyOk(const std::string& pack) { StoredInt{pack}.SetOn(); }

    // A negative index is raised to 0. There is no upper limit here, so the caller has to keep the
    // index within its list of tips.
    static int GetCurrentTipsIndex() { return std::max(kLoadingTip.Get(), 0); }
    static void SaveCurrentTipsIndex(int i) { kLoadingTip.Set(i); }

    static bool GetBaseGuideState() { return IsDone(kBaseGuide); }
    // Passing false makes the tutorial due again, though the getter still reports it done while
    // `guideEnable` is set.
    static void SetBaseGuideState(bool done) { kBaseGuide.SetOn(done); }
    static bool GetSecondGuideState() { return IsDone(kSecondGuide); }
    static void SetSecondGuideState(bool done) { kSecondGuide.SetOn(done); }
    static bool GetRifleGuideState() { return IsDone(kRifleGuide); }
    static void SetRifleGuideState(bool done) { kRifleGuide.SetOn(done); }
    // On a device of the lowest tier this tutorial counts as done. The stored flag is not touched,
    // so the same save on a stronger device would still offer it.
    static bool GetThermalGuideState() { return IsDone(kThermalGuide) || IsLowestTier(); }
    static void SetThermalGuideState(bool done) { kThermalGuide.SetOn(done); }
    static bool GetAttackGuideState() { return IsDone(kAttackGuide); }
    static void SetAttackGuideState(bool done) { kAttackGuide.SetOn(done); }
    static bool GetAutoShotGuideState() { return IsDone(kAutoShotGuide); }
    static void SetAutoShotGuideState(bool done) { kAutoShotGuide.SetOn(done); }
    static bool GetDrinkGuideState() { return IsDone(kDrinkGuide); }
    static void SetDrinkGuideState(bool done) { kDrinkGuide.SetOn(done); }
    static bool GetBatteryGuideState() { return IsDone(kBatteryGuide); }
    static void SetBatteryGuideState(bool done) { kBatteryGuide.SetOn(done); }

private:
    // Only exactly 0 is due; any other value, negative ones included, counts as shown.
    static bool IsDue(const StoredInt& tip) { return tip.Get() == 0; }
    // The development switch wins over the stored value, so it hides even a tutorial that was
    // explicitly cleared.
    static bool IsDone(const StoredInt& guide) { return guideEnable || guide.IsOn(); }

    static StoredInt TestShootTip(const std::string& name) { return {name + "_tips"}; }
    // Each number has its own key, "five_start_0" and "five_start_1", so marking the first offer
    // leaves the store visit unmarked.
    static StoredInt RatingOffer(int n) { return {"five_start_" + std::to_string(n)}; }
    static StoredInt ReminderTip(int n) {
        return {"current_notification_tips" + std::to_string(n), 1};
    }

    // These keys are part of the save. Odd spellings have to stay as they are, because a flag
    // under a changed key would no longer be found and players would lose what they had marked.
    static inline const StoredInt kMissionModeTip{"change_mission_mode_tips_"};
    static inline const StoredInt kAttackTip{"attack_state"};
    static inline const StoredInt kBatteryTip{"use_battery"};
    static inline const StoredInt kEnergyTip{"use_energy_state_"};
    static inline const StoredInt kUpgradeTip{"upgrade_weapon_tips_"};
    static inline const StoredInt kThermalTip{"thremal_look_tips_"};
    static inline const StoredInt kOfferTip{"special_offer_tips_"};
    static inline const StoredInt kMoreGamesTip{"more_game_tips_"};
    static inline const StoredInt kBonusTip{"first_show_daily_bouns_"};
    static inline const StoredInt kBountyTip{"select_boundy_tips"};
    static inline const StoredInt kGameHelper{"game_helper_"};
    static inline const StoredInt kLoadingTip{"help_tips_inndex_"};
    static inline const StoredInt kBaseGuide{"base_guide_"};
    static inline const StoredInt kSecondGuide{"second_guide_"};
    static inline const StoredInt kRifleGuide{"rifle_guide_"};
    static inline const StoredInt kThermalGuide{"thermal_guide_"};
    static inline const StoredInt kAttackGuide{"attack_guide_"};
    static inline const StoredInt kAutoShotGuide{"auto_shot_guide_"};
    static inline const StoredInt kDrinkGuide{"drink_guide_"};
    static inline const StoredInt kBatteryGuide{"battery_guide_"};
};

}  // namespace kestrova
