/*
 * Checks meshes by measuring them instead of comparing them with stored results, and noise by
 * comparing points a whole number of periods apart. Each shape's volume, closedness and facing are
 * worked out from its triangles. A ball surfaced from a distance field serves as the common
 * subject for simplifying, splitting and levels of detail. The levels hold indices into the
 * vertices of the mesh they were made from, so they are read together with it.
 */
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "forge/core/noise.h"
#include "forge/core/sdf.h"
#include "forge/core/shapes.h"

namespace forge {
namespace {

Mesh SdfBall() {
    return sdf::Surface([](Vec3 point) { return sdf::Sphere(point, Vec3(0), 1); },
                        Bounds::Around(Vec3(0), Vec3(2)), 0.05f);
}

// The parts of the full triangle count that the levels aim for, from fine to coarse.
constexpr std::array kShares = {0.5f, 0.25f, 0.125f};

/// The ball's coarsest level of detail, on its own.
Mesh CoarsestBall() {
    const Mesh ball = SdfBall();
    const std::vector<Level> levels = MakeLevels(ball, kShares);
    // Takes all the ball's vertices, since the level's indices refer to them, though many are no
    // longer used.
    return {.vertices = ball.vertices, .indices = levels.back().indices};
}

TEST(Shapes, AreClosedFaceOutwardAndHaveTheirVolume) {
    using shapes::Ends;
    // A unit square that runs counterclockwise seen from above z.
    const std::vector<Vec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const auto shifted = [&](float z) {
        std::vector<Vec3> ring = square;
        for (Vec3& point : ring) point.z = z;
        return ring;
    };
    // Picks the edges whose middle has a positive x. Only half the ball is split, so the border
    // between split and whole triangles must not open up.
    const auto someEdges = [](const Vertex& a, const Vertex& b) {
        return a.position.x + b.position.x > 0;
    };
    const float ball = 4 * kPi / 3;
    // Expected volumes follow from the measures. Scaling the box of 1 by 2 by 3 by -2 along x
    // gives 12 and also turns its triangles over, which must be made good. The concave outline
    // covers 2 by 2 less 1 by 1, so 3, and at depth 2 gives 6. The backward loft must face outward
    // although its second ring lies below the first.
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"box", shapes::Box({5, 0, 0}, {1, 2, 3}), 6},
        {"mirrored", shapes::Box({5, 0, 0}, {1, 2, 3}).Transform(Scaling({-2, 1, 1})), 12},
        {"ellipsoid", shapes::Ellipsoid({0, 1, 0}, {1, 2, 3}, 24), 6 * ball},
        {"tube", shapes::Tube({{0, 0, 0, 1}, {0, 3, 0, 1}}, 2, 32, Ends::Capped), 3 * kPi},
        {"loft", shapes::Loft({square, shifted(2)}, Ends::Capped), 2},
        {"loft backward", shapes::Loft({square, shifted(-2)}, Ends::Capped), 2},
        {"lathe", shapes::Lathe({{0, 0}, {0, 1}, {3, 0}}, 32), kPi},
        {"concave", shapes::Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2, 0.02f), 6},
        {"surface", SdfBall(), ball},
        {"simplified", SdfBall().Simplify(1500).CreaseNormals(0), ball},
        {"coarsest level", CoarsestBall(), ball},
        {"split", SdfBall().SplitEdges(someEdges), ball},
    };
    for (const auto& [name, mesh, expected] : cases) {
        float volume = 0;
        Vec3 opening(0);
        int inward = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& a = mesh.vertices[mesh.indices[i]];
            // The cross product points along the triangle's facing and is twice its area long.
            const Vec3 area = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                         mesh.vertices[mesh.indices[i + 2]].position - a.position);
            // Adds the signed volume of the tetrahedron between the triangle and the origin. Parts
            // outside the mesh cancel out wherever it lies, and a mesh turned inside out gives a
            // negative sum.
            volume += glm::dot(a.position, area) / 6;
            // These vectors add up to zero over a closed mesh. A box lacking a face of area 2
            // would leave a length of 4.
            opening += area;
            // The small margin keeps triangles of almost no area from counting as turned inward.
            inward += glm::dot(area, a.normal) < -1e-6f ? 1 : 0;
        }
        // Flat facets cut a little off round shapes, hence the 2 percent.
        EXPECT_NEAR(volume, expected, expected * 0.02f) << name;
        EXPECT_LT(glm::length(opening), 1e-3f) << name;
        EXPECT_EQ(inward, 0) << name;
    }
}

