/*
 * Answers how the bones hang together, which part of the body each belongs to and where they rest
 * for a given species. Nearly all of it is arithmetic on the order of `Bone`: left bones are
 * reduced to their right twins, ranges of the enum stand for parts, and a chain's parent is the
 * bone before. Reordering the enum therefore changes the results here.
 */
#include "forge/animals/skeleton.h"

#include <algorithm>

#include "forge/animals/species.h"

namespace forge::animals {
namespace {

constexpr int kTwinDistance = IndexOf(Bone::LeftEar) - IndexOf(Bone::RightEar);

// The left bones close the enum, so one comparison finds them; the twin is 11 places back.
Bone RightTwin(Bone bone) {
    return bone >= Bone::LeftEar ? bone + -kTwinDistance : bone;
}

/// Shoulders and thighs are flesh of the trunk: a leg begins at the elbow or the stifle.
Part PartOf(Bone anySide) {
    const Bone bone = RightTwin(anySide);
    // The tests run from the end of the enum to its start, each relying on those above. `RightEar`
    // lies past the tail and so falls through to `Head`.
    if (bone > Bone::RightThigh) return Part::Hindleg;
    if (bone == Bone::RightThigh || bone == Bone::RightShoulder) return Part::Body;
    if (bone > Bone::RightShoulder) return Part::Foreleg;
    if (bone >= Bone::RightWing) return Part::Wing;
    if (bone >= Bone::TailBase && bone <= Bone::TailTip) return Part::Tail;
    if (bone >= Bone::Head) return Part::Head;
    return bone >= Bone::NeckBase ? Part::Neck : Part::Body;
}

}  // namespace

Bone ParentOf(Bone bone) {
    switch (RightTwin(bone)) {
        case Bone::Spine:
        case Bone::Hips:
        case Bone::Chest: return Bone::Spine;
        case Bone::Ribs:
        case Bone::Heart:
        case Bone::NeckBase:
        case Bone::RightWing:
        case Bone::RightShoulder: return Bone::Chest;
        case Bone::TailBase:
        case Bone::RightThigh: return Bone::Hips;
        case Bone::RightEar: return Bone::Head;
        // Steps back from `bone` itself, not from its right twin, so `LeftForearm` yields
        // `LeftShoulder`.
        default: return bone + -1;
    }
}

PartShares PartShares::Of(const Vertex& vertex) {
    PartShares result;
    for (int slot = 0; slot < 4; ++slot) {
        const Part part = PartOf(static_cast<Bone>(vertex.bones[slot]));
        result.shares[static_cast<std::size_t>(part)] += vertex.weights[slot];
    }
    return result;
}

// On a tie the part declared first wins.
Part PartShares::Largest() const {
    return static_cast<Part>(std::max_element(shares.begin(), shares.end()) - shares.begin());
}

PerBone<Vec3> RestingJoints(const Species& species) {
    PerBone<Vec3> joints{};
    const Head& head = species.head;
    const auto onBack = [&](float share) {
        const Section section = Spline(species.trunk, share);
        return Vec3(0, glm::mix(section.bottom, section.top, 0.68f), section.forward);
    };
    joints[Bone::Spine] = onBack(0.5f);
    joints[Bone::Hips] = onBack(0.42f);
    joints[Bone::Chest] = onBack(0.52f);
    joints[Bone::Ribs] = species.InChest({0, 0.5f, -0.3f});
    joints[Bone::Heart] = species.InChest({0, 0.3f, 0});
    // The third of these is `Bone::Head`, which thus rests at the head's origin.
    for (int i = 0; i < 3; ++i) joints[Bone::NeckBase + i] = species.neck[i];
    joints[Bone::Jaw] = head.ToBody(head.hinge);
    joints[Bone::RightEar] = head.ToBody(head.ear ? head.ear->root : Vec3(0));
    // The bones start at 0, 1/3 and 2/3 of the tail; its tip has no joint.
    for (int i = 0; i < 3; ++i) {
        joints[Bone::TailBase + i] = Spline(species.tail, static_cast<float>(i) / 3);
    }

    if (species.legs) {
        // The fifth ball of a leg, the toe, gets no bone. Limbs that a species lacks keep their
        // joints at zero.
        for (int i = 0; i < 4; ++i) {
            joints[Bone::RightShoulder + i] = species.legs->fore[i];
            joints[Bone::RightThigh + i] = species.legs->hind[i];
        }
    }
    if (species.wings) {
        joints[Bone::RightWing] = species.wings->wing.leading.front();
        joints[Bone::RightWingTip] = Spline(species.wings->wing.leading, Wings::kWrist);
    }
    for (Bone bone = Bone::RightEar; IsRightSide(bone); bone = bone + 1) {
        joints[LeftTwin(bone)] = Mirrored(joints[bone]);
    }
    return joints;
}

Mesh WithLeftHalf(Mesh right) {
    Mesh left = right;
    left.Transform(Scaling(Vec3(-1, 1, 1)));
    for (Vertex& vertex : left.vertices) {
        // Bones on the midline are their own twins, so both halves stay joined to them.
        for (int slot = 0; slot < 4; ++slot) {
            vertex.bones[slot] = IndexOf(LeftTwin(static_cast<Bone>(vertex.bones[slot])));
        }
    }
    return right.Append(left);
}

}  // namespace forge::animals
