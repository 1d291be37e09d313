/*
 * Carves rocks out of distance fields, which are negative inside the stone. Shape picks a field by
 * the form of the prop, and CarveRock closes it, turns it into a mesh, thins that out, colours the
 * vertices and stretches the result to size. The random numbers are drawn while a field is being
 * built, not while it is sampled, so a finished field gives the same answer for the same point.
 * Changing the number or order of the draws changes the rocks that a seed yields.
 */
#include "forge/landscapes/rocks.h"

#include "forge/core/noise.h"
#include "forge/core/sdf.h"
#include "forge/landscapes/terrain.h"

/// The fields here are one unit in radius and in height; the mesh is stretched afterwards.
namespace forge::landscapes {
namespace {

constexpr float kBuried = -0.25f;

/// A ball with slices knocked off it.
sdf::Field Boulder(float wear, Generator& random) {
    // Each cut is a plane: its normal and its distance from the middle. At a wear of 0.04 the
    // distances run from 0.576 to 0.916, within the ball's radius of 1.1, so each plane takes a
    // slice off.
    std::vector<Vec4> cuts;
    for (int cut = 0; cut < 20; ++cut) {
        const Vec3 normal = random.OnSphere();
        cuts.emplace_back(normal, random.Range(0.56f, 0.9f) + wear * 0.4f);
    }
    const Vec3 offset = random.InsideSphere() * 50.0f;
    return [=](Vec3 point) {
        // Sinks and flattens the ball: before the cuts it spans heights from about -0.62 to 1.22.
        point.y = (point.y - 0.3f) * 1.2f;
        float distance = glm::length(point) - 1.1f;
        for (const Vec4& cut : cuts) {
            distance = sdf::Intersection(distance, glm::dot(Vec3(cut), point) - cut.w, wear);
        }
        // The noise crosses zero along thin sheets. Within 0.1 of zero the distance grows by up to
        // 0.03, which cuts grooves there.
        const float seam = std::abs(noise::Gradient(point * Vec3(0.8f, 2, 0.8f) + offset));
        return 0.8f * (distance + 0.025f * noise::Gradient(point * 4.0f + offset) +
                       0.03f * SmoothStep(0.1f, 0, seam));
    };
}

/// How far the weather has eaten into a cliff: in upright clefts, and along its softer beds.
float Weathering(Vec3 point, Vec3 offset) {
    // The cells depend on the map position alone, which makes the clefts upright, and the beds on
    // height alone, which keeps them level.
    const noise::Cell column = noise::Cells(OnMap(point + offset) * 4.5f);
    const float bed = noise::Gradient(Vec2(point.y * 7 + offset.y, offset.x));
    return 0.1f * column.nearest + 0.05f * column.identity +
           0.03f * SmoothStep(-0.15f, 0.15f, bed) + 0.02f * noise::Gradient(point * 6.0f + offset);
}

/// Sheer walls under a stepped cap, rising from a cone of rubble.
sdf::Field Butte(float wear, Generator& random) {
    const Vec3 offset = random.InsideSphere() * 50.0f;
    return [=](Vec3 point) {
        const Vec2 plan = OnMap(point + offset);
        const float out = glm::length(OnMap(point)) + 0.2f * noise::Gradient(plan * 1.5f);
        // Without noise and weathering, a wear of 0.04 puts the wall at 0.804 from the axis at the
        // foot and 0.704 at a height of 1.
        const float wall = out - 0.78f + (0.06f + wear) * point.y +
                           (1 + 2 * wear) * Weathering(point, offset) - 0.6f * wear;
        const float step = SmoothStep(0.05f, 0.2f, noise::Gradient(plan * 1.7f + 5.0f));
        // Ledges lie up to 0.2 lower, but within 0.2 of the axis the top keeps its height.
        const float cap = point.y - 1 + 0.2f * step * SmoothStep(0.2f, 0.4f, out) + wear * out;
        // The cone falls from 0.48 near the axis to -0.08 at 1.45, so its edge runs out below the
        // ground.
        const float rubble = (point.y - 0.56f * SmoothStep(1.45f, 0.2f, out) + 0.08f) +
                             0.035f * noise::Ridged(plan * 3.5f, 2);
        return 0.6f * sdf::Union(sdf::Intersection(wall, cap, 0.03f), rubble, 0.04f);
    };
}

/// A fin of rock, worn through.
sdf::Field Arch(Generator& random) {
    const Vec3 offset = random.InsideSphere() * 50.0f;
    return [=](Vec3 point) {
        const Vec3 bent =
            point + Vec3(0.08f, 0.05f, 0.05f) * noise::Gradient(point * 2.0f + offset);
        const float fin =
            sdf::Box(bent, {0, 0.2f, 0},
                     {2.1f - 0.3f * point.y, 1.8f + 0.1f * point.x, 0.72f - 0.2f * point.y}, 0.22f);
        // Zero on the outline of an ellipse. Since z plays no part, the hole goes right through.
        const float hole =
            (glm::length((Vec2(bent) - Vec2(-0.1f, 0.18f)) / Vec2(0.54f, 0.5f)) - 1) * 0.5f;
        const float foot = sdf::Ellipsoid(bent, {0, -0.2f, 0}, {1.35f, 0.24f, 0.6f});
        const float stone = sdf::Subtraction(fin, hole, 0.15f) + 0.55f * Weathering(point, offset);
        return 0.6f * sdf::Union(stone, foot, 0.15f);
    };
}

/// The knobbly chimneys that termites build.
sdf::Field Mound(Generator& random) {
    const Vec3 offset = random.InsideSphere() * 50.0f;
    return [=](Vec3 point) {
        float distance = sdf::Ellipsoid(point, Vec3(0), {1, 0.24f, 1});
        // Each chimney starts at 0.8 of its top's distance from the axis, so the outer two lean
        // outwards.
        for (const Vec3& top :
             {Vec3(0, 0.92f, 0), Vec3(0.5f, 0.52f, 0.1f), Vec3(-0.42f, 0.36f, -0.3f)}) {
            distance = sdf::Union(
                distance, sdf::Limb(point, top * Vec3(0.8f, 0, 0.8f), top, 0.42f, 0.09f), 0.1f);
        }
        return 0.7f * (distance + 0.05f * noise::Gradient(point * Vec3(4, 7, 4) + offset));
    };
}

sdf::Field Shape(const PropKind& kind, Generator& random) {
    switch (kind.form) {
        case Form::Mound: return Mound(random);
        case Form::Butte: return Butte(kind.wear, random);
        case Form::Arch: return Arch(random);
        default: return Boulder(kind.wear, random);
    }
}

}  // namespace

Mesh CarveRock(const PropKind& kind, Generator& random) {
    // Mounds count as boulders here too; only buttes and arches are cliffs.
    const bool isBoulder = !kind.IsCliff();
    const sdf::Field shape = Shape(kind, random);
    const sdf::Field field = [&](Vec3 point) {
        // The floor and the cylinder close the stone inside the box sampled below, so the mesh has
        // no open edge.
        return std::max({shape(point), kBuried - point.y, glm::length(OnMap(point)) - 1.5f});
    };
    Mesh mesh = sdf::Surface(field, {{-1.6f, -0.4f, -1.6f}, {1.6f, 1.4f, 1.6f}},
                             isBoulder ? 0.05f : 0.022f);
    mesh.Simplify(kind.triangles);

    // Colouring works in the field's own units, so it has to come before the stretching.
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 point = vertex.position;
        const Vec3 normal = sdf::Normal(field, point, 0.05f);
        const float stain = noise::Gradient(point * (isBoulder ? Vec3(2.5f) : Vec3(1, 6, 1)));
        // Level stone without a stain takes about 0.56 of the second colour, and an upright face
        // none.
        const float weathered = SmoothStep(0.6f, 1.2f, normal.y + 0.6f * stain) * 0.75f;
        const Vec3 color =
            Lerp(kind.color.Rgb() * (1 + 0.14f * stain), kind.second.Rgb(), weathered);
        // Looks a short way out from the surface. On open ground the field has grown by then,
        // while in a cleft the opposite wall keeps it small.
        const float openness = Clamp01(field(point + normal * 0.12f) / 0.075f);
        vertex.color = Vec4(color, openness * (isBoulder ? SmoothStep(-0.3f, 0.5f, point.y) : 1));
    }
    mesh.Transform(Scaling({kind.radius, kind.height, kind.radius}));
    // The normals come last because stretching changes the angles between faces. A wear of 0.04
    // gives a limit of 28.
    return mesh.CreaseNormals(isBoulder ? 24 + 100 * kind.wear : 32);
}

}  // namespace forge::landscapes
