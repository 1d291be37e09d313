#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace kestrova {

/// What the profile keeps for other parts of the game during one run. None of it is stored.
class RunValues {
public:
    /// The missions that teach an item or give a hint about an organ, and the tutorial's rifle.
    static constexpr std::string_view AutoShotName = "A_Level_2";
    static constexpr std::string_view RifleHelpName = "A_Level_4";
    static constexpr std::string_view DrinkName = "A_Level_5";
    static constexpr std::string_view ThremalHelpName = "A_Level_6";
    static constexpr std::string_view ThremalLungName = "A_Level_7";
    static constexpr std::string_view thremalHeartName = "A_Level_13";
    static constexpr std::string_view thremalHeart2Name = "A_Chl_1";
    static constexpr std::string_view thremalBrainName = "A_Level_14";
    static constexpr std::string_view rifleFirstName = "Rifle_1_A";

    /// A continue was granted for the mission that is about to restart. True once.
    static bool IsUseAgain() { return std::exchange(useAgain, false); }
    static void SetUseAgain(bool again) { useAgain = again; }

    /// Seconds for which a grenade stuns.
    static inline float stunTime = 10;

    /// The sway of the camera.
    static inline float shakeRateX = 45;
    static inline float shakeRateY = 60;
    static inline float shakeAmplitudeX = 1.5f;
    static inline float shakeAmplitudeY = 1.5f;

    static inline bool lowestDeviceUseLowScence = true;
    static inline bool debugRandomLevel = false;

    /// The real time at which the loading screen came up.
    static inline double loadingStartTime = 0;

    /// Result screens since the last advertisement; missions left or ended; offers shown.
    static inline int gameTime = 0;
    static inline int gameAllTimes = 0;
    static inline int SpecialOfferTipsCount = 0;

    /// The mission for which a continue was last offered, and the region behind the menus.
    static inline std::string currentPlayerLevelName;
    static inline std::string currentUseRegionName;

private:
    static inline bool useAgain = false;
};

}  // namespace kestrova
