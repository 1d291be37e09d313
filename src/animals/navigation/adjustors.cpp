#include "animals/navigation/adjustors.h"

#include "animals/animal.h"
#include "animals/navigation/neighbours.h"

namespace kestrova {
namespace {

/// Of the swerve from a live animal.
constexpr float kCorpseShare = 0.25f;

/// In half widths: how far ahead or behind is still abreast, and the gap at which the push ends.
constexpr float kAbreast = 1.5f;
constexpr float kElbowRoom = 3;

}  // namespace

VectorXZ NodeEdgeReturn::CalculateDirection(Animal& animal) {
    return mNode ? mNode->CalculateDirection(animal.Position(), edge) : VectorXZ();
}

VectorXZ ObjectAdjustor::CalculateDirection(Animal& animal) {
    const VectorXZ forward = animal.Forward();
    const VectorXZ right{forward.z, -forward.x};
    const float room = kElbowRoom * animal.WidthRadius;
    VectorXZ side = right;
    VectorXZ swerve;
    float leftGap = room;
    float rightGap = room;

    for (const Animal* other : Neighbours::Near(animal.Position(), DistanceDetect)) {
        // The pooled lie right under the exits, and would turn the rest of the herd away.
        if (other == &animal || !other->Object().IsLive()) continue;
        const float distance = VectorXZ::Distance(animal.Position(), other->Position());
        if (distance >= DistanceDetect) continue;

        if (VectorXZ::Dot(forward, other->Forward()) < 0) {
            if (VectorXZ::Dot(side, other->Forward()) > 0) side = -side;
            const float share = other->IsALive ? 1 : kCorpseShare;
            swerve = swerve + side * (share * (1 - distance / DistanceDetect));
        }

        const Vec3 local = animal.Object().DirectionToLocal(other->Position() - animal.Position());
        if (std::abs(local.z) < kAbreast * animal.WidthRadius) {
            float& gap = local.x > 0 ? rightGap : leftGap;
            gap = std::min(gap, std::abs(local.x));
        }
    }
    return swerve + right * engine::InverseLerp(0, room, rightGap) -
           right * engine::InverseLerp(0, room, leftGap);
}

}  // namespace kestrova
