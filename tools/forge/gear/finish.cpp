/*
 * Reads a surface finish from a recipe node and works out its colour and gloss at a point. A
 * pattern is a plain function that takes a point, in multiples of the finish's size, and a normal,
 * and returns how much accent shows; reading looks it up by name and stores the pointer. Patterns
 * need not stay within 0 to 1, since their result is clamped before it mixes the colours and dulls
 * the gloss. They work from positions, not texture coordinates, so the unwrapping does not affect
 * them.
 */
#include "forge/gear/finish.h"

#include <map>

#include "engine/core/description.h"
#include "forge/core/noise.h"

namespace forge::gear {
namespace {

/// Runs from 0 at whole numbers to 1 half-way between them.
float Zigzag(float value) {
    // For example 2.25 gives 0.5 and 2.5 gives 1, so a pattern repeats once per unit.
    return 2 * std::abs(value - std::round(value));
}

/// The point as seen from the side that the surface faces most, lengthwise first.
Vec2 Flatten(Vec3 point, Vec3 normal) {
    const Vec3 facing = glm::abs(normal);
    if (facing.z > std::max(facing.x, facing.y)) return {point.x, point.y};
    return {point.z, facing.x > facing.y ? point.y : point.x};
}

float Mottle(Vec3 point, Vec3) {
    return 0.5f + 0.7f * noise::Fractal(point, 3);
}

/// Growth rings about a wandering heart that runs along z, with dark streaks and pores.
float Wood(Vec3 point, Vec3) {
    const float wander = noise::Fractal(point * Vec3(0.16f, 0.16f, 0.035f), 3);
    // The distance to a heart at x = -9, y = -22 + 0.07z. Its slant makes surfaces along z cut
    // through the rings, and the noise makes them waver.
    const float ring =
        glm::length(Vec2(point.x + 9, point.y + 22 - point.z * 0.07f)) + wander * 3.2f;
    const float late = SmoothStep(0.35f, 1, Zigzag(ring * 1.1f));
    const float streak = noise::Value(Vec2(ring * 0.45f, point.z * 0.03f));
    // Scaling z far less than x and y draws the pores out along the grain.
    const float pores = noise::Value(point * Vec3(4, 4, 0.3f));
    return 0.3f + 0.3f * late * (0.8f + streak) + 0.28f * streak + 0.12f * pores;
}

float Laminate(Vec3 point, Vec3) {
    const float layer = point.x + point.y * 0.35f + noise::Gradient(point * 0.05f);
    return SmoothStep(0.3f, 0.7f, Zigzag(layer)) * 0.8f +
           0.15f * noise::Value(point * Vec3(3, 3, 0.2f));
}

float Camouflage(Vec3 point, Vec3) {
    const Vec3 stretched = point * Vec3(1, 1, 0.55f);
    const float middle = SmoothStep(-0.04f, 0, noise::Fractal(stretched, 3));
    // The scale and the offset of 17 keep the dark blots from following the middle ones. Taking
    // the larger value then lays dark, at 1, over middle, at 0.5.
    const float dark = SmoothStep(0.14f, 0.18f, noise::Fractal(stretched * 1.4f + 17.0f, 3));
    return std::max(middle * 0.5f, dark);
}

float Chequer(Vec3 point, Vec3 normal) {
    // Two sets of diagonal lines cross into diamonds, which the 0.6 stretches lengthwise.
    const Vec2 flat = Flatten(point, normal) * Vec2(0.6f, 1);
    return SmoothStep(0.4f, 1, std::max(Zigzag(flat.x + flat.y), Zigzag(flat.x - flat.y)));
}

float Stipple(Vec3 point, Vec3) {
    return 0.5f + 0.7f * noise::Value(point);
}

float Brushed(Vec3 point, Vec3) {
    return 0.5f + 0.3f * noise::Value(point * Vec3(1, 1, 0.02f)) +
           0.3f * noise::Gradient(point * 0.04f);
}

float Ribs(Vec3 point, Vec3) {
    return SmoothStep(0.35f, 0.65f, Zigzag(point.z));
}

/// Grooves along z, evenly spaced around it.
float Knurl(Vec3 point, Vec3) {
    // A whole number, so that the grooves meet where the angle jumps from pi to -pi. The finish's
    // size cancels out in the angle.
    constexpr float kGrooves = 28;
    return SmoothStep(0.3f, 0.7f, Zigzag(std::atan2(point.y, point.x) * kGrooves / (2 * kPi)));
}

float Weave(Vec3 point, Vec3 normal) {
    const Vec2 flat = Flatten(point, normal);
    // Neighbouring squares alternate between the thread on top, 0.6 to 0.9, and the one beneath, 0
    // to 0.4. A negative odd sum leaves -1, which also counts as beneath.
    const bool over = static_cast<int>(std::floor(flat.x) + std::floor(flat.y)) % 2 == 0;
    return over ? 0.9f - 0.3f * Zigzag(flat.x) : 0.4f * Zigzag(flat.y);
}

/// An engraver's scrolls: leafy spirals around scattered seeds, turning against each other.
float Scrolls(Vec3 point, Vec3 normal) {
    const Vec2 flat = Flatten(point, normal);
    // Further away than a seed in the nine cells around the point can be, so the first one
    // replaces it.
    Vec2 fromSeed(9);
    float hand = 1;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 cell =
            glm::ivec2(glm::floor(flat)) + glm::ivec2(neighbour % 3, neighbour / 3) - 1;
        const Vec2 jitter(noise::White(cell.x, cell.y), noise::White(cell.x, cell.y, 1));
        const Vec2 offset = flat - Vec2(cell) - 0.15f - 0.7f * jitter;
        if (glm::length(offset) >= glm::length(fromSeed)) continue;
        fromSeed = offset;
        hand = (cell.x + cell.y) % 2 == 0 ? 1.0f : -1.0f;
    }
    // One trip around the seed changes this by a whole 1, and the leaves below by 9, so neither
    // shows a seam where the angle jumps.
    const float turn = hand * std::atan2(fromSeed.y, fromSeed.x) / (2 * kPi);
    const float radius = glm::length(fromSeed);
    const float leaves = 0.6f * radius * Zigzag(turn * 9 + radius * 4);
    return SmoothStep(0.6f, 0.95f, Zigzag(radius * 4.2f + turn) + leaves);
}

/// Boards that run along z, `size` wide.
float Planks(Vec3 point, Vec3 normal) {
    const Vec2 flat = Flatten(point, normal);
    // Rounding changes boards half-way between whole numbers, just where the zigzag below peaks
    // and draws the gap. The board's own number also shifts its grain, so that the grain does not
    // run on into the next board.
    const float board = noise::White(static_cast<int>(std::round(flat.y)));
    const float grain = noise::Fractal(Vec2(flat.x * 0.35f + board * 40, flat.y * 7), 2);
    return std::max(0.1f + 0.4f * board + 0.3f * grain, SmoothStep(0.86f, 0.97f, Zigzag(flat.y)));
}

/// Mud and dust that thin out upwards, gone `size` above y = 0.
float Splashed(Vec3 point, Vec3) {
    // The limits are reversed, giving 1 below 0.35 and 0 above 1, and the noise makes the border
    // ragged.
    return SmoothStep(1, 0.35f, point.y + 0.4f * noise::Fractal(point * 5.0f, 4)) * 0.8f +
           0.1f * noise::Fractal(point * 3.0f, 3) + 0.06f;
}

Finish::Pattern ReadPattern(const engine::DataNode& name) {
    static const std::map<std::string, Finish::Pattern> kPatterns = {
        {"mottle", Mottle},         {"wood", Wood},       {"laminate", Laminate},
        {"camouflage", Camouflage}, {"chequer", Chequer}, {"stipple", Stipple},
        {"brushed", Brushed},       {"ribs", Ribs},       {"knurl", Knurl},
        {"weave", Weave},           {"scrolls", Scrolls}, {"planks", Planks},
        {"splashed", Splashed}};
    const auto found = kPatterns.find(name.Text());
    // Fail must not return, since there is no entry to take the pattern from below.
    if (found == kPatterns.end()) name.Fail("there is no pattern " + name.Text());
    return found->second;
}

}  // namespace

