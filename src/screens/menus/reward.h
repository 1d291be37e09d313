#pragma once

#include <string_view>

namespace kestrova {

/// Cash, gold, stun grenades, continues, coolants, points of the pass and aim-and-shoots.
enum class REWARDTYPE { NONE, MOENY, GOLD, ANESTHETIC, RELIVE, COOLANT, HUNTINGPASS, AUTOSHOT };

/// What the login bonus, the lottery and the achievements give.
struct Reward {
    /// Adds it to the profile.
    void Grant() const;

    REWARDTYPE type = REWARDTYPE::NONE;
    int count = 0;
};

/// The name of its sprite; empty for `NONE`.
std::string_view IconOf(REWARDTYPE type);

}  // namespace kestrova
