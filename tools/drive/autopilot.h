#pragma once

#include "drive/hands.h"

namespace drive {

/// Plays the current mission from its preview or its hunting screen until its outcome is announced,
/// by touches alone. Throws a `Failure` if there is no mission, or if it never ends.
void PlayHunt(Simulation& simulation, Hands& hands);

}  // namespace drive