Finish Finish::Read(const engine::DataNode& node) {
    node.AllowOnly({"color", "accent", "pattern", "size", "gloss", "metal", "wear", "glow"});
    Finish finish;
    const auto color = node["color"].As<engine::Color>();
    finish.color = color.Rgb();
    // Without an accent the pattern does not show in the colour, though it still varies the gloss.
    finish.accent = node.Get("accent", color).Rgb();
    if (const engine::DataNode* name = node.Find("pattern")) finish.pattern = ReadPattern(*name);
    finish.size = node.Get("size", finish.size);
    finish.gloss = node.Get("gloss", finish.gloss);
    finish.metal = node.Get("metal", finish.metal);
    finish.wear = node.Get("wear", finish.wear);
    finish.glow = node.Get("glow", finish.glow);
    return finish;
}

Vec4 Finish::At(const Spot& spot) const {
    // With a size of 10, a point 5 mm along z reaches the pattern as 0.5, the middle of a rib.
    const float share = pattern ? Clamp01(pattern(spot.position / size, spot.normal)) : 0;
    Vec3 surface = glm::mix(color, accent, share);
    if (spot.edge > 0) {
        const float rubbed = spot.edge * wear * (0.7f + 0.5f * noise::Value(spot.position * 0.17f));
        // The root pales colours below 1: 0.25 becomes 0.5 * 1.1 = 0.55 where the paint is fully
        // rubbed. The noise above takes millimetres, so the wear does not scale with the pattern.
        surface = glm::mix(surface, glm::sqrt(surface) * 1.1f, rubbed);
    }
    // Accent is duller: a gloss of 0.3 falls to 0.21 where it shows fully.
    return {surface, gloss * (1 - 0.3f * share)};
}

}  // namespace forge::gear
