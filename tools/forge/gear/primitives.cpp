/*
 * Builds a mesh from a recipe node, choosing the builder by the key that the node holds.
 * BuildPrimitive tries the keys in a fixed order. Carved shapes, sheets and tubes go back as their
 * builders leave them, while the machined shapes pass through Softened, which needs the finished
 * triangles to work out new normals. Plates and bars share Extruded and are crowned last, since
 * softening replaces whatever normals a mesh had before.
 */
#include "forge/gear/primitives.h"

#include <map>
#include <tuple>

#include "engine/core/description.h"
#include "forge/core/sdf.h"
#include "forge/core/shapes.h"
#include "forge/gear/outline.h"

namespace forge::gear {
namespace {

using engine::DataNode;

constexpr float kDefaultBevel = 1;
constexpr float kDefaultCrease = 50;

/// Smooths normals in favour of the larger planes, so that flats stay flat and a single chamfer
/// between them shades like a rounded edge.
Mesh Softened(const Mesh& mesh, float creaseDegrees) {
    using Key = std::tuple<long, long, long>;
    // Rounding to whole numbers makes nearly equal vectors share a key, so the caller's scale sets
    // the tolerance: times 97 merges normals about a hundredth apart, times 23 merges points about
    // 0.04 apart.
    const auto keyOf = [](Vec3 vector) {
        return Key(std::lround(vector.x), std::lround(vector.y), std::lround(vector.z));
    };
    struct Plane {
        Vec3 normal{0};
        float area = 0;
    };
    // The other containers keep pointers to these planes. A std::map does not move its elements
    // when more are added; a vector would leave the pointers dangling.
    std::map<Key, Plane> planes;
    std::map<Key, std::vector<const Plane*>> planesAt;
    std::vector<std::pair<Vertex, const Plane*>> corners;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t i) { return mesh.vertices[mesh.indices[first + i]]; };
        const Vec3 cross =
            glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // Slivers have no dependable normal. They get no corners either, so they are missing from
        // the result.
        if (glm::length(cross) < 1e-3f) continue;
        Plane& plane = planes[keyOf(glm::normalize(cross) * 97.0f)];
        // The old area is read before the assignment, so it adds up over all triangles of the
        // plane. It is twice the true area, which does not matter because the sum is normalized
        // later.
        plane = {glm::normalize(cross), plane.area + glm::length(cross)};
        for (std::size_t i = 0; i < 3; ++i) {
            auto& around = planesAt[keyOf(at(i).position * 23.0f)];
            // A plane counts once at a point, however many of its triangles meet there. Otherwise
            // the way a flat is cut into triangles would tilt the normal.
            if (std::ranges::find(around, &plane) == around.end()) around.push_back(&plane);
            corners.emplace_back(at(i), &plane);
        }
    }

    // The cosine falls as the angle grows, so a larger dot product means a smaller angle. The
    // default 50 degrees gives about 0.64.
    const float leastAgreement = std::cos(glm::radians(creaseDegrees));
    Mesh softened;
    // Goes by triangle corner and not by shared vertex, so that one point can have different
    // normals on the two sides of a crease.
    for (auto [vertex, own] : corners) {
        Vec3 sum(0);
        for (const Plane* plane : planesAt[keyOf(vertex.position * 23.0f)]) {
            if (glm::dot(own->normal, plane->normal) > leastAgreement)
                sum += plane->normal * plane->area;
        }
        vertex.normal = glm::normalize(sum);
        softened.indices.push_back(softened.Add(vertex));
    }
    return softened;
}

/// Shades the upright sides as if they bulged, so that they mirror a sweep from ground to sky and
/// not one flat colour.
Mesh Crowned(Mesh mesh) {
    constexpr float kCrown = 0.4f;
    const Bounds bounds = mesh.Measure();
    for (Vertex& vertex : mesh.vertices) {
        // Normals tilt up above the middle and down below it. The factor of the normal's x leaves
        // faces that look along y or z as they were.
        const float height = (vertex.position.y - bounds.Center().y) / bounds.Extents().y;
        vertex.normal =
            Direction(vertex.normal + kUp * (kCrown * height * std::abs(vertex.normal.x)));
    }
    return mesh;
}

