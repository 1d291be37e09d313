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

/// Low between the elbows, its point down and back, with the great vessel arching out of the top.
Mesh Heart(const Species& species) {
    Mesh heart = Shaped(6, [&](Vec3 ball) {
        const float girth = 0.86f + 0.3f * ball.y;
        return species.InChest({ball.x * girth * 0.42f, 0.29f + ball.y * 0.16f,
                                -0.05f + ball.z * girth * 0.16f + ball.y * 0.04f});
    });
    const float radius = (species.InChest({0, 1, 0}).y - species.InChest(Vec3(0)).y) * 0.035f;
    std::vector<Vec4> vessel;
    for (const Vec3& point : {Vec3(0, 0.38f, 0.03f), Vec3(0, 0.5f, 0.07f), Vec3(0, 0.57f, 0.01f)}) {
        vessel.emplace_back(species.InChest(point), radius);
    }
    return heart.Append(shapes::Tube(vessel, 3, 5, shapes::Ends::Capped));
}

/// Fills the ribs above and behind the heart: narrow in front, and cut away below by the midriff.
Mesh Lung(const Species& species, float side) {
    Mesh lung = Shaped(6, [&](Vec3 ball) {
        const float depth = 0.215f - 0.04f * ball.z;
        const float height = 0.6f + ball.y * depth - 0.07f * ball.z * ball.z * ball.z;
        return species.InChest({side * (0.33f + ball.x * (0.27f - 0.07f * ball.y)), height,
                                -0.29f + ball.z * 0.37f - ball.y * 0.08f});
    });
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
        organs.Append(Tagged(Lung(anatomy.species, side), Organ::Lung, Bone::Ribs, 0.3f));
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
