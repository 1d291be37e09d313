/*
 * Answers what movement and spawning ask of a circle of ground: where it leads and at what cost,
 * whether a point lies in it, where an animal can be put, and how hard to push one back from the
 * rim. The list of animals that stand on it decides which spots are free.
 */
#include "animals/navigation/node.h"

#include "animals/animal.h"
#include "animals/navigation/node_manager.h"
#include "engine/core/random.h"

namespace kestrova {
namespace {

/// Of an animal's radius, kept between it and the rim.
constexpr float kRimShare = 0.5f;

VectorXZ PointInDisc(float radius) {
    const Vec2 point = engine::Random::Get().InsideCircle() * radius;
    return {point.x, point.y};
}

}  // namespace

void Node::Describe(Description<Node>& type) {
    type.Field("RegionIndex", &Node::RegionIndex)
        .Field("mRadius", &Node::mRadius)
        .Field("mConnections", &Node::mConnections)
        .Field("TheLevelState", &Node::TheLevelState)
        .Field("isFar", &Node::isFar)
        .Field("isNearPlayerCameraNode", &Node::isNearPlayerCameraNode);
}

void Node::OnDestroy() {
    ListedVelmor::OnDestroy();
    if (ALL().empty()) NodeManager::ClearInstance();
}

bool Node::IsConnect(const Node& node) const {
    // Only this node's own list counts, so the way back needs an entry in the other node. A node
    // that lists itself is still not connected to itself.
    return &node != this && std::ranges::count(mConnections, &node, &Ref<Node>::Get) > 0;
}

float Node::GetTraverseCost(const Node& node) const {
    return IsConnect(node) ? VectorXZ::Distance(Position(), node.Position()) : kNoEdge;
}

bool Node::ContainInside(VectorXZ point, float r) const {
    return VectorXZ::Distance(Position(), point) < mRadius * r;
}

VectorXZ Node::GetRandomPosition(float r) const {
    constexpr float kLeastReach = 0.2f;
    return Position() + PointInDisc(std::max(mRadius - kRimShare * r, kLeastReach));
}

VectorXZ Node::GetRandomEmptyPosition(float radius) const {
    constexpr float kLeastReach = 1;
    constexpr float kShrink = 0.97f;
    constexpr float kLeastRimShare = 0.1f;

    // Each pass tries a point and three of its reflections, a little nearer to the rim.
    for (float rimShare = kRimShare;; rimShare *= kShrink) {
        const VectorXZ point = PointInDisc(std::max(mRadius - rimShare * radius, kLeastReach));
        const std::array<VectorXZ, 4> offsets{
            {point, {-point.z, -point.x}, {point.x, -point.z}, {-point.x, point.z}}};
        for (const VectorXZ offset : offsets) {
            if (IsPositionOk(offset, radius)) return Position() + offset;
        }
        // Starting from 0.5, the share falls below 0.1 on the 54th pass, after 216 spots. The last
        // of them is then returned although it is taken, so that the loop ends on a full node too.
        if (rimShare < kLeastRimShare) return Position() + offsets.back();
    }
}

bool Node::IsPositionOk(VectorXZ offset, float r) const {
    // Only the animals listed on this node are looked at, not those of a node that overlaps it.
    return std::ranges::none_of(mAnimals, [&](const Animal* animal) {
        return VectorXZ::Distance(animal->Position(), Position() + offset) < animal->Radius + r;
    });
}

VectorXZ Node::CalculateDirection(VectorXZ point, float edgeDistance) const {
    const VectorXZ inward = Position() - point;
    // With a radius of 10 and an edge of 2, the push is 0 at 8 from the centre, 0.5 at 9 and 1 at
    // 10.
    return inward.normalized() *
           engine::InverseLerp(mRadius - edgeDistance, mRadius, inward.magnitude());
}

}  // namespace kestrova