/// Larger things, which have wider bevels, get coarser curves.
Mesh Extruded(const DataNode& outline, float thickness, const DataNode& shape) {
    const float bevel = shape.Get("bevel", kDefaultBevel);
    return shapes::Extrude(ReadOutline(outline, 0.4f + bevel * 0.15f), thickness, bevel);
}

Mesh Plate(const DataNode& shape) {
    Mesh mesh = Extruded(shape["plate"], shape["width"].As<float>(), shape);
    return mesh.Transform(glm::mat4_cast(FromEuler({0, -90, 0})));
}

Mesh Bar(const DataNode& shape) {
    const auto span = shape["span"].As<Vec2>();
    // A span from 10 to 40 gives a thickness of 30, moved to 25, the middle between its ends.
    return Extruded(shape["bar"], span.y - span.x, shape).Move({0, 0, (span.x + span.y) / 2});
}

Mesh Box(const DataNode& shape) {
    const auto size = shape["box"].As<Vec3>();
    const float bevel = shape.Get("bevel", kDefaultBevel);
    if (bevel == 0) return shapes::Box(Vec3(0), size);
    const Vec2 half = Vec2(size) / 2.0f;
    // Cuts the four corners by one and a half bevels. A 20 by 10 box with bevel 1 has half sides
    // 10 and 5 and inner ones 8.5 and 3.5. Sides must be longer than three bevels, or the outline
    // crosses itself.
    const Vec2 inner = half - bevel * 1.5f;
    return shapes::Extrude({{half.x, -inner.y},
                            {half.x, inner.y},
                            {inner.x, half.y},
                            {-inner.x, half.y},
                            {-half.x, inner.y},
                            {-half.x, -inner.y},
                            {-inner.x, -half.y},
                            {inner.x, -half.y}},
                           size.z, bevel);
}

/// Turned so that a flat, not an edge, is on top.
Mesh Lathe(const DataNode& shape) {
    const int sides = shape.Get("sides", 14);
    Mesh mesh = shapes::Lathe(shape["lathe"].As<std::vector<Vec2>>(), sides);
    // With 14 sides the top lies 3.5 steps round from the x axis, in the middle of a flat. With 8
    // it lies 2 steps round, on an edge, so half a step of 22.5 degrees is added.
    const float turn = sides % 4 == 0 ? 180.0f / static_cast<float>(sides) : 0;
    return mesh.Transform(glm::mat4_cast(FromEuler({0, 0, turn})));
}

Mesh Tube(const DataNode& shape) {
    const auto path = shape["tube"].As<std::vector<Vec4>>();
    if (path.size() < 2) shape.Fail("a tube needs two points");
    // A straight tube needs one segment; a bent one gets two for each stretch, so four points make
    // six.
    const int segments = path.size() == 2 ? 1 : 2 * static_cast<int>(path.size() - 1);
    return shapes::Tube(path, segments, shape.Get("sides", 6), shapes::Ends::Capped);
}

