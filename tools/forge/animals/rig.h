#pragma once

#include <vector>

#include "forge/animals/species.h"
#include "forge/animals/stance.h"
#include "forge/core/model.h"

namespace forge::animals {

/// Each bone relative to its parent.
using Posture = PerBone<Pose>;

/// Turns stances into the poses of bones: it bends each leg to put the foot where the stance wants
/// it, and keeps trunk, head and tail out of the ground. Refers to the species.
class Rig {
public:
    /// `shape` is everything that can touch the ground, bound to the bones. `ground` is its height.
    Rig(const Species& source, const Mesh& shape, float ground);

    Posture Solve(const Stance& stance) const;

    /// For each bone, what takes a point that follows it from rest to where it is in `posture`.
    PerBone<Mat4> Deformation(const Posture& posture) const;
    const Posture& Rest() const { return rest_; }
    Vec3 Joint(Bone bone) const { return joints_[bone]; }

    const Species& species;

private:
    void BendBody(Posture& posture, const Stance& stance) const;
    void PlaceLegs(Posture& posture, const Stance& stance) const;
    void PlaceLeg(Posture& posture, int leg, const Stance& stance, const Mat4& girdle) const;
    /// Swings `bone` upward until `probes` clear the ground.
    void Raise(Posture& posture, Bone bone, const std::vector<Vertex>& probes) const;
    Vec3 Lowest(const Posture& posture, const std::vector<Vertex>& probes) const;

    PerBone<Vec3> joints_;
    Posture rest_;
    float ground_;
    std::vector<Vertex> trunk_;
    std::vector<Vertex> head_;
    std::vector<Vertex> tail_;
};

/// Where a bound vertex goes.
Vec3 Deformed(const Vertex& vertex, const PerBone<Mat4>& deformation);

}  // namespace forge::animals
