#pragma once

#include <cstdint>

#include "engine/core/wall_clock.h"

namespace kestrova {

/// The energy that missions spend and time refills.
///
/// The refill clock is the moment from which the next point is counted.
class HuntingPass {
public:
    static constexpr int MAX_PLAYER_ENERGY_COUNT = 15;
    static constexpr int EVERY_MANY_SECONDS = 300;

    /// Starts the refill clock if it has never run.
    static void InitPlayerEnergy();

    static int GetPlayerEnergy();
    static bool isFullEnergy() { return GetPlayerEnergy() >= MAX_PLAYER_ENERGY_COUNT; }
    static bool isHavePlayerEnergy(int value) { return GetPlayerEnergy() >= value; }

    /// Whether there is enough. It is spent unless `isCheck`.
    static bool UsePlayerEnergy(int num, bool isCheck);
    static void AddEnergy(int n);
    static void AddFullEnergy() { AddEnergy(MAX_PLAYER_ENERGY_COUNT); }

    /// Adds the points that have fallen due.
    static void UpdatePlayerEnergy();

    /// When the next point is due. A refill clock that lies in the future is first set to now.
    static engine::UtcTime NextRecodeDataTime();

    /// Until then, in ticks of 100 ns; negative when a due point has not been added yet.
    static std::int64_t GetNexRecordTimeOk();

    /// Seconds until the pass is full; -1 when it is.
    static std::int64_t GetEnergyFullTimes();

    /// Sets the refill clock, by default to now.
    static void UpdateDataTime(engine::UtcTime date);
    static void UpdateDataTime();
};

}  // namespace kestrova
