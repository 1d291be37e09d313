#pragma once

#include <vector>

#include "forge/animals/species.h"

namespace forge::animals {

/// A point of the right half of an animal, as its markings see it.
struct Spot {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    PartShares parts;
};

/// Tells how much of a spot an area covers. Refers to the area and the head.
class Stencil {
public:
    Stencil(const Area& area, const Head& head);

    /// 0..1.
    float Cover(const Spot& spot) const;
    /// Where the spot lies in the area's view.
    Vec2 Seen(const Spot& spot) const;

private:
    float CoverByStroke(Vec2 point) const;

    const Area& area_;
    const Head& head_;
    std::vector<Vec3> stroke_;
    Vec2 low_{0};
    Vec2 high_{0};
};

/// A mark that is ready to be painted. Refers to the mark and the head.
class Marking {
public:
    struct Cover {
        float ground = 0;  ///< By the mark's area.
        float ink = 0;     ///< By its pattern within that area.
    };

    Marking(const Mark& source, const Head& head);

    Cover At(const Spot& spot) const;

    const Mark& mark;

private:
    /// A point of the line that stripes cross.
    struct Station {
        Vec2 place;
        Vec2 stripesPerMetre;
        float stripesSoFar;
    };

    float StripeAt(const Spot& spot, float fade) const;

    Stencil stencil_;
    std::vector<Station> stations_;
    float unit_;  // Metres to each of the mark's units.
};

}  // namespace forge::animals
