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

/// How many live animals a player sees now: on the screen, with nothing solid in front of them.
int CountInView();

/// How far the animal and the line of sight move on in the frame between a tap and its round.
struct Lead {
    engine::Vec3 drift{0};
    engine::Vec3 turn{0};
};

/// For a round fired now. Where the mission asks for an organ, any other hit counts as a miss.
Prospect Foresee(const kestrova::LevelData& mission, const kestrova::PlayerCamera& camera,
                 const Lead& lead, kestrova::Animal& animal, bool seesOrgans);

/// The pitch and the yaw, in degrees, that would turn `from` toward `direction`.
engine::Vec2 TurnTo(const engine::Vec3& from, const engine::Vec3& direction);

}  // namespace drive
