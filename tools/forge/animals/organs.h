#pragma once

#include "forge/animals/anatomy.h"
#include "forge/core/image.h"

namespace forge::animals {

/// Heart, lungs and brain as one mesh, bound to their bones and mapped onto `OrganMask`. A vertex's
/// red is how warm it looks.
Mesh BuildOrgans(const Anatomy& anatomy);

/// The colours by which a shot tells the organs apart; the same for every species.
Image OrganMask();

/// The colours of a body seen through the goggles, from cold on the left to hot.
Image HeatRamp();

}  // namespace forge::animals
