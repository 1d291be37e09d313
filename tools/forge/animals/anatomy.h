#pragma once

#include "forge/animals/sculpture.h"
#include "forge/animals/species.h"

namespace forge::animals {

/// The flesh of a species. The lower jaw and the tail are solids of their own that overlap the
/// body, so that the mouth can open and the tail swing clear of the rump.
///
/// Refers to the species, which must outlive it.
struct Anatomy {
    explicit Anatomy(const Species& species);

    /// To the three solids as one, with their seams smoothed over.
    float Distance(Vec3 point) const;
    /// The result refers to this anatomy.
    sdf::Field Field() const;
    /// Binds a vertex to the bones under the body's skin there.
    void Bind(Vertex& vertex) const;

    const Species& species;
    Sculpture body;
    Sculpture jaw;
    Sculpture tail;
    Vec3 eye{0};   ///< The middle of the right eye, on the skin.
    Vec3 gaze{0};  ///< The way it faces.
};

}  // namespace forge::animals
