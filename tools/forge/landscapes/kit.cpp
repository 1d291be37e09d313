/*
 * Builds each variant of a region's props, measures it, lights the plants and lays out one picture
 * of flat cards for them. The constructor does this in a fixed order: it lists the variants,
 * shapes, measures and lights them in parallel, then packs the cards, which needs the measured
 * extents. From then on the kit only answers: Pick hands out references into props_, while
 * PaintCards and Card read the same packed rectangles, so picture and texture coordinates agree.
 */
#include "forge/landscapes/kit.h"

#include "forge/core/thread_pool.h"
#include "forge/landscapes/light.h"
#include "forge/landscapes/plants.h"
#include "forge/landscapes/rocks.h"
#include "forge/landscapes/terrain.h"
#include "forge/landscapes/textures.h"

namespace forge::landscapes {
namespace {

constexpr int kCardsWidth = 2048;
constexpr float kCardSide = 384;
// A strip between neighbours, so that a sample taken just past one card's edge does not pick up
// the next card.
constexpr float kCardGap = 16;
constexpr float kMostPixelsPerMetre = 48;

// Takes two passes, because the slices divide the full height, which is known only after the
// first.
void Measure(Prop& prop) {
    for (const Vertex& vertex : prop.mesh.vertices) {
        const Vec2 reach(glm::length(OnMap(vertex.position)), vertex.position.y);
        prop.extent = glm::max(prop.extent, reach);
    }
    const auto slices = static_cast<float>(prop.radii.size());
    for (const Vertex& vertex : prop.mesh.vertices) {
        // With a height of 4, a vertex at 1.2 falls into slice 2 of 8 (1.2 / 4 * 8 = 2.4). The
        // clamp keeps the very top in slice 7 and anything below the foot in slice 0.
        const float slice =
            std::clamp(vertex.position.y / prop.extent.y * slices, 0.0f, slices - 1);
        float& radius = prop.radii[static_cast<std::size_t>(slice)];
        radius = std::max(radius, glm::length(OnMap(vertex.position)));
    }
    // A slice between two rings of vertices may have caught none of them, yet the trunk still
    // passes through it.
    for (float& radius : prop.radii) radius = std::max(radius, prop.kind.trunk);
}

// Depends on the name and variant alone, so adding another kind to a region leaves the shapes of
// the rest as they were.
std::uint64_t SeedOf(const std::string& name, int variant) {
    std::uint64_t seed = variant;
    for (const char letter : name) seed = engine::Scramble(seed + letter);
    return seed;
}

}  // namespace

float Prop::RadiusAt(float y) const {
    if (y >= extent.y) return 0;
    // The factor of 7.99 keeps the index at 7 or less, and heights below the foot read the lowest
    // slice.
    return radii[static_cast<std::size_t>(Clamp01(y / extent.y) * (radii.size() - 0.01))];
}

// Props and seeds are listed first, on one thread, because growing props_ can move its elements.
// The parallel part then writes only to the prop at its own index.
Kit::Kit(const Region& region) : sprigs_(PaintSprigs()) {
    std::vector<std::uint64_t> seeds;
    for (const auto& [name, kind] : region.props) {
        for (int variant = 0; variant < kind.variants; ++variant) {
            Prop& prop = props_.emplace_back();
            prop.name = name;
            prop.kind = kind;
            seeds.push_back(SeedOf(name, variant));
        }
    }
    ParallelFor(props_.size(), [&](std::size_t index) {
        Prop& prop = props_[index];
        Generator random(seeds[index]);
        prop.mesh =
            prop.kind.IsRock() ? CarveRock(prop.kind, random) : GrowPlant(prop.kind, random);
        // Must come before LightPlant, which frames its shadow map by the extent.
        Measure(prop);
        if (!prop.kind.IsRock()) LightPlant(prop, region.light);
    });
    PackCards();
}

// Bakes light and self-shadowing into the vertex colours. The map is centred at half height, and
// its slack grows with the plant's radius.
void Kit::LightPlant(Prop& prop, const Daylight& daylight) const {
    const Lighting lighting(daylight, false);
    ShadowMap shadows(lighting.ToSun(), kUp * prop.extent.y / 2.0f, glm::length(prop.extent), 256);
    shadows.Cast(prop.mesh, Mat4(1), &sprigs_);
    const float slack = prop.extent.x * 0.24f;
    for (Vertex& vertex : prop.mesh.vertices) {
        const float sunlit = shadows.Sunlit(vertex.position, slack, slack * 0.4f);
        // The old alpha feeds the leaf lighting and is then overwritten with 1, so a plant can be
        // lit only once.
        vertex.color =
            Vec4(lighting.OnLeaves(Vec3(vertex.color), vertex.normal, sunlit, vertex.color.a), 1);
    }
}

void Kit::PackCards() {
    std::vector<Prop*> plants;
    for (Prop& prop : props_) {
        if (prop.kind.IsRock()) continue;
        const Vec2 metres = prop.extent * Vec2(2, 1);
        // The longer side gets 384 pixels, but no more than 48 per metre. A plant 6 wide and 16
        // high gets 24 per metre, a card of 144 by 384; one 2 wide and 1 high hits the limit and
        // gets 96 by 48.
        const float density =
            std::min(kCardSide / std::max(metres.x, metres.y), kMostPixelsPerMetre);
        prop.card = {0, 0, std::ceil(metres.x * density), std::ceil(metres.y * density)};
        plants.push_back(&prop);
    }

    // Shelves, tallest first.
    std::ranges::stable_sort(plants, {}, [](const Prop* prop) { return -prop->card.height; });
    // Starting at the right edge makes the first card open the first shelf.
    Vec2 corner(kCardsWidth, 0);
    float bottom = 0;
    for (Prop* prop : plants) {
        if (corner.x + prop->card.width + kCardGap > kCardsWidth) {
            corner = Vec2(0, bottom) + kCardGap;
            // The first card on a shelf is its tallest, so its height alone decides where the next
            // shelf may start.
            bottom = corner.y + prop->card.height;
        }
        prop->card.x = corner.x;
        prop->card.y = corner.y;
        corner.x += prop->card.width + kCardGap;
    }
    // Rounds to a multiple of 64 with at least 64 clear rows below: a bottom of 400 gives 512.
    cardsSize_ = {kCardsWidth, (static_cast<int>(bottom) / 64 + 2) * 64};
}

const Prop& Kit::Variant(const std::string& name, const DataNode& place, Generator& random) const {
    // The constructor adds the variants of a name one after another, so they can be indexed from
    // the first.
    const auto first = std::ranges::find(props_, name, &Prop::name);
    if (first == props_.end()) place.Fail("the region has no prop called " + name);
    return first[random.Range(0, first->kind.variants)];
}

const Prop& Kit::Pick(const DataNode& name, Generator& random) const {
    return Variant(name.Text(), name, random);
}

// The share settles the kind and `random` only the variant, so a caller can steer the mixture
// itself.
const Prop& Kit::Pick(const DataNode& weights, float share, Generator& random) const {
    const auto& entries = weights.Entries();
    if (entries.empty()) weights.Fail("expected the weights of one or more props");
    float total = 0;
    for (const auto& entry : entries) total += entry.value.As<float>();
    float left = share * total;
    // With weights 3 and 1, a share of 0.5 leaves 2 - 3 < 0 and stays on the first; 0.8 leaves 3.2
    // - 3 > 0 and moves on. The last entry is never passed, even if rounding leaves a remainder.
    auto drawn = entries.begin();
    while (drawn + 1 != entries.end() && (left -= drawn->value.As<float>()) > 0) ++drawn;
    return Variant(drawn->key, drawn->value, random);
}

Image Kit::PaintCards() const {
    constexpr int kSamples = 3;
    Image cards(cardsSize_.x, cardsSize_.y);
    for (const Prop& prop : props_) {
        if (prop.kind.IsRock()) continue;
        const glm::ivec2 size(prop.card.Size());
        Image picture(size.x * kSamples, size.y * kSamples);
        // The negative height turns y downwards: the prop's top lands on row 0 and its foot on the
        // last row.
        const Vec2 density = picture.Size() / (prop.extent * Vec2(2, -1));
        const Mat4 toPixels =
            Scaling(Vec3(density, 1)) * Translation({prop.extent.x, -prop.extent.y, 0});
        Raster(picture.Width(), picture.Height()).Draw(prop.mesh, toPixels, &sprigs_, &picture);
        cards.Paste(picture.Resized(size.x, size.y), static_cast<int>(prop.card.x),
                    static_cast<int>(prop.card.y));
    }
    return cards.Bleed();
}

Mesh Kit::Card(const Prop& prop) const {
    // A spire needs only a triangle, which saves both corners and clear pixels.
    const std::vector<Vec2> outline = prop.kind.form == Form::Conifer
                                          ? std::vector<Vec2>{{0, 0}, {0.5f, 1.02f}, {1, 0}}
                                          : std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Mesh card;
    for (const Vec2& corner : outline) {
        // Picture rows run down while the outline runs up. A conifer's tip at 1.02 reaches at most
        // about 8 pixels above its card, which stays within the gap.
        const Vec2 pixel = prop.card.Min() + Vec2(corner.x, 1 - corner.y) * prop.card.Size();
        card.Add({.position = Vec3(Vec2(corner.x * 2 - 1, corner.y) * prop.extent, 0),
                  .color = Vec4(Vec3(0.5f), 1),
                  .uv = pixel / Vec2(cardsSize_)});
    }
    card.AddTriangle(0, 1, 2);
    if (outline.size() == 4) card.AddTriangle(0, 2, 3);
    return card;
}

}  // namespace forge::landscapes