/// A side view blown up to a width that varies along z, its edges rounded off.
Mesh Carved(const DataNode& shape) {
    constexpr float kTolerance = 0.15f;
    const Outline outline = ReadOutline(shape["carved"], kTolerance);
    std::vector<Outline> holes;
    for (const DataNode& hole : shape.Get("holes", std::vector<DataNode>())) {
        holes.push_back(ReadOutline(hole, kTolerance));
    }
    const DataNode& width = shape["width"];
    // A single number becomes one station, which holds for the whole length. A list holds pairs of
    // z and full width, and must run in rising z for the blending below.
    const auto widths =
        width.IsText() ? std::vector{Vec2(0, width.As<float>())} : width.As<std::vector<Vec2>>();
    const float rounding = shape["round"].As<float>();
    const Vec2 span = shape.Get("span", Vec2(-1e6f, 1e6f));
    const float ceiling = shape.Get("ceiling", 1e6f);

    const sdf::Field field = [&](Vec3 point) {
        float side = SignedDistance(outline, {point.z, point.y});
        // Inside a hole its distance is negative, so the negated value is positive and the maximum
        // puts the point outside.
        for (const Outline& hole : holes)
            side = std::max(side, -SignedDistance(hole, {point.z, point.y}));
        // Each station passed takes over from the one before. With stations (0, 10) and (20, 30),
        // z = 10 is halfway, so the half width is 10, midway between 5 and 15.
        float half = widths.front().y / 2;
        for (std::size_t i = 1; i < widths.size(); ++i) {
            half =
                glm::mix(half, widths[i].y / 2, SmoothStep(widths[i - 1].x, widths[i].x, point.z));
        }
        // Where the shape is thinner than the rounding, the radius across shrinks to the half
        // width, so that the two rounded sides meet in the middle.
        const float across = std::min(rounding, half);
        // Both parts are 0 one radius inside the surface and 1 on it. Near an edge, 0.6 and 0.8
        // have length 1, so that point lies on the rounded surface.
        const Vec2 beyond(side / rounding + 1, (std::abs(point.x) - half) / across + 1);
        const float solid = across * (glm::length(glm::max(beyond, 0.0f)) +
                                      std::min(std::max(beyond.x, beyond.y), 0.0f) - 1);
        const float sawn = std::max({span.x - point.z, point.z - span.y, point.y - ceiling});
        return sdf::Intersection(solid, sawn, 4);
    };

    Bounds bounds;
    for (const Vec2& corner : outline) {
        for (const Vec2& station : widths) {
            bounds.Add(Vec3{station.y / 2, corner.y, corner.x});
            bounds.Add(Vec3{-station.y / 2, corner.y, corner.x});
        }
    }
    // Nine cells span the rounding, but below a rounding of 11.7 the floor of 1.3 holds and keeps
    // the cell count down.
    const float cell = std::max(rounding / 9, 1.3f);
    // The extra six cells leave three on each side, so that the surface closes before the edge of
    // the sampled box.
    Mesh mesh =
        sdf::Surface(field, Bounds::Around(bounds.Center(), bounds.Size() + 6 * cell), cell);
    mesh.Simplify(shape.Get<std::size_t>("triangles", 300));
    // Taken from the field after simplifying, so that the few triangles left still shade like the
    // smooth shape.
    for (Vertex& vertex : mesh.vertices) vertex.normal = sdf::Normal(field, vertex.position, cell);
    return mesh;
}

/// A skin over sections `[z, x, y, x, y, ...]`, each the right half of a ring.
Mesh Hull(const DataNode& shape) {
    std::vector<std::vector<Vec3>> rings;
    for (const DataNode& section : shape["hull"].Items()) {
        const auto numbers = section.As<std::vector<float>>();
        std::vector<Vec3> ring;
        for (std::size_t i = 1; i + 1 < numbers.size(); i += 2)
            ring.emplace_back(numbers[i], numbers[i + 1], numbers[0]);
        // Adds the mirrored points in reverse, so that the ring runs up one side and down the
        // other: (2, 0), (2, 5) is followed by (-2, 5), (-2, 0).
        for (std::size_t i = ring.size(); i-- > 0;) ring.push_back(ring[i] * Vec3(-1, 1, 1));
        if (ring.size() < 4 || (!rings.empty() && ring.size() != rings.front().size())) {
            section.Fail("the sections of a hull need the same number of points, at least two");
        }
        rings.push_back(std::move(ring));
    }
    return shapes::Loft(rings, shapes::Ends::Capped);
}

}  // namespace

std::optional<Mesh> BuildPrimitive(const DataNode& shape) {
    if (shape.Find("carved")) return Carved(shape);
    if (const DataNode* sheet = shape.Find("sheet")) {
        const Vec2 half = sheet->As<Vec2>() / 2.0f;
        return shapes::Card(Vec3(0), kRight * half.x, kForward * half.y);
    }
    if (shape.Find("tube")) return Tube(shape);
    const std::pair<const char*, Mesh (*)(const DataNode&)> machined[] = {
        {"plate", Plate}, {"bar", Bar}, {"box", Box}, {"lathe", Lathe}, {"hull", Hull}};
    for (const auto& [key, build] : machined) {
        if (!shape.Find(key)) continue;
        Mesh mesh = Softened(build(shape), shape.Get("crease", kDefaultCrease));
        return build == Plate || build == Bar ? Crowned(std::move(mesh)) : mesh;
    }
    return std::nullopt;
}

}  // namespace forge::gear
