/*
 * Builds meshes from formulas, rings of points and outlines. Most shapes go through `Lattice`,
 * which joins rows of points and drops collapsed triangles; the callers supply the positions and
 * then settle the normals. `Tube` makes rings for `Loft`, `Box` joins six `Card`s, and `Extrude`
 * puts faces from `Fill` on a lattice rim. Round shapes repeat their first column as the last, so
 * that u can run from 0 to 1 without a gap.
 */
#include "forge/core/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace forge::shapes {
namespace {

/// Like `Grid` without normals, and addressed by whole numbers.
Mesh Lattice(int columns, int rows, const std::function<Vec3(int, int)>& positionAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.Add({.position = positionAt(column, row),
                      .uv = Vec2(column, row) / Vec2(columns, rows)});
        }
    }
    mesh.AddGrid(0, rows + 1, columns + 1);

    // Poles and tips leave triangles with two corners in one place.
    const std::vector<Mesh::Index> all = std::exchange(mesh.indices, {});
    // The comparison is exact, so callers must give identical coordinates where points meet. The
    // vertices stay even if unused, because the indices count on their row by row order.
    for (std::size_t i = 0; i < all.size(); i += 3) {
        const Vec3 a = mesh.vertices[all[i]].position;
        const Vec3 b = mesh.vertices[all[i + 1]].position;
        const Vec3 c = mesh.vertices[all[i + 2]].position;
        if (a != b && b != c && c != a) mesh.AddTriangle(all[i], all[i + 1], all[i + 2]);
    }
    return mesh;
}

Vec2 Spoke(int side, int sides) {
    // Wrapping makes the last column equal the first to the bit: side 8 of 8 uses 0 degrees, not
    // 360, whose sine is not quite 0 in floats.
    return OnCircle(360.0f * static_cast<float>(side % sides) / static_cast<float>(sides));
}

Vec3 CenterOf(const std::vector<Vec3>& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3(0)) / static_cast<float>(ring.size());
}

Mesh Cap(const std::vector<Vec3>& ring, float v) {
    Mesh cap;
    const auto count = static_cast<Mesh::Index>(ring.size());
    for (const Vec3& point : ring) cap.Add({.position = point, .uv = {0.5f, v}});
    cap.Add({.position = CenterOf(ring), .uv = {0.5f, v}});
    // The centre was added last, so its index is `count`. The fan has its own copy of the ring,
    // which keeps the rim a hard edge.
    for (Mesh::Index i = 0; i < count; ++i) cap.AddTriangle(count, i, (i + 1) % count);
    return cap.SmoothNormals();
}

/// Negative for a closed mesh that is inside out.
float SignedVolume(const Mesh& mesh) {
    // Adds up the tetrahedra between this point and the triangles: a cube of side 2 gives 12 * 4 /
    // 6 = 8. Measuring from the middle keeps the terms, and so the rounding errors, small.
    const Vec3 origin = mesh.Measure().Center();
    const auto at = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position - origin; };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
    }
    return volume;
}

/// Positive when a, b, c turn anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Fills an anticlockwise polygon by clipping off corners that hold no other point.
Mesh Fill(const std::vector<Vec2>& outline) {
    Mesh face;
    std::vector<Mesh::Index> left;
    for (const Vec2& point : outline) left.push_back(face.Add({.position = Vec3(point, 0)}));
    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        // Straight and inward corners fail the first test. Points are compared by place, so a
        // second point on the same spot as a corner does not block the ear.
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](Mesh::Index index) {
                   const Vec2 point = outline[index];
                   return point != a && point != b && point != c && Turn(a, b, point) >= 0 &&
                          Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
               });
    };
    // `misses` counts the failures since the last clip. Once the remaining corners have all failed
    // in turn the loop ends, so an outline that crosses itself may stay partly unfilled but cannot
    // hang. A square takes two clips.
    for (std::size_t misses = 0; left.size() >= 3 && misses < left.size();) {
        if (isEar(outline[left[0]], outline[left[1]], outline[left[2]])) {
            face.AddTriangle(left[0], left[1], left[2]);
            left.erase(left.begin() + 1);
            misses = 0;
        } else {
            ++misses;
        }
        std::rotate(left.begin(), left.begin() + 1, left.end());
    }
    return face;
}

/// Moves the sides of an anticlockwise polygon inward.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    constexpr float kSharpestMitre = 0.3f;
    const std::size_t count = outline.size();
    const auto inward = [&](std::size_t side) {
        const Vec2 along = outline[(side + 1) % count] - outline[side % count];
        // The left of an anticlockwise side is the inside. Neighbouring points must differ, or the
        // length to divide by is 0.
        return glm::normalize(Vec2(-along.y, along.x));
    };
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(i + count - 1);
        const Vec2 after = inward(i);
        // At a right angle the dot product is 0 and the corner moves by `distance` along both
        // normals; on a straight side the doubled normal is halved. The lower limit stops sharp
        // tips from shooting off: no corner moves more than about 2.6 times `distance`.
        const float mitre = std::max(1 + glm::dot(before, after), kSharpestMitre);
        inset.push_back(outline[i] + (before + after) * distance / mitre);
    }
    return inset;
}

}  // namespace

Mesh Grid(int columns, int rows, const std::function<Vec3(Vec2)>& positionAt) {
    const Vec2 size(columns, rows);
    return Lattice(columns, rows, [&](int x, int y) { return positionAt(Vec2(x, y) / size); })
        .SmoothNormals();
}

Mesh Card(Vec3 center, Vec3 right, Vec3 up) {
    // v grows downward, so uv (0, 0) is the upper left corner.
    return Grid(1, 1,
                [&](Vec2 uv) { return center + right * (uv.x * 2 - 1) + up * (1 - uv.y * 2); });
}

