#pragma once

#include "drive/hands.h"

namespace drive {

/// `Sure` sees where the organs are and fires only when the round would tell. `Plain` plays as a
/// new player would: he aims from the hip at the middle of the nearest animal's body, a moment
/// late and a little unsteadily, and holds the fire button down while he is on it.
enum class Style { Sure, Plain };

/// Plays the current mission from its preview or its hunting screen until its outcome is announced,
/// by touches alone. Throws a `Failure` if there is no mission, or if it never ends.
void PlayHunt(Simulation& simulation, Hands& hands, Style style = Style::Sure);

}  // namespace drive
