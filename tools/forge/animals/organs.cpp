#include "forge/animals/organs.h"

#include "forge/core/color.h"
#include "forge/core/noise.h"
#include "forge/core/shapes.h"

namespace forge::animals {
namespace {

/// From left to right in the mask. Each has the channel of its number.
enum class Organ { Heart, Brain, Lung };
constexpr int kOrganCount = 3;

/// A ball whose points, in -1..1, are moved by `place`.
Mesh Shaped(int rings, const std::function<Vec3(Vec3)>& place) {
    Mesh mesh = shapes::Ellipsoid(Vec3(0), Vec3(1), rings);
    for (Vertex& vertex : mesh.vertices) vertex.position = place(vertex.position);
    return mesh;
}

Mesh Tagged(Mesh mesh, Organ organ, Bone bone, float warmth) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.uv = {(static_cast<float>(organ) + 0.5f) / kOrganCount, 0.5f};
        vertex.color =
            Vec4(Vec3(warmth * (0.93f + 0.07f * noise::Value(vertex.position * 45.0f))), 1);
    }
    return mesh.Bind(IndexOf(bone));
}

/// A pipe through points of the chest, whose w is in chest depths.
Mesh Vessel(const Species& species, std::vector<Vec4> path, int segments) {
    const float depth = species.InChest(kUp).y - species.InChest(Vec3(0)).y;
    for (Vec4& point : path) point = Vec4(species.InChest(point), point.w * depth);
    return shapes::Tube(path, segments, 5, shapes::Ends::Capped);
}

/// Low between the elbows, its point down and back, with the great vessels arching out of the top.
Mesh Heart(const Species& species) {
    Mesh heart = Shaped(7, [&](Vec3 ball) {
        const float girth = 0.8f + 0.5f * ball.y;
        const float cleft = 0.045f * SmoothStep(0.8f, 1, ball.y);
        return species.InChest({ball.x * girth * 0.44f, 0.26f + ball.y * 0.165f - cleft,
                                -0.05f + ball.z * girth * 0.175f + ball.y * 0.05f});
    });
    heart.Append(Vessel(
        species, {{0, 0.35f, 0, 0.04f}, {0, 0.48f, 0.05f, 0.035f}, {0, 0.55f, -0.03f, 0.028f}}, 4));
    return heart.Append(Vessel(species, {{0, 0.36f, 0.06f, 0.026f}, {0, 0.46f, 0.15f, 0.02f}}, 1));
}

/// The great lobe fills the ribs behind the heart, cut away below by the midriff, and a small one
/// lies ahead of it.
Mesh Lung(const Species& species, float side) {
    Mesh lung = Shaped(7, [&](Vec3 ball) {
        const float top = 0.83f - 0.05f * ball.z;
        const float bottom = 0.36f + 0.36f * SmoothStep(0.5f, -1.3f, ball.z);
        const float height =
            Lerp(bottom, top, 0.5f + 0.5f * std::clamp(ball.y * 1.15f, -1.0f, 1.0f));
        return species.InChest(
            {side * (0.33f + ball.x * (0.27f - 0.07f * ball.y)), height, -0.41f + ball.z * 0.3f});
    });
    lung.Append(Shaped(5, [&](Vec3 ball) {
        return species.InChest({side * (0.3f + ball.x * 0.2f),
                                0.6f + ball.y * 0.15f - ball.z * 0.05f, -0.07f + ball.z * 0.18f});
    }));
    return side < 0 ? lung.Flip() : lung;
}

/// Behind the eyes, under the roof of the skull.
Mesh Brain(const Anatomy& anatomy) {
    const Head& head = anatomy.species.head;
    const Vec3 eye = head.FromBody(anatomy.eye);
    const Vec3 centre(0, eye.y * 0.5f, eye.z * 0.36f);
    const float room = -anatomy.body.Distance(head.ToBody(centre)) / head.length;
    return Shaped(5, [&](Vec3 ball) {
        const float cleft =
            1 - 0.18f * SmoothStep(0.35f, 0, std::abs(ball.x)) * std::max(ball.y, 0.0f);
        return head.ToBody(centre + ball * Vec3(0.66f, 0.56f * cleft, 0.78f) * room);
    });
}

}  // namespace

Mesh BuildOrgans(const Anatomy& anatomy) {
    Mesh organs = Tagged(Heart(anatomy.species), Organ::Heart, Bone::Heart, 1);
    organs.Append(Tagged(Brain(anatomy), Organ::Brain, Bone::Head, 0.9f));
    for (const float side : {-1.0f, 1.0f}) {
        organs.Append(Tagged(Lung(anatomy.species, side), Organ::Lung, Bone::Ribs, 0.36f));
    }
    return organs.SmoothNormals().Optimize();
}

Image HeatRamp() {
    // The game gives a living body the left half, organs the last third and a carcass a fifth.
    const std::vector<Vec3> colors{Rgb(0x1A1448), Rgb(0x5030A0), Rgb(0x7C2A8C), Rgb(0x9E1A2C),
                                   Rgb(0xDC4818), Rgb(0xFA8420), Rgb(0xFC9C24), Rgb(0xFFB830),
                                   Rgb(0xFFD85C), Rgb(0xFFF0B4), Rgb(0xFFFFFF)};
    return Image(256, 2).Fill([&](Vec2 uv) { return Vec4(Spline(colors, uv.x), 1); });
}

Image OrganMask() {
    return Image(4 * kOrganCount, 4).Fill([](Vec2 uv) {
        Vec4 color(0, 0, 0, 1);
        color[static_cast<int>(uv.x * kOrganCount)] = 1;
        return color;
    });
}

}  // namespace forge::animals