Mesh Box(Vec3 center, Vec3 size) {
    Mesh box;
    for (const Vec3& out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // `up` must not be parallel to `out`, or the cross product below would be 0. Multiplying
        // by `half` picks the half-size along each direction.
        const Vec3 up = out.y == 0 ? kUp : kForward;
        const Vec3 half = size / 2.0f;
        box.Append(Card(center + out * half, glm::cross(out, up) * half, up * half));
    }
    return box;
}

Mesh Ellipsoid(Vec3 center, Vec3 radii, int rings) {
    Mesh ball = Lattice(rings * 2, rings, [&](int side, int ring) {
        const Vec2 latitude = Spoke(ring, rings * 2);
        // The sine of 180 degrees is not quite 0 in floats. Forcing it makes the last pole a
        // single point, whose collapsed triangles `Lattice` then drops.
        const Vec2 around = Spoke(side, rings * 2) * (ring == rings ? 0 : latitude.y);
        return Vec3(around.x, latitude.x, around.y);
    });
    // On a unit ball the position is the normal, so this must come before the scaling.
    for (Vertex& vertex : ball.vertices) vertex.normal = vertex.position;
    return ball.Transform(Translation(center) * Scaling(radii));
}

Mesh Loft(const std::vector<std::vector<Vec3>>& rings, Ends ends) {
    const auto sides = static_cast<int>(rings.at(0).size());
    Mesh skin = Lattice(sides, static_cast<int>(rings.size()) - 1,
                        [&](int side, int ring) { return rings[ring].at(side % sides); });
    skin.SmoothNormals();

    // The caps are built even for open ends, because the signed volume tells inside from outside
    // only on a closed mesh.
    Mesh closed = skin;
    closed.Append(Cap(rings.front(), 0).Flip()).Append(Cap(rings.back(), 1));
    if (ends == Ends::Capped) skin = closed;
    if (SignedVolume(closed) < 0) skin.Flip();
    return skin;
}

Mesh Tube(const std::vector<Vec4>& path, int segments, int sides, Ends ends) {
    constexpr float kTangentStep = 0.01f;
    std::vector<std::vector<Vec3>> rings;
    Vec3 across(0);
    for (int segment = 0; segment <= segments; ++segment) {
        const float t = static_cast<float>(segment) / static_cast<float>(segments);
        const Vec4 point = Spline(path, t);
        const Vec3 along =
            Direction(Spline(path, t + kTangentStep) - Spline(path, t - kTangentStep));
        // Each ring takes its bearing from the one before, so that the tube does not twist.
        across = segment == 0 ? Perpendicular(along)
                              : Direction(across - along * glm::dot(across, along));
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // A negative radius would put points on the opposite side. At 0 the ring is a single
            // point, and the tube ends in a tip.
            const Vec2 spoke = Spoke(side, sides) * std::max(point.w, 0.0f);
            ring.push_back(Vec3(point) + across * spoke.x + glm::cross(along, across) * spoke.y);
        }
    }
    return Loft(rings, ends);
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
    const auto spin = [&](std::size_t first, std::size_t last) {
        Mesh band = Lattice(sides, static_cast<int>(last - first), [&](int side, int step) {
            const Vec2 point = profile[first + step];
            return Vec3(Spoke(side, sides) * point.y, point.x);
        });
        for (Vertex& vertex : band.vertices) {
            // Fits the band's v into the whole profile: a band from point 1 to point 3 of 5 gets
            // 0.25 to 0.75.
            vertex.uv.y =
                glm::mix(static_cast<float>(first), static_cast<float>(last), vertex.uv.y) /
                static_cast<float>(profile.size() - 1);
        }
        return band.SmoothNormals();
    };

    // Only corners of the profile are creases, so a lathe with few sides still looks round.
    const auto heading = [&](std::size_t i) {
        return Direction(Vec3(profile[i + 1] - profile[i], 0));
    };
    Mesh mesh;
    for (std::size_t first = 0, last = 1; last < profile.size(); ++last) {
        // The test for the end comes first, because `heading(last)` would read past the profile
        // there. At a crease the point goes into both bands, each with its own normals. For 35
        // degrees the limit is 0.82, so a right angle, with 0, splits.
        if (last + 1 == profile.size() ||
            glm::dot(heading(last - 1), heading(last)) < OnCircle(creaseDegrees).x) {
            mesh.Append(spin(first, last));
            first = last;
        }
    }
    return mesh;
}

Mesh Extrude(std::vector<Vec2> outline, float thickness, float bevel, float creaseDegrees) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    // Twice the signed area, of which only the sign matters. It also holds for concave outlines,
    // where the triangles outside cancel. `Inset` and `Fill` need anticlockwise order.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        area += Turn(outline[0], outline[i - 1], outline[i]);
    }
    if (area < 0) std::reverse(outline.begin(), outline.end());

    const std::vector<Vec2> inner = Inset(outline, bevel);
    const float half = thickness / 2;
    // A thickness of 2 and a bevel of 0.25 give -1, -0.75, 0.75 and 1. The outer two rings use the
    // inset outline. With no bevel they fall on the inner two, and `Lattice` drops the empty
    // bands.
    const float depths[] = {-half, bevel - half, half - bevel, half};
    const auto sides = static_cast<int>(outline.size());
    Mesh plate = Lattice(sides, 3, [&](int side, int ring) {
        return Vec3((ring == 0 || ring == 3 ? inner : outline)[side % sides], depths[ring]);
    });
    const Mesh face = Fill(inner).Move({0, 0, half});
    plate.Append(face).Append(face, Scaling({1, 1, -1}));
    for (Vertex& vertex : plate.vertices) vertex.uv = Vec2(vertex.position);
    return plate.CreaseNormals(creaseDegrees);
}

}  // namespace forge::shapes
