#pragma once

#include "forge/core/model.h"
#include "forge/landscapes/landscape.h"

namespace forge::landscapes {

inline constexpr int kWaterLayer = 4;
inline constexpr int kObstacleLayer = 10;
inline constexpr int kGroundLayer = 11;
inline constexpr int kCoverLayer = 21;

/// What is drawn of a landscape, in chunks that cull, split by how dispensable it is.
struct Scenery {
    Model land;         ///< Ground, water, mountains, rocks, trees and the coarsest grass.
    Model dressing;     ///< The finer grass, and the props' reflections.
    Model undergrowth;  ///< The grass that only a telescopic sight shows.
};

Scenery BuildScenery(const Landscape& landscape, const Shadows& shadows, const Mesh& ground,
                     const Mesh& skylineWall);

/// What feet rest on, and what stops shots: trunks and rocks.
Model GroundCollider(const Mesh& ground);
Model CoverCollider(const Landscape& landscape);

}  // namespace forge::landscapes
