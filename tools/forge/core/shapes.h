#pragma once

#include <functional>
#include <vector>

#include "forge/core/mesh.h"

/// Meshes to start from. All face outward, are white, and have normals and uvs in 0..1.
namespace forge::shapes {

/// A smooth sheet of `columns` x `rows` cells through `positionAt(uv)`. It faces along
/// cross(the way u grows, the way v grows).
Mesh Grid(int columns, int rows, const std::function<Vec3(Vec2)>& positionAt);

/// A rectangle around `center`, seen from the front when `right` points right and `up` up. Both
/// are half-sizes. A picture on it stands upright.
Mesh Card(Vec3 center, Vec3 right, Vec3 up);

/// A box with flat faces.
Mesh Box(Vec3 center, Vec3 size);

/// `rings` bands from pole to pole, and twice as many around.
Mesh Ellipsoid(Vec3 center, Vec3 radii, int rings = 6);

enum class Ends { Open, Capped };

/// A smooth skin over closed rings with equal numbers of points, which may run either way round.
/// u goes around and v along. Caps are flat fans.
Mesh Loft(const std::vector<std::vector<Vec3>>& rings, Ends ends = Ends::Open);

/// A round tube along the spline through `path`, whose w is the radius. u goes around, v along.
Mesh Tube(const std::vector<Vec4>& path, int segments, int sides, Ends ends = Ends::Open);

/// Spins a profile of (z, radius) points about the z axis. Stretches that run towards +z face away
/// from the axis; double back for a bore. Corners sharper than `creaseDegrees` stay hard.
Mesh Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees = 35);

/// A plate cut to a simple polygon in the xy plane (concave is fine), centred on z = 0, with
/// edges chamfered by `bevel`. Its uvs are its x and y.
Mesh Extrude(std::vector<Vec2> outline, float thickness, float bevel = 0, float creaseDegrees = 35);

}  // namespace forge::shapes
