#pragma once

#include <array>
#include <functional>

#include "forge/animals/species.h"
#include "forge/animals/stance.h"

namespace forge::animals {

/// The share of its running speed at which the game moves a wounded animal.
inline constexpr float kWoundedPace = 0.6f;

/// A way of getting along in which a foot, once down, stays where it is while the ground passes
/// at `speed`. The body stays over the origin.
struct Stride {
    static Stride Walk(const Species& species);
    static Stride Gallop(const Species& species);
    /// A canter that spares the right foreleg.
    static Stride Limp(const Species& species);

    Stance At(float time) const;
    /// The same steps over ground of which `covered(time)` statures have passed.
    Stance At(float time, const std::function<float(float)>& covered) const;

    float seconds = 1;
    float speed = 0;  ///< Statures a second.
    float duty = 0;   ///< The share of a stride for which each foot is down.
    std::array<float, kLegCount> touchdowns{};  ///< Shares of a stride.
    Vec2 lift{0};                               ///< Of fore and hind feet.
    Vec2 fold{0};
    Vec2 lead{0};  ///< How far ahead of its place at rest a foot's stance is centred.
    /// The rest of the body, over a stride from 0 to 1.
    std::function<Stance(float)> carriage;
};

/// By how many degrees the neck rises above level, at rest.
float NeckRise(const Species& species);

/// A sine that repeats each time `turns` grows by 1.
inline float Wave(float turns) {
    return std::sin(turns * 2 * kPi);
}

}  // namespace forge::animals
