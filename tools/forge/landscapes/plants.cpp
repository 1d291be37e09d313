/*
 * Grows the meshes of conifers, palms, branching trees and bushes from a kind's measures and a
 * stream of random numbers. GrowPlant chooses one method of Grower by form; that method sets out
 * foliage around the stem by the golden angle and adds the wood after it, all into one mesh. In a
 * branching tree the middles of the leaf clumps become the tips that the limbs then reach for.
 * Draws are taken in sequence, so an added or moved draw changes whatever is grown after it from
 * the same generator.
 */
#include "forge/landscapes/plants.h"

#include <span>

#include "forge/core/shapes.h"
#include "forge/landscapes/terrain.h"
#include "forge/landscapes/textures.h"

namespace forge::landscapes {
namespace {

// Successive turns by this angle never line up, so boughs, clumps and fronds spread evenly for any
// number of them.
constexpr float kGoldenAngle = 137.5f;
/// Trunks go on below the ground, so that no slope shows their end.
constexpr float kRootDepth = 0.8f;

// Good for a single plant, because mesh_ is only ever added to. The kind and the generator are
// held by reference and must outlive it.
class Grower {
public:
    Grower(const PropKind& kind, Generator& random) : kind_(kind), random_(random) {}

    Mesh Conifer();
    Mesh Branching();
    Mesh Palm();

private:
    Vec3 LeafColor() {
        // A single draw slides the tint from dim and cool to bright and warm, so the channels
        // shift together. It is drawn once for a bough, clump or frond, which keeps each of them
        // in one tone.
        return kind_.color.Rgb() *
               Lerp(Vec3(0.88f, 0.94f, 0.98f), Vec3(1.13f, 1.06f, 0.95f), random_.Value());
    }
    void AddWood(const std::vector<Vec4>& path, int segments, int sides);
    void AddBough(Vec3 root, Vec3 outward, float length, float slope);
    void AddLimbs(Vec3 from, float radius, std::span<Vec3> tips);
    void AddClump(Vec3 centre, Vec3 crownCentre, Vec3 crownRadii);

