#pragma once

#include <optional>
#include <vector>

#include "animals/animal.h"
#include "content/data/level_data.h"
#include "hunter/player_camera.h"

/// What the autopilot knows of the animals. It sees more than a player, but changes nothing.
namespace drive {

/// A target that could be shot from where the hunter stands, and the point on it to aim for.
struct Quarry {
    kestrova::Animal* animal;
    engine::Vec3 mark;
};

/// What a round would do to one animal.
enum class Prospect { Miss, Graze, Vital };

/// The live targets that are in the open and within the camera's reach.
std::vector<Quarry> SpotQuarry(const kestrova::LevelData& mission,
                               const kestrova::PlayerCamera& camera);

/// For a round fired now. Where the mission asks for an organ, any other hit counts as a miss.
Prospect Foresee(const kestrova::LevelData& mission, const kestrova::PlayerCamera& camera,
                 kestrova::Animal& animal, bool seesOrgans);

/// The pitch and the yaw, in degrees, that would turn `from` toward `direction`.
engine::Vec2 TurnTo(const engine::Vec3& from, const engine::Vec3& direction);

}  // namespace drive
