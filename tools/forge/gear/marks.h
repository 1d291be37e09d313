#pragma once

#include <optional>

#include "forge/core/image.h"
#include "forge/gear/finish.h"
#include "forge/gear/outline.h"

namespace forge::gear {

/// A detail painted onto a shape in place of triangles: a vent, a pin, an inlay, a grip panel.
///
/// Its outline is projected right through the shape from the `side` (z, y), the `top` (z, x) or the
/// `end` (x, y). `left` spares the right side and `above` the underside. A `band` [z0, z1] goes
/// all the way round. A mark with `text` stretches that over its outline.
class Mark {
public:
    Mark(const engine::DataNode& node, const Finish& finish);

    /// `below` with this mark on it.
    Vec4 Over(Vec4 below, const Spot& spot) const;

private:
    float DistanceAt(Vec2 point) const;
    float InkAt(Vec2 point, const Spot& spot) const;

    Finish finish_;
    Outline outline_;
    std::optional<Image> lettering_;
    Vec2 least_{0};
    Vec2 most_{0};
    glm::ivec3 axes_{0};  // Across, up, and the one it is projected along.
    float onlySide_ = 0;  // The sign of the way that a surface must face, or 0 for either.
    float leastFacing_ = 0.25f;
    float count_ = 1;
    Vec2 step_{0};
    float line_ = 0;    // Above 0, only a line this wide along the outline is drawn.
    float relief_ = 0;  // Raised, or sunk when negative.
};

}  // namespace forge::gear
