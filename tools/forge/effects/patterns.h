#pragma once

#include <vector>

#include "forge/core/color.h"
#include "forge/core/job.h"

namespace forge::effects {

/// The recipe of a particle's texture or of a colour ramp.
struct Pattern {
    /// Flames and sprays point to the top of the picture. `Edges` is clear in the middle.
    enum class Form { Cloud, Blaze, Star, Flame, Spray, Chip, Ring, Stain, Edges, Ramp };

    static void Describe(Description<Pattern>& type);

    Form form = Form::Cloud;

    /// Of the whole picture, which holds `across` x `across` variants.
    int size = 128;
    int across = 1;

    /// How many billows, rays or drops it is made of.
    int parts = 1;
    float roughness = 0;

    /// From the least shade to the most.
    std::vector<Color> colors;
};

Image Paint(const Pattern& pattern);

}  // namespace forge::effects
