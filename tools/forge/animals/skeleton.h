#pragma once

#include <array>
#include <cstddef>

#include "forge/core/mesh.h"

namespace forge::animals {

struct Species;

/// Every bone that any animal has, parents before children. The names are those of the nodes.
/// Limbs come right side first, and each left bone follows its twin at a fixed distance.
enum class Bone {
    Spine,
    Hips,
    Chest,
    Ribs,
    Heart,
    NeckBase,
    NeckMiddle,
    Head,
    Jaw,
    TailBase,
    TailMiddle,
    TailTip,
    RightEar,
    RightWing,
    RightWingTip,
    RightShoulder,
    RightForearm,
    RightForeCannon,
    RightForeFoot,
    RightThigh,
    RightShin,
    RightHindCannon,
    RightHindFoot,
    LeftEar,
    LeftWing,
    LeftWingTip,
    LeftShoulder,
    LeftForearm,
    LeftForeCannon,
    LeftForeFoot,
    LeftThigh,
    LeftShin,
    LeftHindCannon,
    LeftHindFoot,
};

constexpr int IndexOf(Bone bone) {
    return static_cast<int>(bone);
}
constexpr Bone operator+(Bone bone, int steps) {
    return static_cast<Bone>(IndexOf(bone) + steps);
}

inline constexpr int kBoneCount = IndexOf(Bone::LeftHindFoot) + 1;

/// One value for each bone.
template <class Value>
struct PerBone : std::array<Value, kBoneCount> {
    using std::array<Value, kBoneCount>::operator[];
    Value& operator[](Bone bone) { return (*this)[IndexOf(bone)]; }
    const Value& operator[](Bone bone) const { return (*this)[IndexOf(bone)]; }
};

constexpr bool IsRightSide(Bone bone) {
    return bone >= Bone::RightEar && bone < Bone::LeftEar;
}

/// The left twin of a bone of the right side; any other bone is its own twin.
constexpr Bone LeftTwin(Bone bone) {
    return IsRightSide(bone) ? bone + (IndexOf(Bone::LeftEar) - IndexOf(Bone::RightEar)) : bone;
}

/// `Bone::Spine`, the root, is its own parent.
Bone ParentOf(Bone bone);

/// The parts of the body that recipes paint on and that the hit mask tells apart.
enum class Part { Body, Neck, Head, Foreleg, Hindleg, Tail, Wing };
inline constexpr int kPartCount = static_cast<int>(Part::Wing) + 1;

/// How much of a point belongs to each part. The shares sum to 1.
struct PartShares {
    static PartShares Of(const Vertex& vertex);

    float operator[](Part part) const { return shares[static_cast<std::size_t>(part)]; }
    Part Largest() const;

    std::array<float, kPartCount> shares{};
};

/// Where each bone rests, in the model's space. No bone is turned or scaled at rest.
PerBone<Vec3> RestingJoints(const Species& species);

inline Vec3 Mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

/// A mesh of the right half with its mirror image, which follows the left bones and shares the
/// texture.
Mesh WithLeftHalf(Mesh right);

}  // namespace forge::animals
