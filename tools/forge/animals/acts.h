#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forge/animals/rig.h"

/// What the clips show. The game asks for them by name, and moves the root itself.
namespace forge::animals {

struct Act {
    enum class Kind { Once, Loop, Final };

    std::string name;
    float seconds = 0;
    Kind kind = Kind::Once;  ///< After a final act has begun, the animal is no longer a target.
    float framesPerSecond = 30;
    /// May refer to the rig and its species.
    std::function<Stance(float)> stanceAt;
};

/// Standing, grazing, walking, running and flinching.
void AddLivingActs(std::vector<Act>& acts, const Species& species);
void AddDeaths(std::vector<Act>& acts, const Species& species);
/// Turning on the hunter, the leap, and being struck down in it.
void AddChargerActs(std::vector<Act>& acts, const Rig& rig);
void AddBirdActs(std::vector<Act>& acts, const Species& species);

/// How a beast stands between acts, with its feet a little apart.
Stance AtEase();
/// Head up and ears pricked.
Stance Alert(const Species& species);
/// Dead on its left side (`side` 1) or on its right (-1).
Stance Lying(const Species& species, float side);
/// Adds to `keys` the thud and the settling of a body that hits the ground at `time`.
void AddLanding(Timeline& keys, float time, const Stance& lying);

/// The leap at the hunter, whose eye is at (0, `kEyeHeight`, `distance`) when it begins.
struct Leap {
    explicit Leap(const Species& species);

    static constexpr float kEyeHeight = 1.6f;
    /// The stretch of the clip that the game slows down while the hunter fights back.
    static constexpr float kHangStart = 0.41f;
    static constexpr float kHangEnd = 0.55f;
    static constexpr float kSeconds = 2.6f;

    float distance;
};

/// The view of a hunter who is knocked down, `time` after the hang, relative to the head bone.
Pose VictimsView(const Rig& rig, const Act& attack, float time);

}  // namespace forge::animals
