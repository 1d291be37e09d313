#pragma once

#include <vector>

#include "animals/navigation/navigation.h"

namespace engine {
class Collider;
}

namespace kestrova {

/// A route that goes round the boxes of the obstacle layer, from corner to corner.
class DetouringNavigation : public Navigation {
public:
    static constexpr int kObstacleLayer = 10;

    Vec3 CurrentPoint() const override { return mCurrentPoint.toVector3(); }

protected:
    void SteerAt(const Animal& animal, VectorXZ point);

    /// The corner of `obstacle` to make for on the way to `mNextPoint`, `clearance` away from it.
    /// For anything but a box it is `otherwise`.
    VectorXZ GetNextPoint(const Animal& animal, const engine::Collider& obstacle, float clearance,
                          VectorXZ otherwise) const;

    /// Falls to 0 and below as the animal passes the current point.
    float WayLeft(const Animal& animal) const;

    VectorXZ mCurrentPoint;
    VectorXZ mNextPoint;

    /// The way was clear when it was last looked at.
    bool isNodePoint = true;

private:
    VectorXZ mCurrentDirection;
};

/// Follows a path of two nodes or more, `offset` aside from each, and tells the animal which node
/// it stands on.
class NodeNavigation final : public DetouringNavigation {
public:
    NodeNavigation(const Animal& animal, const std::vector<Node*>& nodes, VectorXZ offset);

    Vec3 TargetPosition() const override { return nodePaths.back().position.toVector3(); }
    Node* GoalNode() const override { return nodePaths.back().node; }
    VectorXZ CalculateDirection(Animal& animal) override;

private:
    struct Waypoint {
        Ref<Node> node;
        VectorXZ position;
    };

    void LookAhead(const Animal& animal);
    bool HasPassedNode(const Animal& animal) const;
    void UpdateCurrentPoint(Animal& animal);

    std::vector<Waypoint> nodePaths;
    VectorXZ nodeOffset;
    std::size_t currentIndex = 1;
};

/// Heads for the hunter, wherever he goes.
class TargetNavigation final : public DetouringNavigation {
public:
    explicit TargetNavigation(const Animal& animal);

    Vec3 TargetPosition() const override;
    VectorXZ CalculateDirection(Animal& animal) override;

private:
    void LookAhead(const Animal& animal);
};

/// Keeps the animal's heading. Its target is one unit ahead of where it began.
class WalkNavigation final : public Navigation {
public:
    explicit WalkNavigation(const Animal& animal);

    Vec3 TargetPosition() const override { return mTargetPosition; }
    Vec3 CurrentPoint() const override { return mTargetPosition; }
    VectorXZ CalculateDirection(Animal& animal) override;

private:
    Vec3 mTargetPosition;
};

}  // namespace kestrova
