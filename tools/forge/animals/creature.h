#pragma once

#include <string>
#include <vector>

#include "forge/animals/acts.h"
#include "forge/animals/anatomy.h"
#include "forge/animals/atlas.h"
#include "forge/animals/rig.h"
#include "forge/core/job.h"

namespace forge::animals {

/// Reads species/NAME.yaml and its family.
Species LoadSpecies(RecipeReader& recipes, const std::string& name);

/// A species, sculpted, rigged and animated. Its members refer to each other, so it stays put.
struct Creature {
    explicit Creature(Species source);
    Creature(const Creature&) = delete;

    /// Throws if there is none of that name.
    const Act& Find(std::string_view name) const;

    static constexpr int kBeastTextureSize = 1024;
    static constexpr int kBirdTextureSize = 512;

    const Species species;
    const int textureSize;
    const Anatomy anatomy;
    const std::vector<Piece> pieces;  ///< Unwrapped.
    const Mesh skin;
    const Mesh horns;  ///< Empty for a species without.
    /// The sizes that the game keeps animals apart by and frames them with.
    const float radius;
    const float halfHeight;
    const float halfWidth;
    const Rig rig;
    const std::vector<Act> acts;
};

}  // namespace forge::animals