TEST(Levels, HaveTheirShareOfTrianglesAndARisingError) {
    const Mesh ball = SdfBall();
    const std::vector<Level> levels = MakeLevels(ball, kShares);
    ASSERT_EQ(levels.size(), kShares.size());

    // Starts at 0, so even the first level must report some error.
    float error = 0;
    for (std::size_t place = 0; place < levels.size(); ++place) {
        SCOPED_TRACE(place);
        const Level& level = levels[place];
        // Index counts serve as well as triangle counts, both being three to one.
        const float wanted = kShares[place] * static_cast<float>(ball.indices.size());
        EXPECT_NEAR(static_cast<float>(level.indices.size()), wanted, 0.05f * wanted);
        EXPECT_GT(level.error, error);
        EXPECT_LT(level.error, 0.05f) << "on a ball two across";
        error = level.error;
    }
    EXPECT_TRUE(MakeLevels(Mesh(), kShares).empty());
}

TEST(Levels, KeepWhatTheyAreToldToKeepWhole) {
    const Mesh ball = SdfBall();
    const auto isCap = [](const Vertex& vertex) { return vertex.position.y > 0.8f; };
    const std::vector<Level> levels = MakeLevels(ball, kShares, isCap);
    const auto caps = [&](const std::vector<Mesh::Index>& indices) {
        // Sorted, as std::includes requires, and able to hold duplicates. The corners keep their
        // order, so a triangle that a level lists from another corner would not match.
        std::multiset<std::array<Mesh::Index, 3>> triangles;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const std::array corners{indices[first], indices[first + 1], indices[first + 2]};
            if (std::ranges::all_of(corners,
                                    [&](Mesh::Index at) { return isCap(ball.vertices[at]); }))
                triangles.insert(corners);
        }
        return triangles;
    };
    ASSERT_FALSE(levels.empty());
    // An empty cap would be included in anything and prove nothing.
    ASSERT_FALSE(caps(ball.indices).empty());
    // Simplifying the rest may join the cap's rim anew, but every one of its own triangles stays.
    for (const Level& level : levels) {
        const auto kept = caps(level.indices);
        const auto whole = caps(ball.indices);
        EXPECT_TRUE(std::ranges::includes(kept, whole));
    }
}

TEST(Noise, TilesWithItsPeriod) {
    const Vec2 point(-0.375f, 2.625f);
    // One period along x and two back along y, which takes (-0.375, 2.625) to (5.625, -9.375) and
    // so tests wrapping on both sides of zero.
    const Vec2 twin = point + Vec2(6, -12);
    EXPECT_NEAR(noise::Value(point, 6), noise::Value(twin, 6), 1e-4f);
    EXPECT_NEAR(noise::Fractal(point, 4, 6), noise::Fractal(twin, 4, 6), 1e-4f);
    EXPECT_NEAR(noise::Ridged(point, 4, 6), noise::Ridged(twin, 4, 6), 1e-4f);
    EXPECT_NEAR(noise::Cells(point, 6).second, noise::Cells(twin, 6).second, 1e-4f);
    // Without a period the two points must differ, so the matches above are not those of a
    // constant.
    EXPECT_NE(noise::Fractal(point, 4), noise::Fractal(twin, 4));
}

}  // namespace
}  // namespace forge
