/*
 * Fills a model's lists by appending, handing back each new item's place as the number by which
 * other parts refer to it, so items must not be erased or reordered afterwards.
 */
#include "forge/core/model.h"

#include <algorithm>
#include <utility>

namespace forge {
namespace {

template <class Item>
int Push(std::vector<Item>& items, Item item) {
    // Only `items` decides the type of Item, which lets callers pass the new item as plain braces.
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

}  // namespace

void Track::Add(float time, const Pose& pose) {
    positions.Add(time, pose.position);
    rotations.Add(time, pose.rotation);
    scales.Add(time, pose.scale);
}

int Model::AddMaterial(Material material) {
    return Push(materials, std::move(material));
}

int Model::AddMesh(std::vector<Surface> surfaces) {
    return Push(meshes, std::move(surfaces));
}

int Model::AddSkin(std::vector<int> bones) {
    return Push(skins, {std::move(bones)});
}

int Model::AddNode(std::string name, int parent, const Pose& pose) {
    return Push(nodes, {.name = std::move(name), .parent = parent, .pose = pose});
}

int Model::AddPart(std::string name, std::vector<Surface> surfaces, int parent, const Pose& pose) {
    const int node = AddNode(std::move(name), parent, pose);
    nodes[node].mesh = AddMesh(std::move(surfaces));
    return node;
}

int Model::Find(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? kNone : static_cast<int>(found - nodes.begin());
}

Mat4 Model::ToModel(int node) const {
    if (node == kNone) return Mat4(1);
    // Climbs to the root, so the outermost parent's matrix is applied last; a cycle of parents
    // would never end. A place outside the list throws.
    return ToModel(nodes.at(node).parent) * nodes[node].pose.Matrix();
}

}  // namespace forge
