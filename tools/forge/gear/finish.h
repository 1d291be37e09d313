#pragma once

#include "engine/core/data_node.h"
#include "forge/core/math.h"

namespace forge::gear {

/// The patch of surface that one texel covers. Lengths are millimetres.
struct Spot {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    float size = 1;
    float edge = 0;  ///< 1 on a sharp edge, where paint wears off; 0 on a flat.
};

/// What a surface is made of and how it was treated: oiled walnut, blued steel, canvas.
struct Finish {
    /// How much of `accent` shows at a point, which is given in multiples of `size`.
    using Pattern = float (*)(Vec3 point, Vec3 normal);

    static Finish Read(const engine::DataNode& node);

    /// The colour, with the gloss in its alpha.
    Vec4 At(const Spot& spot) const;

    Vec3 color{0.5f};
    Vec3 accent{0.5f};
    Pattern pattern = nullptr;
    float size = 10;
    float gloss = 0.3f;
    float metal = 0;
    float wear = 0;  ///< How much paler the edges are.
    float glow = 0;
};

}  // namespace forge::gear
