#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/wall_clock.h"

namespace kestrova {

/// What the profile counts in days and weeks.
///
/// The login bonus, the free spin and the video allowance go by the server's days, so that the
/// device's clock cannot move them. Without the server's time they do nothing.
class Calendar {
public:
    static constexpr int XDAY = 86400;

    /// Videos in a day that pay gold.
    static constexpr int adsTimes = 5;

    /// What `GetSevenDayReward` gives when there is no day to claim.
    static constexpr int kBonusTaken = -1;
    static constexpr int kBonusOffline = -2;

    /// Notes, once per run, whether this is the first launch.
    static void initBouns();
    static inline bool isFirstOpen = false;

    /// The last claimed day of the streak, from 0; -1 before the first claim.
    static int GetBounsCount();

    /// The day of the streak that can be claimed today. A missed day starts it again at 0.
    static int GetSevenDayReward();
    static void SaveSevenDayReward();

    /// True when it has just granted today's free spin.
    static bool GetFreeDataTimes();
    static void SaveFreeDataTimes();
    static int GetCurrentFreeTimes();
    static void SetCurrentFreeTimes(int n);
    static void UseFreeTimes();

    /// What is left of today's allowance; it may fall below 0.
    static int GetAdsTimes();
    static void SetAdsTimes();
    static void UseAdsTimes();

    /// True when it has just renewed the allowance.
    static bool UpdateAdsDataTimes();

    /// The installation's first start, plus some hours.
    static engine::UtcTime GetFirstStartGameTime(float hours = 0);

    /// The week of the three-week cycle of sales. It stays the same for the run.
    static int GetWeeksFromFirstStartGame();

    /// The week whose sale was last shown, or -1.
    static int GetCurrentSpecialOfferState();
    static void SaveCurrentSpecialOfferState(int week);
    static bool NeedChangeSpecialOfferState() {
        return GetCurrentSpecialOfferState() != GetWeeksFromFirstStartGame();
    }

    /// Launches.
    static int GetGameTimes();
    static void AddGameTimes();

    /// The time stored under any key; now, the first time it is asked for.
    static engine::UtcTime LimitTime(std::string_view key);

private:
    static inline bool initiliazed = false;
    static inline int currentWeeks = -1;
    static inline std::optional<std::int64_t> bonusOfferTime_;
};

}  // namespace kestrova
