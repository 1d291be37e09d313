#pragma once

#include <vector>

#include "forge/landscapes/layout.h"
#include "forge/landscapes/light.h"

namespace forge::landscapes {

/// A site worked out: its ground, what stands on it and where the animals go. The site and the kit
/// of its region must outlive it.
struct Landscape {
    Landscape(const Site& recipe, const Kit& regionKit);

    /// From a prop's own space to the site's.
    Pose PoseOf(const Instance& instance) const;

    const Site& site;
    const Kit& kit;
    Terrain terrain;
    Lighting lighting;
    std::vector<Instance> props;
    std::vector<NavigationNode> nodes;
};

/// The shadows of a landscape's ground, props and clouds: fine near the path and coarse beyond.
class Shadows {
public:
    Shadows(const Landscape& landscape, const Mesh& ground);

    /// The share of the sun that reaches a point of a surface.
    float Sunlit(Vec3 point, Vec3 normal) const;

private:
    Vec2 middle_;
    std::vector<ShadowMap> maps_;
};

}  // namespace forge::landscapes
