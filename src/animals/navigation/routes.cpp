/*
 * Steers an animal frame by frame along a path of nodes, at the hunter, or straight on. The first
 * two share the detour: a sphere is cast along the way ahead, and if it meets a box, the animal
 * makes for one of the box's corners and looks again once it has passed it. `isNodePoint` tells
 * the clear way from the detour. Both work out the direction before they update the point, so a
 * new point takes effect at the next call.
 */
#include "animals/navigation/routes.h"

#include "animals/animal.h"
#include "animals/services.h"
#include "engine/physics/physics.h"

namespace kestrova {
namespace {

/// In half widths of the animal: the sphere that feels for obstacles, and the room left at corners.
constexpr float kPathFeeler = 0.7f;
// More than the feeler, so that a cast from a corner does not start against the box: with a half
// width of 1 the corner lies 1.2 out from the sides, and the sphere of 0.7 clears them by 0.5.
constexpr float kPathClearance = 1.2f;
constexpr float kChargeFeeler = 0.8f;
constexpr float kChargeClearance = 1.1f;

/// In half heights.
constexpr float kChargeFeelerHeight = 0.8f;

/// A charger runs through an obstacle that it is all but touching.
constexpr float kTooNearToAvoid = 0.5f;

/// A node is reached within this many of its radii, or once the animal is nearly abreast of it.
constexpr float kReachedRadii = 1.5f;
constexpr float kPassedCosine = 0.2f;

/// In order round the box.
std::array<VectorXZ, 4> GetCorners(const engine::BoxCollider& box, float expand) {
    // Along the box's own x and z the signs run ++, -+, --, +-, so neighbours in the array share a
    // side. GetNextPoint relies on this.
    const SceneObject& object = box.Object();
    const Vec3 centre = object.PointToWorld(box.center);
    const Vec3 half = box.size * object.LocalScale() / 2.0f + Vec3(expand, 0, expand);
    const Vec3 one = object.DirectionToWorld(half);
    const Vec3 other = object.DirectionToWorld({-half.x, half.y, half.z});
    return {centre + one, centre + other, centre - one, centre - other};
}

std::optional<engine::Hit> FeelAlong(const Vec3& from, const Vec3& way, float radius) {
    if (glm::length(way) < engine::kTinyLength) return std::nullopt;
    return engine::Physics::Get().SphereCast({from, glm::normalize(way)}, radius, glm::length(way),
                                             {DetouringNavigation::kObstacleLayer});
}

}  // namespace

void DetouringNavigation::SteerAt(const Animal& animal, VectorXZ point) {
    mCurrentPoint = point;
    // Kept as it was when the point was chosen. For a point 4 ahead, WayLeft gives 4 after 3 units
    // and -4 after 5; with a direction taken afresh each time it could not turn negative.
    mCurrentDirection = point - animal.Position();
}

float DetouringNavigation::WayLeft(const Animal& animal) const {
    return VectorXZ::Dot(mCurrentDirection, mCurrentPoint - animal.Position());
}

VectorXZ DetouringNavigation::GetNextPoint(const Animal& animal, const engine::Collider& obstacle,
                                           float clearance, VectorXZ otherwise) const {
    const auto* box = dynamic_cast<const engine::BoxCollider*>(&obstacle);
    if (!box) return otherwise;

    const VectorXZ here = animal.Position();
    const auto corners = GetCorners(*box, clearance);
    const auto distance = [&](VectorXZ corner) { return VectorXZ::Distance(corner, here); };
    const auto index = std::ranges::min_element(corners, {}, distance) - corners.begin();
    const VectorXZ nearest = corners[index];
    const VectorXZ previous = corners[(index + 3) % 4];
    const VectorXZ next = corners[(index + 1) % 4];

    // Off a corner the choice is between its neighbours; beside a side, between that side's ends.
    const auto isBeside = [&](VectorXZ end) {
        return VectorXZ::Dot(end - nearest, here - nearest) >= 0;
    };
    VectorXZ best = isBeside(previous) ? previous : next;
    VectorXZ other = isBeside(previous) || isBeside(next) ? nearest : previous;
    const auto wayRound = [&](VectorXZ corner) {
        // Both legs are straight lines, even where the second one crosses the box; a later look
        // ahead then picks a further corner.
        return distance(corner) + VectorXZ::Distance(corner, mNextPoint);
    };
    if (wayRound(other) < wayRound(best)) std::swap(best, other);

    // An animal that has come to its corner and still sees no way must go on to another.
    return best == mCurrentPoint ? other : best;
}

NodeNavigation::NodeNavigation(const Animal& animal, const std::vector<Node*>& nodes,
                               VectorXZ offset)
    : nodeOffset(offset) {
    // Positions are copied, so the route stays as it is if a node moves or goes. Steering starts
    // at index 1, with the first node as the one behind, which is why a path needs two.
    for (Node* node : nodes) nodePaths.push_back({node, node->Position()});
    LookAhead(animal);
}

void NodeNavigation::LookAhead(const Animal& animal) {
    mNextPoint = nodePaths[currentIndex].position + nodeOffset;
    const Vec3 way = (mNextPoint - animal.Position()).toVector3();
    const auto hit = FeelAlong(animal.Position(), way, kPathFeeler * animal.WidthRadius);
    const float clearance = kPathClearance * animal.WidthRadius;
    isNodePoint = !hit;
    SteerAt(animal, hit ? GetNextPoint(animal, *hit->collider, clearance, mNextPoint) : mNextPoint);
}

bool NodeNavigation::HasPassedNode(const Animal& animal) const {
    if (currentIndex + 1 == nodePaths.size()) return false;
    const VectorXZ node = nodePaths[currentIndex].position;
    const VectorXZ back = (nodePaths[currentIndex - 1].position - node).normalized();
    // With the previous node at (0, 0) and this one at (0, 10), an animal at (4, 9) gives 0.24 and
    // is still coming, while one at (5, 9) gives 0.196 and has passed.
    return VectorXZ::Dot(back, (VectorXZ(animal.Position()) - node).normalized()) <= kPassedCosine;
}

void NodeNavigation::UpdateCurrentPoint(Animal& animal) {
    Node* node = nodePaths[currentIndex].node;
    const bool isPastPoint = WayLeft(animal) <= 0;
    // On a detour nothing is decided until the corner is passed, not even whether the node has
    // been.
    if (!isNodePoint && !isPastPoint) return;

    const bool isAtNode =
        isPastPoint || (node && node->ContainInside(animal.Position(), kReachedRadii));
    if (HasPassedNode(animal) || (isNodePoint && isAtNode)) {
        animal.SetNode(node);
        if (currentIndex + 1 == nodePaths.size()) return;
        ++currentIndex;
    } else if (isNodePoint) {
        return;
    }
    LookAhead(animal);
}

VectorXZ NodeNavigation::CalculateDirection(Animal& animal) {
    const VectorXZ direction = (mCurrentPoint - animal.Position()).normalized();
    UpdateCurrentPoint(animal);
    return direction;
}

TargetNavigation::TargetNavigation(const Animal& animal) {
    mNextPoint = TargetPosition();
    LookAhead(animal);
}

Vec3 TargetNavigation::TargetPosition() const {
    return AnimalServices::Get().HunterPosition();
}

void TargetNavigation::LookAhead(const Animal& animal) {
    const Vec3 hunter = TargetPosition();
    const Vec3 chest =
        animal.Position() + engine::kUp * (kChargeFeelerHeight * animal.ColliderHeight);
    const auto hit =
        FeelAlong(chest, hunter - animal.Position(), kChargeFeeler * animal.WidthRadius);
    const float clearance = kChargeClearance * animal.WidthRadius;
    isNodePoint = !hit || hit->distance < kTooNearToAvoid;
    SteerAt(animal, isNodePoint ? hunter : GetNextPoint(animal, *hit->collider, clearance, hunter));
}

VectorXZ TargetNavigation::CalculateDirection(Animal& animal) {
    // On a clear way this aims at where the hunter is now, and the way is looked at again every
    // frame; on a detour, only once the corner is passed.
    const VectorXZ way = (isNodePoint ? TargetPosition() : mCurrentPoint) - animal.Position();
    if (isNodePoint || WayLeft(animal) < 0) LookAhead(animal);
    // Within one unit the way is returned as it is, so the pull fades: 0.4 away gives a length of
    // 0.4.
    return way.sqrMagnitude() > 1 ? way.normalized() : way;
}

WalkNavigation::WalkNavigation(const Animal& animal)
    : mTargetPosition(animal.Position() + animal.Object().Forward()) {}

VectorXZ WalkNavigation::CalculateDirection(Animal& animal) {
    // The stored target plays no part in steering; an animal that has been turned goes on along
    // its new heading.
    return animal.Forward();
}

}  // namespace kestrova
