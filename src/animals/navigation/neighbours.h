#pragma once

#include <span>

#include "framework/core/vector_xz.h"

namespace kestrova {

class Animal;

/// The animals that may stand near a point, so that in a crowd each animal need not look at every
/// other one. A herd of the usual size is simply `Animal::ALL`. A crowd is sorted once a frame,
/// along the way in which it is the most spread out, by where its animals stood when first asked;
/// one that has since moved by more than a few metres within that frame may be left out.
class Neighbours {
public:
    /// Every animal within `reach` of `point` on the ground, and perhaps others, in the order of
    /// `Animal::ALL`. Good until the next call.
    static std::span<Animal* const> Near(VectorXZ point, float reach);

    /// The largest `Animal::Radius` of them all.
    static float LargestRadius();
};

}  // namespace kestrova
