#pragma once

#include "animals/navigation/node.h"

namespace kestrova {

/// Leads one animal through one move.
class Navigation {
public:
    virtual ~Navigation() = default;

    /// Where the move ends, and what is steered at now.
    virtual Vec3 TargetPosition() const = 0;
    virtual Vec3 CurrentPoint() const = 0;

    /// Null for a move that follows no nodes.
    virtual Node* GoalNode() const { return nullptr; }

    /// Once a frame.
    virtual VectorXZ CalculateDirection(Animal& animal) = 0;
};

/// A correction that is added to the direction of an animal's move.
class Adjustor {
public:
    virtual ~Adjustor() = default;
    virtual VectorXZ CalculateDirection(Animal& animal) = 0;
};

}  // namespace kestrova
