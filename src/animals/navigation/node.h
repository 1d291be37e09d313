#pragma once

#include <limits>
#include <vector>

#include "animals/navigation/node_level.h"
#include "framework/core/singleton.h"
#include "framework/core/vector_xz.h"

namespace kestrova {

class Animal;

/// A circle of ground that animals stand in and run through. Its connections lead one way.
class Node final : public ListedVelmor<Node> {
public:
    using LevelState = NodeLevel;

    static constexpr int kExitLevel = 0;
    static constexpr float kNoEdge = std::numeric_limits<float>::max();

    static void Describe(Description<Node>& type);

    void OnDestroy() override;

    VectorXZ Position() const { return Object().Position(); }
    float Radius() const { return mRadius; }
    int Level() const { return static_cast<int>(TheLevelState); }
    bool IsConnect(const Node& node) const;

    /// The distance, or `kNoEdge`.
    float GetTraverseCost(const Node& node) const;

    /// Strictly within the circle, or within `r` times its radius.
    bool Contains(VectorXZ point) const { return ContainInside(point, 1); }
    bool ContainInside(VectorXZ point, float r) const;

    /// Those that stand on it, as `Animal::SetNode` keeps them. Null past the end.
    const std::vector<Animal*>& AnimalList() const { return mAnimals; }
    int GetAnimaCount() const { return static_cast<int>(mAnimals.size()); }
    Animal* GetAnimal(int n) const { return n >= 0 && n < GetAnimaCount() ? mAnimals[n] : nullptr; }

    /// A spot for an animal of that radius: any, and one clear of the others if there is room.
    VectorXZ GetRandomPosition(float r) const;
    VectorXZ GetRandomEmptyPosition(float radius) const;
    bool IsPositionOk(VectorXZ offset, float r) const;

    /// A push toward the centre that grows from 0 to 1 across the rim's band.
    VectorXZ CalculateDirection(VectorXZ point, float edgeDistance) const;

    int RegionIndex = 0;
    float mRadius = 2;
    std::vector<Ref<Node>> mConnections;
    LevelState TheLevelState = LevelState::NearState;

    /// Left out on the two lowest tiers.
    bool isFar = false;

    /// A charge runs here before it goes for the hunter.
    bool isNearPlayerCameraNode = false;

private:
    friend class Animal;

    std::vector<Animal*> mAnimals;
};

}  // namespace kestrova
