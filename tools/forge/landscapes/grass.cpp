/*
 * Grows grass along the path and round the places of a landscape, as square patches in several
 * layers. GrowGrass picks the cells worth planting, and Grow fills them in parallel, choosing the
 * roots, ordering them and adding a tuft of four corners at each. A patch writes to its own mesh
 * and draws from a generator seeded with its index, so the result does not depend on the threads.
 * Within a patch the random draws run in sequence, so one more or one fewer changes all that
 * follow.
 */
#include "forge/landscapes/grass.h"

#include "forge/core/noise.h"
#include "forge/core/shapes.h"
#include "forge/core/thread_pool.h"
#include "forge/landscapes/textures.h"

namespace forge::landscapes {
namespace {

constexpr float kMeadowRadius = 220;
/// The second uv leads from a tuft's root to a corner, in this unit, for the shader to turn it.
constexpr float kWidestTuft = 4;
/// How far round a place each layer grows for the telescopic sight.
constexpr std::array<float, kGrassLayers.size()> kRoundPlaces{0, 28, 11, 4};

float DistanceToPlaces(const Landscape& landscape, Vec2 at) {
    // Also the answer when no place is nearer than this.
    float nearest = kLandRadius;
    for (const NavigationNode& node : landscape.nodes) {
        if (node.IsPlace()) nearest = std::min(nearest, glm::distance(at, OnMap(node.position)));
    }
    return nearest;
}

std::optional<Tuft> ChooseTuft(const Landscape& landscape, Vec2 at, const Cover& cover,
                               std::size_t layer, Generator& random) {
    const float inland = landscape.terrain.Inland(at);
    if (inland < -1.5f) return {};
    // Reeds grow in clumps on both sides of the shore, though not in layer 3. Other tufts need to
    // be at least 0.2 inland.
    if (inland < 1.5f && noise::Gradient(at * 0.09f) > 0.1f && layer < 3) return Tuft::Reeds;
    if (inland < 0.2f) return {};

    const float soilCover = landscape.site.region.soil.cover;
    // With a soil cover of 0.5 and a dryness of 0.75 the share is 0.25 + 0.25 = 0.5, so the chance
    // is 0.585 times the growth.
    if (!random.Chance(cover.growth *
                       Lerp(0.12f, 1.05f, soilCover * soilCover + 1 - cover.dryness))) {
        // Ground that stays bare gets a few stones or scrub, fewer where the drift is high.
        if (!random.Chance(0.12f * (1 - landscape.terrain.Drift(at)))) return {};
        return random.Chance(0.85f) ? Tuft::Pebbles : Tuft::Scrub;
    }
    // Tussocks belong to poor soil: at full cover the chance falls below zero, at a cover of 0.5
    // and a dryness of 0.75 it is 0.575.
    if (random.Chance(1.5f - 1.7f * soilCover - 0.3f * (1 - cover.dryness))) return Tuft::Tussock;
    // Layer 0 ends here, so seeds, flowers and meadow come from the higher layers.
    if (layer == 0 || (layer == 1 && random.Chance(0.6f))) return Tuft::Sward;
    if (random.Chance(0.04f + 0.18f * cover.dryness)) return Tuft::Seeds;
    // Smooth noise gathers the flowers in patches; even at their heart at most 40 percent of the
    // tufts are flowers.
    const float blossom = SmoothStep(0.1f, 0.5f, noise::Gradient(at * 0.3f + 7.0f));
    return random.Chance(0.4f * blossom * (1 - cover.dryness)) ? Tuft::Flowers : Tuft::Meadow;
}

/// Half the width, and the height.
Vec2 TuftSize(Tuft tuft, float grassHeight, std::size_t layer) {
    // Runs from 1.35 in layer 0 down to 0.9 in layer 3, so that the lower layers have wider tufts.
    const float coarseness = 1.35f - 0.15f * static_cast<float>(layer);
    switch (tuft) {
        case Tuft::Sward: return Vec2(2.2f * coarseness, 1.1f) * grassHeight;
        case Tuft::Seeds: return Vec2(1.15f, 1.45f) * grassHeight;
        case Tuft::Tussock: return Vec2(1.15f) * grassHeight * coarseness;
        case Tuft::Reeds: return {0.95f, 1.25f};
        case Tuft::Scrub: return Vec2(0.42f * coarseness);
        case Tuft::Pebbles: return Vec2(0.42f, 0.11f) * coarseness;
        default: return Vec2(1.05f * coarseness, 1) * grassHeight;
    }
}

void AddTuft(Mesh& mesh, const Landscape& landscape, const Shadows& shadows, Vec2 at,
             std::size_t layer, Generator& random) {
    const Terrain& terrain = landscape.terrain;
    const Soil& soil = landscape.site.region.soil;
    const Vec3 normal = terrain.Normal(at);
    const Cover cover = terrain.CoverAt(at, normal);
    const std::optional<Tuft> tuft = ChooseTuft(landscape, at, cover, layer, random);
    if (!tuft) return;

    // Grazing keeps it short where the animals stand, so that their legs show.
    Vec2 size = TuftSize(*tuft, soil.grassHeight, layer) * random.Range(0.75f, 1.2f);
    // At a place the grass has 0.72 of its height, 4 away from it 0.86.
    size.y *= (1 + 0.4f * noise::Gradient(at * 0.45f)) *
              Lerp(0.72f, 1.0f, DistanceToPlaces(landscape, at) / 8);
    // Sets the tuft across the line of sight, give or take 30 degrees, so that it shows its broad
    // side without all tufts lining up.
    const Vec2 across =
        Heading(BearingOf(terrain.SeenAlong(at)) + 90 + random.Range(-30.0f, 30.0f));
    const bool isStone = *tuft == Tuft::Pebbles;
    const Vec3 color =
        random.Range(0.84f, 1.08f) *
        (*tuft == Tuft::Reeds              ? Lerp(soil.lush.Rgb(), soil.dry.Rgb(), 0.3f)
         : isStone || *tuft == Tuft::Scrub ? Lerp(soil.cliff.Rgb(), soil.pale.Rgb(), 0.3f)
                                           : cover.grass);
    // The share of the picture's height in use. Low tufts take the lower part of it and not the
    // whole picture squashed.
    const float shown = isStone ? 0.25f : *tuft == Tuft::Sward ? 0.5f : 1;
    const bool isFlipped = random.Chance(0.5f);
    // Tufts sink deeper away from the path: 0.03 beside it, 0.07 at a distance of 50.
    const float sunk = isStone ? 0.01f : 0.03f + 0.0008f * terrain.DistanceToPath(at);

    const auto first = static_cast<Mesh::Index>(mesh.vertices.size());
    // The upper two corners come first, then the lower two, as the 2 by 2 grid below joins them in
    // this order.
    for (const float up : {1.0f, 0.0f}) {
        for (const float side : {0.0f, 1.0f}) {
            const Vec2 arm = across * size.x * (side * 2 - 1);
            // Each side takes its own ground height, so the tuft follows a slope. Ground below 0
            // counts as 0.
            Vec3 point = terrain.Ground(at + arm);
            point.y = std::max(point.y, 0.0f) + up * size.y - sunk;
            const Vec3 shade =
                isStone ? Vec3(1) : Lerp(Vec3(0.78f, 0.81f, 0.82f), Vec3(1.19f, 1.15f, 1.08f), up);
            const float sunlit = shadows.Sunlit(point + kUp * 0.1f, normal);
            // An arm of 1 along an axis gives 0.75 in the second uv, and arms up to 2 stay between
            // 0 and 1.
            mesh.Add({.position = point,
                      .color = Vec4(landscape.lighting.OnGround(color * shade, normal, sunlit), 1),
                      .uv = TuftUv(*tuft, {isFlipped ? 1 - side : side, up * shown}),
                      .uv2 = 0.5f + arm / kWidestTuft});
        }
    }
    mesh.AddGrid(first, 2, 2);
}

void Grow(GrassPatch& patch, const Landscape& landscape, const Shadows& shadows, Generator random) {
    const Terrain& terrain = landscape.terrain;
    const GrassLayer& layer = kGrassLayers[patch.layer];
    // A cell of 10 with 4 tufts to the square metre gets 20 rows, and so 400 candidates.
    const int rows = static_cast<int>(layer.cellSize * std::sqrt(layer.tuftsPerSquareMetre));
    std::vector<Vec2> roots;
    // Holds until one root lies near enough to the path, so it stays set where all roots are there
    // for the places alone.
    patch.isForSight = true;
    for (int cell = 0; cell < rows * rows; ++cell) {
        // One random point in each small square, which spreads the roots evenly without a visible
        // grid.
        const Vec2 share = (Vec2(cell % rows, cell / rows) + Vec2{random.Value(), random.Value()}) /
                           static_cast<float>(rows);
        const Vec2 at = OnMap(patch.centre) + (share - 0.5f) * layer.cellSize;

        // A ride passes too quickly, and too much ground, for the finest grass.
        const bool isRide = landscape.site.travel != Travel::Foot;
        const bool isNear = terrain.Remoteness(at) < layer.range * (isRide ? 0.8f : 0.95f) &&
                            !(isRide && patch.layer == 3);
        // Drawn anew for each root, so that the growth round a place frays out instead of ending
        // in a circle. Layer 0 has radius 0 and adds nothing here.
        const float round =
            kRoundPlaces[patch.layer] * (isRide ? 0.6f : 1) * random.Range(0.7f, 1.0f);
        if (isNear) patch.isForSight = false;
        if (isNear || DistanceToPlaces(landscape, at) < round) roots.push_back(at);
    }
    const Vec2 away = terrain.SeenAlong(OnMap(patch.centre));
    // The order of the roots becomes the order of the triangles in the mesh, so sorting along the
    // line of sight must come before planting.
    std::ranges::stable_sort(roots, {}, [away](Vec2 at) { return glm::dot(at, away); });
    for (const Vec2& at : roots) AddTuft(patch.mesh, landscape, shadows, at, patch.layer, random);
}

}  // namespace

std::vector<GrassPatch> GrowGrass(const Landscape& landscape, const Shadows& shadows) {
    std::vector<GrassPatch> patches;
    for (std::size_t index = 0; index < kGrassLayers.size(); ++index) {
        const GrassLayer& layer = kGrassLayers[index];
        const int reach = static_cast<int>(kMeadowRadius / layer.cellSize);
        for (int row = -reach; row <= reach; ++row) {
            for (int column = -reach; column <= reach; ++column) {
                const Vec2 at = (Vec2(column, row) + 0.5f) * layer.cellSize;
                // The test uses the cell's centre. A corner is about 0.7 cells away, so a margin
                // of one whole cell keeps cells that reach into the range with just a corner.
                if (landscape.terrain.DistanceToPath(at) < layer.range + layer.cellSize ||
                    DistanceToPlaces(landscape, at) < kRoundPlaces[index] + layer.cellSize) {
                    patches.push_back({{}, index, landscape.terrain.Ground(at)});
                }
            }
        }
    }
    ParallelFor(patches.size(), [&](std::size_t index) {
        Grow(patches[index], landscape, shadows, Generator(index));
    });
    // Comes after the growing, since a patch's index is its seed and some cells turn out to have
    // no tufts.
    std::erase_if(patches, [](const GrassPatch& patch) { return patch.mesh.indices.empty(); });
    return patches;
}

}  // namespace forge::landscapes
