/*
 * Keeps the login streak, the daily free spin, the daily video allowance and the weekly sale cycle
 * in stored values. The daily features compare whole days of the host's server time, while the
 * sale cycle runs on UtcNow. For the login bonus, GetSevenDayReward offers a day and remembers
 * when, and SaveSevenDayReward records the claim after payment. The spin and the allowance share
 * BeginsNewDay, which stamps the day before its caller refills the count.
 */
#include "profile/calendar.h"

#include "engine/core/log.h"
#include "profile/host/host_calls.h"
#include "profile/stored_value.h"

namespace kestrova {
namespace {

const StoredInt kIsFirstLaunch{"firstOpen", 1};
const StoredInt kBonusCount{"BonusCount", -1};
const StoredText kStreakStart{"BonusTime", "0"};
const StoredText kFreeSpinTime{"FreeTime", "0"};
const StoredInt kFreeSpins{"lottery_free_times_", 1};
const StoredText kAllowanceTime{"Ads_Times_Count", "0"};
const StoredInt kAllowance{"ads_times_", Calendar::adsTimes};
const StoredText kFirstStart{"game_first_start_time_"};
const StoredInt kShownWeek{"current_special_week_", -1};
const StoredInt kLaunches{"game_times_"};

constexpr int kWeeksInCycle = 3;

std::optional<std::int64_t> ServerTime() {
    const std::int64_t seconds = HostCalls::GetServerTime();
    return seconds < 0 ? std::nullopt : std::optional(seconds);
}

std::int64_t DayOf(std::int64_t serverTime) {
    // Days are fixed blocks, not 24-hour waits: 86399 is day 0 and 86400 is day 1.
    return serverTime / Calendar::XDAY;
}

/// The day of the streak that `now` offers.
int StreakDayAt(std::int64_t now) {
    // Widened before the addition, so a stored count at the largest int does not overflow.
    const std::int64_t next = std::int64_t{kBonusCount.Get()} + 1;
    const std::int64_t daysIn = DayOf(now) - DayOf(kStreakStart.GetNumber().value_or(0));
    // A count of -1 makes next 0, which starts the streak whatever the start time holds. With day
    // 2 claimed, next is 3: three days after the start offers 3, two days counts as taken, and
    // four days is a miss that gives 0.
    if (next <= 0 || daysIn > next) return 0;
    return daysIn == next ? Saturate(next) : Calendar::kBonusTaken;
}

/// Stamps `last` with the server's time, unless it holds today or later already.
bool BeginsNewDay(const StoredText& last) {
    const std::optional<std::int64_t> now = ServerTime();
    const std::optional<std::int64_t> then = last.GetNumber();
    // An unreadable stamp counts as an old one, so it is replaced and the day begins.
    if (!now || (then && DayOf(*then) >= DayOf(*now))) return false;
    last.SetNumber(*now);
    return true;
}

}  // namespace

void Calendar::initBouns() {
    if (std::exchange(initiliazed, true)) return;
    isFirstOpen = kIsFirstLaunch.IsOn();
    // The stored flag is cleared at once, but isFirstOpen stays true for the rest of this run.
    if (isFirstOpen) kIsFirstLaunch.SetOn(false);
}

int Calendar::GetBounsCount() {
    return kBonusCount.Get();
}

int Calendar::GetSevenDayReward() {
    initBouns();
    const std::optional<std::int64_t> now = ServerTime();
    if (!now) return kBonusOffline;
    bonusOfferTime_ = now;
    return StreakDayAt(*now);
}

void Calendar::SaveSevenDayReward() {
    // The reward has been paid by now, so the claim is recorded even if the server has since gone.
    std::optional<std::int64_t> now = ServerTime();
    if (!now) now = bonusOfferTime_;
    if (!now) return;

    const int day = StreakDayAt(*now);
    // Storing kBonusTaken would put -1 in the count and restart the streak.
    if (day == kBonusTaken) return;
    kBonusCount.Set(day);
    // Later days keep this stamp, because StreakDayAt measures from the start of the streak and
    // not from the last claim.
    if (day == 0) kStreakStart.SetNumber(*now);
}

bool Calendar::GetFreeDataTimes() {
    if (!BeginsNewDay(kFreeSpinTime)) return false;
    // Sets the count instead of adding to it, so unused spins do not pile up.
    SetCurrentFreeTimes(1);
    return true;
}

void Calendar::SaveFreeDataTimes() {
    if (const auto now = ServerTime()) kFreeSpinTime.SetNumber(*now);
}

int Calendar::GetCurrentFreeTimes() {
    return kFreeSpins.Get();
}

void Calendar::SetCurrentFreeTimes(int n) {
    kFreeSpins.Set(n);
}

void Calendar::UseFreeTimes() {
    kFreeSpins.Add(-1);
}

int Calendar::GetAdsTimes() {
    return kAllowance.Get();
}

void Calendar::SetAdsTimes() {
    kAllowance.Set(adsTimes);
}

void Calendar::UseAdsTimes() {
    kAllowance.Add(-1);
}

bool Calendar::UpdateAdsDataTimes() {
    // Must be read first, because BeginsNewDay overwrites the stamp.
    const bool wasReadable = kAllowanceTime.GetNumber().has_value();
    if (!BeginsNewDay(kAllowanceTime)) return false;
    engine::Log::Info("day=   {}", wasReadable ? "span" : "noget");
    SetAdsTimes();
    return true;
}

engine::UtcTime Calendar::GetFirstStartGameTime(float hours) {
    // A stored start later than the clock is moved to now, which keeps the week count from going
    // negative.
    if (kFirstStart.GetTimeOrStart() > UtcNow()) kFirstStart.SetTime(UtcNow());
    return kFirstStart.GetTimeOrStart() + engine::ToDuration(hours * 3600.0);
}

int Calendar::GetWeeksFromFirstStartGame() {
    if (currentWeeks < 0) {
        const engine::UtcTime start = GetFirstStartGameTime();
        // Whole weeks since the start, wrapped at 3: 17 days give week 2, and 24 days give week 0.
        currentWeeks = static_cast<int>((UtcNow() - start) / std::chrono::weeks(1) % kWeeksInCycle);
    }
    return currentWeeks;
}

int Calendar::GetCurrentSpecialOfferState() {
    return kShownWeek.Get();
}

void Calendar::SaveCurrentSpecialOfferState(int week) {
    kShownWeek.Set(week);
}

int Calendar::GetGameTimes() {
    return kLaunches.Get();
}

void Calendar::AddGameTimes() {
    kLaunches.Add(1);
}

engine::UtcTime Calendar::LimitTime(std::string_view key) {
    return StoredText{std::string(key)}.GetTimeOrStart();
}

}  // namespace kestrova