    const PropKind& kind_;
    Generator& random_;
    Mesh mesh_;
};

// Each point of the path holds the centre in xyz and the radius in w.
void Grower::AddWood(const std::vector<Vec4>& path, int segments, int sides) {
    Mesh wood = shapes::Tube(path, segments, sides);
    for (Vertex& vertex : wood.vertices) {
        vertex.color = Vec4(kind_.second.Rgb(), 0.8f);
        // Texture coordinates from 0 to 1 shrink to 0.1 to 0.9, which keeps the wood off the edges
        // of the bark's sprite.
        vertex.uv = SprigUv(kind_.bark, 0.1f + 0.8f * vertex.uv);
    }
    mesh_.Append(wood);
}

/// A kite with a raised spine: it sags in the middle, hangs at the sides and lifts at the tip.
void Grower::AddBough(Vec3 root, Vec3 outward, float length, float slope) {
    const Vec3 side = glm::cross(kUp, outward);
    const Vec3 color = LeafColor();
    const auto add = [&](float across, float along) {
        // With a slope of 0 and a length of 2 the tip rises by 0.6, the spine's middle by about
        // 0.18, and the side corners hang about 0.38 below the root.
        const float lift = slope * along * 1.25f + 0.3f * along * along - 0.3f * std::abs(across);
        return mesh_.Add(
            {.position = root + (outward * along + side * (0.42f * across) + kUp * lift) * length,
             .normal = Direction(outward + side * (0.4f * across) + kUp * 0.45f),
             .color = Vec4(color * Lerp(Vec3(1), Vec3(1.2f, 1.14f, 1), along * along),
                           0.15f + 0.85f * along),
             .uv = SprigUv(Sprig::Bough, {0.5f + 0.5f * across, along})});
    };
    // Both halves share these three vertices, so a bough costs five vertices and two quads.
    const Mesh::Index stalk = add(0, 0), spine = add(0, 0.55f), tip = add(0, 1);
    for (const float across : {-1.0f, 1.0f}) {
        const Mesh::Index edge = add(across, 0.6f);
        mesh_.AddQuad(spine, stalk, edge, tip);
    }
}

Mesh Grower::Conifer() {
    const float lowest = kind_.height * (1 - kind_.crown);
    const float radius = kind_.radius * random_.Range(0.88f, 1.12f);
    // From the top down, since upper boughs hide lower ones and are best drawn first.
    for (int bough = 0; bough < kind_.clumps; ++bough) {
        const auto place = static_cast<float>(bough);
        // Runs from near 0 at the top to near 1 at the lowest bough. The half step keeps the first
        // bough just off the very top, and the exponent sets boughs slightly closer together
        // further down.
        const float down = std::pow((place + 0.5f) / static_cast<float>(kind_.clumps), 0.9f);
        // The length grows almost evenly from 0.08 of the radius at the top to 1.08 at the bottom,
        // which makes the cone.
        const float length = radius * (std::pow(down, 0.92f) + 0.08f) * random_.Range(0.72f, 1.15f);
        const Vec2 outward = OnCircle(place * kGoldenAngle + random_.Range(-25.0f, 25.0f));
        // Top boughs rise and low ones droop. The square brings the droop on early: halfway down
        // the slope is already about -0.31.
        const float slope =
            Lerp(-0.55f, 0.4f, (1 - down) * (1 - down)) + random_.Range(-0.1f, 0.1f);
        AddBough(kUp * Lerp(kind_.height * 0.98f, lowest, down), AtHeight(outward, 0), length,
                 slope);
    }
    AddWood({{0, -kRootDepth, 0, kind_.trunk * 1.2f},
             {0, kind_.height * 0.45f, 0, kind_.trunk * 0.55f},
             {0, kind_.height, 0, 0.01f}},
            3, 5);
    return mesh_;
}

/// Forks again and again, each limb heading for the middle of the tips that it is to carry.
void Grower::AddLimbs(Vec3 from, float radius, std::span<Vec3> tips) {
    Bounds bounds;
    for (const Vec3& tip : tips) bounds.Add(tip);
    const Vec3 size = bounds.Size();
    // The tips are split along the longest side of their bounds, so that the two groups lie well
    // apart.
    const int axis = size.y > std::max(size.x, size.z) ? 1 : size.x > size.z ? 0 : 2;
    // This reorders the caller's tips in place. A stable sort leaves equal tips in their order, so
    // the same seed gives the same tree with any standard library.
    std::ranges::stable_sort(tips, {}, [axis](Vec3 tip) { return tip[axis]; });

    // Five tips split into two and three. A single tip gives an empty first group, which is
    // skipped. Groups shrink at every level and a group of one does not recurse, so the recursion
    // ends.
    const std::size_t half = tips.size() / 2;
    for (const std::span<Vec3> group : {tips.first(half), tips.subspan(half)}) {
        if (group.empty()) continue;
        const auto count = static_cast<float>(group.size());
        Vec3 aim(0);
        for (const Vec3& tip : group) aim += tip / count;
        const bool isLast = group.size() == 1;
        const float reach = glm::distance(from, aim);
        // A limb that carries several tips stops 42 percent of the way to their middle and forks
        // there; the last limb ends exactly on its tip.
        const Vec3 to =
            isLast ? aim : Lerp(from, aim, 0.42f) + random_.InsideSphere() * reach * 0.1f;
        const Vec3 elbow =
            Lerp(from, to, 0.5f) + (random_.InsideSphere() - kUp * 0.5f) * reach * 0.06f;
        // A radius of 0.3 goes to 0.192 and then to about 0.123. The limb ends at 0.85 of this and
        // the next starts at 0.82 of it, so the joint hardly shows. The floor of 0.035 below keeps
        // twigs from vanishing.
        const float thinner = radius * 0.64f;
        AddWood({Vec4(from, radius * 0.82f), Vec4(elbow, radius * 0.7f), Vec4(to, thinner * 0.85f)},
                group.size() > 3 ? 2 : 1, radius > 0.15f ? 5 : 3);
        if (!isLast) AddLimbs(to, std::max(thinner, 0.035f), group);
    }
}

/// Sprigs take the normal of the clump and the crown, so that these shade as rounded masses.
void Grower::AddClump(Vec3 centre, Vec3 crownCentre, Vec3 crownRadii) {
    const Vec2 size = kind_.clumpSize * random_.Range(0.8f, 1.2f);
    const Vec3 radii(size.x, size.y, size.x);
    const Vec3 color = LeafColor();
    for (int sprig = 0; sprig < kind_.sprigs; ++sprig) {
        const Vec3 outward = random_.OnSphere();
        // The pull against kForward turns more cards broadside to that side, while the random
        // parts keep them from lying parallel.
        const Vec3 facing = Direction(outward + random_.OnSphere() * 0.8f - kForward * 0.6f);
        const Vec3 right = Perpendicular(facing);
        // Up to three sprigs cross in the middle of the clump; more of them are spread out through
        // it.
        const Vec3 offset = kind_.sprigs > 3 ? outward * radii * 0.6f : Vec3(0);
        Mesh card = shapes::Card(centre + offset, right * radii * 0.78f,
                                 glm::cross(facing, right) * radii * 0.78f);
        for (Vertex& vertex : card.vertices) {
            const Vec3 inClump = (vertex.position - centre) / radii;
            const Vec3 inCrown = (vertex.position - crownCentre) / (crownRadii + radii * 0.5f);
            vertex.normal = Direction(Direction(inClump) * 0.8f + Direction(inCrown) + kUp * 0.25f);
            // The fourth channel is near 0 inside the crown and grows towards its rim, and is
            // lower on a clump's underside. Halfway, at a length of 0.55 and level with the
            // clump's middle, it is 0.5 * 0.72 = 0.36.
            vertex.color = Vec4(color, SmoothStep(0.1f, 1, glm::length(inCrown)) *
                                           Clamp01(0.72f + 0.3f * inClump.y));
            vertex.uv = SprigUv(kind_.sprig, {vertex.uv.x, 1 - vertex.uv.y});
        }
        mesh_.Append(card);
    }
}

Mesh Grower::Branching() {
    // The crown is a dome with a shallow underside; a bush is only the dome.
    const bool isBush = kind_.trunk == 0;
    const float underside = isBush ? 0 : 0.6f;
    // For a height of 10 and a crown of 0.64 the dome is 4 high, its centre lies at 6 and the
    // underside reaches 2.4 lower, to 3.6. The crown thus fills exactly its share of the height.
    const float domeHeight = kind_.height * kind_.crown / (1 + underside);
    const Vec3 radii(kind_.radius, domeHeight, kind_.radius);
    const Vec2 lean = random_.InsideCircle() * (isBush ? 0 : kind_.radius * 0.2f);
    const Vec3 centre = AtHeight(lean, kind_.height - domeHeight);

    std::vector<Vec3> tips;
    for (int clump = 0; clump < kind_.clumps; ++clump) {
        const auto place = static_cast<float>(clump);
        const float age = (place + 0.5f) / static_cast<float>(kind_.clumps);
        // A tree's clumps go down in equal steps from near 1 to near -0.6, which spreads them
        // evenly over a sphere. A bush stays between 0.1 and 0.95, above its base. Both stay
        // within 1, as the root below needs.
        const float up = isBush ? (1 - age) * (1 - age) * 0.85f + 0.1f : 1 - age * (1 + underside);
        const Vec2 around = OnCircle(place * kGoldenAngle + random_.Range(0.0f, 55.0f));
        const Vec3 way = AtHeight(around * std::sqrt(1 - up * up), up);
        // No clump sits nearer the centre than 0.55 of the radii, so leaves are not spent where
        // the crown hides them.
        tips.push_back(centre + way * radii * random_.Range(0.55f, 1.0f));
        AddClump(tips.back(), centre, radii);
    }
    if (isBush) return mesh_;

    const Vec3 fork = AtHeight(lean * 0.5f, kind_.height * kind_.fork);
    const Vec2 sway = random_.InsideCircle() * 0.2f;
    AddWood({{0, -kRootDepth, 0, kind_.trunk * 1.6f},
             Vec4(AtHeight(sway * 0.3f, fork.y * 0.18f), kind_.trunk * 1.05f),
             Vec4(AtHeight(sway, fork.y * 0.6f), kind_.trunk * 0.95f),
             Vec4(fork, kind_.trunk * 0.8f),
             Vec4(fork + kUp * kind_.trunk * 0.7f, kind_.trunk * 0.2f)},
            6, kind_.trunk > 0.5f ? 12 : 7);
    // Limbs start below the fork, inside the trunk, so that their open ends are hidden. The call
    // reorders tips, which are not needed afterwards.
    AddLimbs(fork - kUp * kind_.trunk * 0.6f, kind_.trunk * 0.85f, tips);
    return mesh_;
}

Mesh Grower::Palm() {
    const Vec2 lean = OnCircle(random_.Range(0.0f, 360.0f)) * kind_.height * 0.12f;
    const Vec3 top = AtHeight(lean, kind_.height);
    for (int frond = 0; frond < kind_.clumps; ++frond) {
        const auto place = static_cast<float>(frond);
        const float age = place / static_cast<float>(kind_.clumps);
        const Vec3 outward = AtHeight(OnCircle(place * kGoldenAngle), 0);
        // Young fronds stand at 80 degrees. With a trunk the oldest hang towards -35, without one
        // they stay above 35, clear of the ground.
        const Vec2 launch = OnCircle(Lerp(80.0f, kind_.trunk > 0 ? -35.0f : 35.0f, age));
        const float length = kind_.radius * random_.Range(0.85f, 1.15f);
        const Vec3 color = Lerp(LeafColor(), kind_.second.Rgb() * 1.2f, SmoothStep(0.75f, 1, age));
        Mesh blade = shapes::Grid(2, 4, [&](Vec2 uv) {
            const float across = uv.x - 0.5f;
            // The droop grows with the square of the way along, so a frond leaves the stem
            // straight and bends over towards its end.
            const float lift = launch.y * uv.y - 0.42f * uv.y * uv.y - 0.22f * std::abs(across);
            return top + (outward * (launch.x * uv.y + 0.15f * uv.y * uv.y) + kUp * lift +
                          glm::cross(kUp, outward) * across * 0.3f) *
                             length;
        });
        for (Vertex& vertex : blade.vertices) {
            vertex.normal = Direction(outward + kUp * (1.1f - age));
            vertex.color = Vec4(color, (0.45f + 0.55f * vertex.uv.y) * (1 - 0.4f * age));
            vertex.uv = SprigUv(Sprig::Frond, vertex.uv);
        }
        mesh_.Append(blade);
    }
    // Without a trunk the fronds still spring from kind_.height, so a low plant needs a small
    // height of its own.
    if (kind_.trunk > 0) {
        AddWood({{0, -kRootDepth, 0, kind_.trunk * 1.5f},
                 Vec4(AtHeight(lean * 0.6f, kind_.height * 0.4f), kind_.trunk),
                 Vec4(top, kind_.trunk * 0.9f)},
                5, 6);
    }
    return mesh_;
}

}  // namespace

Mesh GrowPlant(const PropKind& kind, Generator& random) {
    Grower grower(kind, random);
    if (kind.form == Form::Conifer) return grower.Conifer();
    // Any form other than conifer and palm grows as a branching plant, bushes among them.
    return kind.form == Form::Palm ? grower.Palm() : grower.Branching();
}

}  // namespace forge::landscapes
