#pragma once

#include "animals/navigation/navigation.h"

namespace kestrova {

/// Turns an animal back as it comes within `distance` of its node's rim.
class NodeEdgeReturn final : public Adjustor {
public:
    NodeEdgeReturn(Node& node, float distance)
        : mNode(node), edge(std::min(distance, node.Radius())) {}

    VectorXZ CalculateDirection(Animal& animal) override;

private:
    Ref<Node> mNode;
    float edge;
};

/// Keeps an animal apart from those within `distance`: it swerves from one that comes head-on, and
/// edges away from one abreast. Touching another does not stop it.
class ObjectAdjustor final : public Adjustor {
public:
    explicit ObjectAdjustor(float distance) : DistanceDetect(distance) {}

    VectorXZ CalculateDirection(Animal& animal) override;

    float DistanceDetect;
};

}  // namespace kestrova
