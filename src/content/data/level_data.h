#pragma once

#include <limits>
#include <string>
#include <vector>

#include "content/data/animal_data.h"

namespace kestrova {

class Node;

/// One mission.
struct LevelData {
    enum class GameMode { Wave_Mode, Hunt_Mode, Motion_Wave_Mode, Motion_Hunt_Mode };

    /// Which of its region's four lists a mission stands in.
    enum class MissionMode { RandomMode, LevelMode, SpecialMode, ChallengeMode };

    static void Describe(Description<LevelData>& type);

    int PlaceNodeLevel() const { return placeNodeLevel; }

    /// Both read as empty on the lowest tier, which has neither mixed herds nor organ goals.
    std::string_view RandomAnimalName() const;
    std::string_view OrgameName() const;

    bool isMagazineRequire() const { return engine::Contains(requireTypeThird, "Mag"); }
    bool isTruckDamperRequire() const { return engine::Contains(requireTypeFour, "Damper"); }
    bool isTruckSpringRequire() const { return engine::Contains(requireTypeFour, "Spring"); }
    bool isInfraredRequire() const { return engine::Contains(requireTypeFour, "Infrared"); }
    bool IsRide() const { return gameMode >= GameMode::Motion_Wave_Mode; }

    /// Those of the two named nodes that the loaded layout has in this navigation region.
    std::vector<Node*> GetSpecificNode(int region = 0) const;

    AnimalData::AnimalType animType = AnimalData::AnimalType::Deer;
    std::string target;
    int goal = 1;

    /// At the start, or in each wave.
    int minSpwanCount = 3;

    /// What a kill must hit to count; empty for anywhere.
    std::string organName;

    /// A weapon class, and its least damage.
    std::string requireTypeOne;
    float requireTypeOneValue = 0;

    /// Stability: the most `Shake`.
    std::string requireTypeTwo;
    float requireTypeTwoValue = 0;

    /// The least magazine capacity, or else the least zoom.
    std::string requireTypeThird;
    float requireTypeThirdValue = 0;

    /// The vehicle's most `shock` or `frequency`, or the goggles' least `batteryLife`.
    std::string requireTypeFour;
    float requireTypeFourValue = 0;

    /// It cannot be started with a demand unmet.
    bool isMustSpecilaRequire = false;
    float levelTime = 90;

    /// How likely a charge is; below 0 there is none.
    int attackPlayerValue = -1;

    /// The cash and the experience for a win.
    int bounsValue = 0;
    int playerValue = 0;

    GameMode gameMode = GameMode::Hunt_Mode;
    MissionMode missionMode = MissionMode::LevelMode;
    std::string LevelName;
    std::string RegionName = "Desert";
    std::string ScenceName;

    /// How full of animals the scene is.
    int CurrentAnimalLevel = 1;

    /// As a fraction of the camera's path.
    float startPostion = 0.5f;
    std::string layoutName = "Layout";

    /// The navigation region where it starts, and how many a ride passes.
    int regionIndex = 0;
    int regionCount = 3;
    std::string RandomAnimalDataName;
    std::string audioName = "scene_rainforest_day_audio";

    /// How long a charging animal hangs in its leap for the counter-attack.
    float attackHangTime = 1.5f;

    /// The player levels at which it may be drawn at random.
    float randMaxLevel = std::numeric_limits<float>::max();
    float randMinLevel = -1;
    int energyCost = 1;

    /// The vehicle faces the other way.
    bool isReserve = false;

    /// Where the first animals are placed; then the band for the rest, or below 0 for any.
    std::string specificNodeOne;
    std::string specificNodeTwo;
    int placeNodeLevel = -1;
    int medalValue = 0;

    /// A ride is by boat, or else by car.
    bool motionBoat = true;
};

}  // namespace kestrova
