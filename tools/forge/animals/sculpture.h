#pragma once

#include <functional>
#include <vector>

#include "forge/animals/species.h"
#include "forge/core/sdf.h"

namespace forge::animals {

/// A solid that is the same on both sides, built up like clay from masses that each follow a bone.
/// Only the right half is given.
class Sculpture {
public:
    /// How a slice departs from an ellipse.
    struct Profile {
        float taper = 0;
        float boxiness = 0;
    };

    void Add(const Lump& lump);
    /// Adds a lump that is given in the head's own space.
    void Add(const Lump& lump, const Head& head);
    /// Adds a smooth hull through `sections`, which are in the space of `head` if there is one.
    void Add(const std::vector<Section>& sections, Profile profile, Bone bone, float blend,
             const Head* head = nullptr);

    /// Flattens whatever reaches below y = 0.
    void CutAtGround() { isGrounded_ = true; }

    /// Negative inside.
    float Distance(Vec3 point) const;
    /// The result refers to this sculpture.
    sdf::Field Field() const;
    /// How strongly each bone pulls on a point of the surface, unscaled.
    std::vector<float> Pull(Vec3 point) const;

    /// The right half of the surface, open along the midline. What `magnify` enlarges gets more of
    /// the triangles.
    Mesh RightHalf(float cellSize, std::size_t triangles,
                   const std::function<Vec3(Vec3)>& magnify = {}) const;

private:
    struct Mass {
        sdf::Field distance;
        Vec3 centre;  // Of a ball that holds it.
        float reach;
        float blend;
        bool hollow;
        Bone bone;
    };

    void Add(Mass mass, const Head* head);

    std::vector<Mass> masses_;
    bool isGrounded_ = false;
};

}  // namespace forge::animals
