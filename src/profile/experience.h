#pragma once

namespace kestrova {

/// The player's experience and level. Levels start at 1 and have no top.
class Experience {
public:
    static int GetPlayerLevel();

    /// Whether the player is past `level`.
    static bool GetUnlockState(int level) { return level < GetPlayerLevel(); }

    /// True when the level changed, by however many steps.
    static bool AddPlayerValue(int value);

    /// The level for this much experience, but never one below `level`.
    static int FromPlayerValueToLevel(int level, int total);

    /// How far through the present level, 0..1.
    static float GetPlayerLevelProgress();

    /// The gold for having reached the present level.
    static int GetPlayerLevelupReward();
    static void AddPlayerLevelupReward();
};

}  // namespace kestrova
