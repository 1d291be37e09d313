#pragma once

#include <array>
#include <vector>

#include "forge/landscapes/landscape.h"

namespace forge::landscapes {

/// Grass grows in layers: the denser and finer one is, the sooner it fades out with distance.
struct GrassLayer {
    float range;
    float tuftsPerSquareMetre;
    float cellSize;
};
inline constexpr std::array<GrassLayer, 4> kGrassLayers{
    {{110, 0.17f, 36}, {56, 0.42f, 20}, {27, 1.3f, 12}, {12, 3.2f, 7}}};

/// One square cell of one layer, as cards from the near ones to the far ones.
struct GrassPatch {
    Mesh mesh;
    std::size_t layer = 0;
    Vec3 centre{0};
    /// It lies out among the animals, too far from the path to show without a telescopic sight.
    bool isForSight = false;
};

std::vector<GrassPatch> GrowGrass(const Landscape& landscape, const Shadows& shadows);

}  // namespace forge::landscapes
