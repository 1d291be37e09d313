/*
 * Builds horns, antlers and tusks as tubes along curved lines, and paints their texture. Each
 * beam's path is sampled, wound into a spiral, scaled and set on the head or on the first beam.
 * Only the right side is modelled; the left is added at the end.
 */
#include "forge/animals/horns.h"

#include "forge/core/noise.h"
#include "forge/core/shapes.h"

namespace forge::animals {
namespace {

/// Tines are painted like the beam from here to its tip.
constexpr float kTineStart = 0.5f;
/// Through the goggles, where flesh is 1.
constexpr float kWarmth = 0.35f;

std::vector<Vec4> Sampled(const Beam& beam) {
    std::vector<Vec4> line;
    for (int segment = 0; segment <= beam.segments; ++segment) {
        const float share = static_cast<float>(segment) / static_cast<float>(beam.segments);
        const Vec3 along =
            Direction(Spline(beam.path, share + 0.02f) - Spline(beam.path, share - 0.02f));
        const Vec3 outward = Direction(kRight - along * along.x);
        // Winds the line around its path, with `spiral.x` turns of radius `spiral.y`. The radius
        // starts near 0, so that the root stays in place, and shrinks to 0.7 of its measure at the
        // tip.
        const Vec2 turn = OnCircle(360 * beam.spiral.x * share - 70) * beam.spiral.y *
                          SmoothStep(-0.04f, 0.36f, share) * (1.25f - 0.55f * share);
        line.push_back(Spline(beam.path, share) +
                       Vec4(glm::cross(outward, along) * turn.x + outward * turn.y, 0));
    }
    return line;
}

}  // namespace

std::vector<std::vector<Vec4>> HornLines(const Horns& horns, const Head& head) {
    std::vector<std::vector<Vec4>> lines;
    for (const Beam& beam : horns.beams) {
        const bool isTine = beam.from && !lines.empty();
        // The first line is already scaled and placed, so a tine starts right on it. The first
        // beam has nothing to grow from and starts at the root.
        const Vec3 start =
            isTine ? Vec3(Spline(lines.front(), *beam.from)) : head.ToBody(horns.root);
        std::vector<Vec4> line = Sampled(beam);
        // Scales all four components, and only then moves the line to its start.
        for (Vec4& point : line) point = point * horns.size + Vec4(start, 0);
        lines.push_back(std::move(line));
    }
    return lines;
}

Mesh BuildHorns(const Horns& horns, const Head& head) {
    const std::vector<std::vector<Vec4>> lines = HornLines(horns, head);
    Mesh right;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Beam& beam = horns.beams[index];
        Mesh tube =
            shapes::Tube(lines[index], beam.segments, beam.from ? horns.sides - 1 : horns.sides);
        // A tine's own 0.2 becomes 0.6, so it shares the worn tip of the texture with the beam.
        for (Vertex& vertex : tube.vertices)
            vertex.uv.y = Lerp(beam.from ? kTineStart : 0, 1.0f, vertex.uv.y);
        right.Append(tube);
    }
    // Colour and bone are set before the left half is made, so that both sides have them.
    return WithLeftHalf(right.Paint(Vec3(kWarmth)).Bind(IndexOf(Bone::Head)));
}

Image PaintHorns(const Horns& horns, const Palette& colors) {
    constexpr int kGrooves = 12;
    const float roughness = horns.tusks ? 0.08f : 0.3f;
    return Image(48, 384).Fill([&](Vec2 uv) {
        const float worn = SmoothStep(0.55f, 1, uv.y);
        const float grooves = noise::Fractal(uv * Vec2(kGrooves, kGrooves * 0.99f), 3, kGrooves);
        const float ring = std::sin((uv.y * horns.rings + grooves * 0.15f) * 2 * kPi) *
                           SmoothStep(0.62f, 0.4f, uv.y);
        // The grooves fade to 30 percent towards the worn tip. With no rings the sine would still
        // follow the noise, so it is left out.
        const float relief =
            roughness * grooves * (1 - 0.7f * worn) + (horns.rings > 0 ? 0.3f * ring : 0);
        return Vec4(glm::mix(colors.at("horn"), colors.at("hornTip"), worn) * (1 + relief), 1);
    });
}

}  // namespace forge::animals
