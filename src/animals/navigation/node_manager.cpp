/*
 * Keeps a table of nodes by region and answers lookups from it. InitNode fills the table and has
 * to run first: until then the lists are empty, and nodes made later are missing until it runs
 * again. The lookups by band all filter a region's list through InBands. The line node is made on
 * demand, apart from the table.
 */
#include "animals/navigation/node_manager.h"

#include "animals/services.h"
#include "framework/core/performance_manager.h"

namespace kestrova {
namespace {

constexpr int kHighestBand = 9;

bool IsRegion(int index) {
    return index >= 0 && index < NodeManager::MAX_REGION_COUNT;
}

bool HasNoBand(const Node* node) {
    return node->Level() > kHighestBand;
}

}  // namespace

void NodeManager::InitNode() {
    mNodeRegionTypes = {};
    for (Node* node : Node::ALL()) {
        if (node->isFar && DeviceTier() < PerformanceLevel::Medium) continue;
        if (!IsRegion(node->RegionIndex)) {
            Log::Error("the node {} is in no region", node->Object().Path());
            continue;
        }
        // Such a node is still listed, but while it is, every lookup by band in its region comes
        // back empty.
        if (HasNoBand(node)) Log::Error("Node Level Erro!!!! ({})", node->Object().Path());
        mNodeRegionTypes[node->RegionIndex].emplace_back(node);
    }
}

NodeManager::Nodes NodeManager::GetRegionIndexNodes(int reigion) const {
    if (!IsRegion(reigion)) return {};
    Nodes nodes(mNodeRegionTypes[reigion].begin(), mNodeRegionTypes[reigion].end());
    // References that have turned null since the table was filled are dropped here, so callers get
    // no null nodes.
    std::erase(nodes, nullptr);
    return nodes;
}

NodeManager::Nodes NodeManager::InBands(int regionIndex, int lowest, int highest) const {
    Nodes nodes = GetRegionIndexNodes(regionIndex);
    if (std::ranges::any_of(nodes, HasNoBand)) return {};
    std::erase_if(nodes,
                  [&](Node* node) { return node->Level() < lowest || node->Level() > highest; });
    return nodes;
}

NodeManager::Nodes NodeManager::GetLevelNodes(int regionIndex, int level) const {
    return InBands(regionIndex, level, level);
}

NodeManager::Nodes NodeManager::GetAnimPlaceNode(int regionIndex) const {
    return InBands(regionIndex, static_cast<int>(Node::LevelState::NearState),
                   static_cast<int>(Node::LevelState::FarthestState));
}

Node* NodeManager::GetLevelNode(int regionIndex, std::string_view nodeName) const {
    Nodes named = InBands(regionIndex, 0, kHighestBand);
    std::erase_if(named, [&](Node* node) { return node->Object().name != nodeName; });
    // Of several in the same band the first in the list wins. The empty case is tested beforehand,
    // since `min` needs at least one element.
    return named.empty() ? nullptr : std::ranges::min(named, {}, &Node::Level);
}

Node& NodeManager::GetLineNode() {
    if (!lineNode) {
        SceneObject& object = engine::Scene::Get().Create("LineNode");
        object.SetPosition(AnimalServices::Get().HunterPosition());
        lineNode = object.AddComponent<Node>();
    }
    return *lineNode;
}

}  // namespace kestrova
