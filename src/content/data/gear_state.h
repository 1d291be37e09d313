#pragma once

#include <cstdint>

namespace kestrova {

/// What the player has of one piece of gear, as the profile stores it: bit 0 is set once it is
/// bought or granted, and the level of part kind t stands in the four bits from bit 4t + 1.
struct GearState {
    static constexpr int kKindCount = 16;
    static constexpr int kHighestLevel = 15;

    /// Any word above 0 counts, whether bit 0 is set or not.
    constexpr bool IsOwned() const { return word > 0; }

    constexpr int Level(int kind) const {
        return static_cast<int>(static_cast<std::uint64_t>(word) >> Shift(kind) & kHighestLevel);
    }

    constexpr GearState WithLevel(int kind, int level) const {
        const std::uint64_t mask = std::uint64_t{kHighestLevel} << Shift(kind);
        const std::uint64_t bits = static_cast<std::uint64_t>(level) << Shift(kind) & mask;
        return {static_cast<std::int64_t>((static_cast<std::uint64_t>(word) & ~mask) | bits)};
    }

    std::int64_t word = 0;

private:
    static constexpr int Shift(int kind) { return 4 * (kind & (kKindCount - 1)) + 1; }
};

}  // namespace kestrova
