/*
 * Keeps the energy and the refill clock as two stored values, and works out refills from elapsed
 * time when asked instead of running a timer. UpdatePlayerEnergy turns the whole steps since the
 * clock into points, so it must run before a reading of the energy is current.
 */
#include "profile/hunting_pass.h"

#include <algorithm>

#include "profile/stored_value.h"

namespace kestrova {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr chrono::seconds kRefillStep{HuntingPass::EVERY_MANY_SECONDS};
const StoredInt kEnergy{"current_player_energy_", HuntingPass::MAX_PLAYER_ENERGY_COUNT};
const StoredText kRefillClock{"current_addenergy_time_"};

// Callers add in 64 bits and narrow here, so a huge amount ends at a bound instead of overflowing.
int WithinPass(std::int64_t energy) {
    return std::clamp(Saturate(energy), 0, HuntingPass::MAX_PLAYER_ENERGY_COUNT);
}

}  // namespace

void HuntingPass::InitPlayerEnergy() {
    kRefillClock.GetTimeOrStart();
}

int HuntingPass::GetPlayerEnergy() {
    return WithinPass(kEnergy.Get());
}

bool HuntingPass::UsePlayerEnergy(int num, bool isCheck) {
    if (isCheck || !isHavePlayerEnergy(num)) return isHavePlayerEnergy(num);

    // The clock does not run on a full pass.
    if (isFullEnergy()) UpdateDataTime();
    // Spent only after the test for a full pass above, which would fail once points are gone.
    kEnergy.Set(WithinPass(std::int64_t{GetPlayerEnergy()} - num));
    return true;
}

void HuntingPass::AddEnergy(int n) {
    kEnergy.Set(WithinPass(std::int64_t{GetPlayerEnergy()} + n));
}

void HuntingPass::UpdatePlayerEnergy() {
    if (isFullEnergy()) return;
    const engine::UtcTime clock = kRefillClock.GetTimeOrStart();
    // Only whole steps count: 700 s give 2 points and move the clock by 600, so the other 100 s
    // still count towards the next.
    const std::int64_t points = (UtcNow() - clock) / kRefillStep;
    if (points <= 0) return;
    AddEnergy(Saturate(points));
    UpdateDataTime(clock + points * kRefillStep);
}

engine::UtcTime HuntingPass::NextRecodeDataTime() {
    if (kRefillClock.GetTimeOrStart() > UtcNow()) UpdateDataTime();
    return kRefillClock.GetTimeOrStart() + kRefillStep;
}

std::int64_t HuntingPass::GetNexRecordTimeOk() {
    return Ticks(NextRecodeDataTime() - UtcNow()).count();
}

std::int64_t HuntingPass::GetEnergyFullTimes() {
    if (isFullEnergy()) return -1;
    const auto untilNext = chrono::duration_cast<chrono::seconds>(NextRecodeDataTime() - UtcNow());
    // The next point is already covered by `untilNext`. At 12 of 15 with 100 s to go, 2 further
    // points make 700 s.
    const int furtherPoints = MAX_PLAYER_ENERGY_COUNT - GetPlayerEnergy() - 1;
    return (std::max(untilNext, chrono::seconds(0)) + furtherPoints * kRefillStep).count();
}

void HuntingPass::UpdateDataTime(engine::UtcTime date) {
    kRefillClock.SetTime(date);
}

void HuntingPass::UpdateDataTime() {
    UpdateDataTime(UtcNow());
}

}  // namespace kestrova
