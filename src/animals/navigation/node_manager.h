#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "animals/navigation/node.h"

namespace kestrova {

/// The layout's nodes by region and band. It goes with the last of them.
///
/// Lists are in the order in which the nodes woke, and empty for an unknown region or band.
class NodeManager : public Singleton<NodeManager> {
public:
    using Nodes = std::vector<Node*>;

    static constexpr int MAX_REGION_COUNT = 10;

    /// Sorts the nodes that there are now, leaving out the far ones on the two lowest tiers.
    void InitNode();

    Nodes GetRegionIndexNodes(int reigion) const;
    Nodes GetRegionNodes(int regionIndex) const { return GetRegionIndexNodes(regionIndex); }
    Nodes GetLevelNodes(int regionIndex, int level) const;
    Nodes GetLevelNodes(int level) const { return GetLevelNodes(0, level); }

    /// The spawn places.
    Nodes GetAnimPlaceNode(int regionIndex = 0) const;

    /// By its object's name, the lowest band first; null without one.
    Node* GetLevelNode(int regionIndex, std::string_view nodeName) const;
    Node* GetLevelNode(std::string_view nodeName) const { return GetLevelNode(0, nodeName); }

    /// A node where the hunter stood when it was first asked for.
    Node& GetLineNode();

private:
    Nodes InBands(int regionIndex, int lowest, int highest) const;

    std::array<std::vector<Ref<Node>>, MAX_REGION_COUNT> mNodeRegionTypes;
    Ref<Node> lineNode;
};

}  // namespace kestrova
