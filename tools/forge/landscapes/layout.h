#pragma once

#include <string>
#include <vector>

#include "animals/navigation/node_level.h"
#include "forge/landscapes/instance.h"

namespace forge::landscapes {

/// Animals keep within this of the line between two connected nodes.
inline constexpr float kLaneRadius = 3;
/// An animal counts as seen when this height above its feet is.
inline constexpr float kTargetHeight = 0.45f;

/// What a node is for, in the game's own list.
using Band = kestrova::NodeLevel;

struct NavigationNode {
    /// Whether animals are put here to be shot at.
    bool IsPlace() const { return band >= Band::NearState && band <= Band::FarthestState; }

    std::string name = {};
    Vec3 position{0};
    float radius = kLaneRadius;
    float bearing = 0;
    Band band = Band::NearState;
    int leg = 0;
    bool isAtCamera = false;
    std::vector<std::size_t> connections = {};  ///< The nodes that it leads to.
};

/// The graph that animals move over, worked out from the ground and the props placed by hand.
///
/// Places fill the clearings wherever they are dry, level and in sight. Runners that come in at an
/// entry must cross a clearing to get out, because no lane leads straight from an entry to an exit.
/// Fails at the recipe's line for a clearing that has no such place or an exit that cannot be
/// reached.
std::vector<NavigationNode> DeriveNodes(const Site& site, const Terrain& terrain,
                                        const std::vector<Instance>& props);

/// The share of the path at which a leg starts.
float LegStart(const Site& site, int leg);
/// The viewpoints from which all places of a leg are to be seen.
std::vector<Viewpoint> LegViewpoints(const Site& site, const Terrain& terrain, int leg);

}  // namespace forge::landscapes
