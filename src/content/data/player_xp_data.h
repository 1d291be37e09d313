#pragma once

#include <string>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// One player level.
struct PlayerXpData {
    static void Describe(Description<PlayerXpData>& type);

    std::string playerLevel;

    /// The total experience at which the level is left, and the gold for that.
    int playerXP = 0;
    int levelupReward = 0;
};

}  // namespace kestrova
