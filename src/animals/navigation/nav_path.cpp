/*
 * Finds the cheapest way through connected nodes. Every public call ends in one search over a list
 * of nodes and differs only in the list and in how a target is recognised, by level or by address.
 * The search closes entries in order of cost and links each to the one it was reached from.
 * Following these links back from the first target that is closed gives the path.
 */
#include "animals/navigation/nav_path.h"

#include <functional>

#include "animals/navigation/node_manager.h"

namespace kestrova::NavPath {
namespace {

struct PathNode {
    Node* mNode = nullptr;
    float costStart = 0;
    const PathNode* mParent = nullptr;
    bool isClosed = false;
};

Nodes BulidPath(const PathNode* entry) {
    Nodes path;
    // The links run from the goal back to the start, so each node goes in at the front.
    for (; entry; entry = entry->mParent) path.insert(path.begin(), entry->mNode);
    return path;
}

/// The cheapest open one of the first `count`, and the last of equals.
PathNode* Cheapest(const std::vector<PathNode*>& order, std::size_t count) {
    PathNode* best = nullptr;
    for (std::size_t index = 0; index < std::min(count, order.size()); ++index) {
        PathNode* entry = order[index];
        if (!entry->isClosed && (!best || entry->costStart <= best->costStart)) best = entry;
    }
    return best;
}

/// Dijkstra's search. An entry that gets cheaper moves to the end of the scan's order, which is
/// what decides between routes of equal length.
Nodes Search(const Nodes& list, Node* start, const std::function<bool(const Node&)>& isTarget) {
    if (!start) return {};
    PathNode origin{.mNode = start, .isClosed = true};
    std::vector<PathNode> entries;
    for (Node* node : list) {
        if (node != start) entries.push_back({node, start->GetTraverseCost(*node), &origin});
    }
    // The order and the parent links hold addresses within `entries`, so that vector must not grow
    // from here on.
    std::vector<PathNode*> order{&origin};
    for (PathNode& entry : entries) order.push_back(&entry);

    for (std::size_t pass = 1; pass < list.size(); ++pass) {
        PathNode* chosen = Cheapest(order, list.size());
        if (!chosen) break;
        chosen->isClosed = true;
        // Each entry begins with the start as its parent, connected or not. This test has to come
        // before the target's, or an unconnected target would be returned as a direct route.
        if (chosen->costStart == Node::kNoEdge) continue;
        if (isTarget(*chosen->mNode)) return BulidPath(chosen);

        for (PathNode& entry : entries) {
            if (entry.isClosed || !chosen->mNode->IsConnect(*entry.mNode)) continue;
            const float cost = chosen->costStart + chosen->mNode->GetTraverseCost(*entry.mNode);
            if (cost >= entry.costStart) continue;
            entry.costStart = cost;
            entry.mParent = chosen;
            std::erase(order, &entry);
            order.push_back(&entry);
        }
    }
    return {};
}

}  // namespace

Nodes GetPath(const Nodes& list, Node* start, int level) {
    return Search(list, start, [&](const Node& node) { return node.Level() == level; });
}

Nodes GetPath(int regionIndex, Node* start, int level) {
    return GetPath(NodeManager::Instance().GetRegionIndexNodes(regionIndex), start, level);
}

Nodes GetPath(Node* start, int level) {
    return GetPath(Node::ALL(), start, level);
}

Nodes GetPath(const Nodes& list, Node* start, const Node* goal) {
    // A null goal matches no node, so the result is then empty.
    return Search(list, start, [&](const Node& node) { return &node == goal; });
}

Nodes GetPath(int regionIndex, Node* start, const Node* goal) {
    return GetPath(NodeManager::Instance().GetRegionIndexNodes(regionIndex), start, goal);
}

Nodes GetPath(Node* start, const Node* goal) {
    return GetPath(Node::ALL(), start, goal);
}

}  // namespace kestrova::NavPath
