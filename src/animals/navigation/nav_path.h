#pragma once

#include <vector>

#include "animals/navigation/node.h"

/// The cheapest way from `start` to a goal, or to any node of a band: over the listed nodes, those
/// of a region, or all. It includes both ends and is empty when there is none. The start is never
/// its own target.
namespace kestrova::NavPath {

using Nodes = std::vector<Node*>;

Nodes GetPath(const Nodes& list, Node* start, int level);
Nodes GetPath(int regionIndex, Node* start, int level);
Nodes GetPath(Node* start, int level);

Nodes GetPath(const Nodes& list, Node* start, const Node* goal);
Nodes GetPath(int regionIndex, Node* start, const Node* goal);
Nodes GetPath(Node* start, const Node* goal);

}  // namespace kestrova::NavPath
