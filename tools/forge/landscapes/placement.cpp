/*
 * Stands props on the land: first those that the recipe places by hand, then thickets and strewn
 * props that have to earn their spot. PlaceByHand tests nothing, while whatever Strewer proposes
 * passes through TryToAdd, which asks of near props that they obstruct nothing and of far ones
 * that they can be seen. Accepted props join the caller's list, and the near ones also join near_,
 * against which later candidates are tested, so earlier props win the room. Random draws are
 * seeded from the recipe's values.
 */
#include "forge/landscapes/placement.h"

#include "forge/core/noise.h"

namespace forge::landscapes {
namespace {

/// Nothing that happens in a hunt lies further from the path.
constexpr float kHuntingRange = 150;
/// Half of the props are left out this far away.
constexpr float kThinningDistance = 230;
/// A prop that would cover less of the view than this, in radians, is left out.
constexpr float kSmallestSeen = 0.007f;
constexpr float kPathClearance = 2.2f;
constexpr float kTreeHeight = 4;

// The instance keeps the address of the prop, which therefore has to outlive it.
Instance Stand(const Prop& prop, const Terrain& terrain, Vec2 at, float scale, float turn) {
    // On a slope it sinks until its downhill side touches the ground.
    Instance instance{&prop, terrain.Ground(at), scale, turn};
    const Vec3 normal = terrain.Normal(at);
    const float base = prop.kind.trunk > 0 ? prop.kind.trunk : prop.kind.radius * 0.5f;
    // Length over normal.y is the tangent of the slope: a base of 0.5 at scale 1 on a slope of 45
    // degrees sinks by 0.5. The ground counts as no lower than the wading depth, and 500 metres
    // from the path add another metre of sinking.
    instance.position.y = std::max(instance.position.y, -kWadingDepth) -
                          base * scale * glm::length(OnMap(normal)) / normal.y -
                          0.002f * terrain.DistanceToPath(at);
    return instance;
}

class Strewer {
public:
    // near_ starts as a copy of the props already placed, whatever their distance, so hand-placed
    // props must be in the list before this is built.
    Strewer(const Site& site, const Terrain& terrain, const Kit& kit,
            const std::vector<NavigationNode>& nodes, std::vector<Instance>& props)
        : site_(site), terrain_(terrain), kit_(kit), nodes_(nodes), props_(props), near_(props) {}

    void ScreenExits();
    void Strew(const Scatter& scatter, int number);

private:
    bool Suits(const Scatter& scatter, Vec2 at, Vec2 groveOffset) const;
    bool IsInTheWay(const Instance& instance) const;
    bool IsEverSeen(const Instance& instance) const;
    void TryToAdd(const Instance& instance);

    const Site& site_;
    const Terrain& terrain_;
    const Kit& kit_;
    const std::vector<NavigationNode>& nodes_;
    std::vector<Instance>& props_;
    std::vector<Instance> near_;  // Those within hunting range.
};

bool Strewer::IsInTheWay(const Instance& instance) const {
    const Vec2 at = OnMap(instance.position);
    // The height asked for is in the prop's unscaled units and the answer is scaled back: at scale
    // 2 it asks at 0.5 and doubles the result.
    const float body = instance.scale * instance.prop->RadiusAt(1 / instance.scale);
    const float girth = std::max(body, instance.Footprint());
    // Tall props keep further off: with a girth of 1 and a height of 10 the least distance is 2.2
    // + 1 + 4 = 7.2.
    if (terrain_.DistanceToPath(at) < kPathClearance + girth + instance.Height() * 0.4f)
        return true;

    for (const NavigationNode& node : nodes_) {
        for (const std::size_t next : node.connections) {
            const float gap =
                instance.DistanceTo(OnMap(node.position), OnMap(nodes_[next].position));
            // A prop without a footprint only has to keep its own girth off the line between the
            // nodes; others keep out of the whole lane.
            if (gap < (instance.Footprint() > 0 ? kLaneRadius : 0) + girth) return true;
        }
        if (!node.IsPlace()) continue;
        for (const Viewpoint& view : LegViewpoints(site_, terrain_, node.leg)) {
            if (instance.Hides(view.eye, node.position + kUp * kTargetHeight, kLaneRadius))
                return true;
        }
    }
    // Room depends on the smaller radius, so a bush of radius 1 may stand 0.8 from the middle of a
    // tree of radius 5 if the tree's footprint is no wider.
    return std::ranges::any_of(near_, [&](const Instance& other) {
        const float room =
            std::max(other.Footprint(), 0.8f * std::min(instance.Radius(), other.Radius()));
        return glm::distance(at, OnMap(other.position)) < room;
    });
}

bool Strewer::IsEverSeen(const Instance& instance) const {
    const Vec3 top = instance.position + kUp * (instance.Height() + 2);
    // The middle of the path is tried first, then its ends; the first clear view settles it.
    return std::ranges::any_of(std::array{0.5f, 0.0f, 1.0f}, [&](float share) {
        return terrain_.IsInSight(terrain_.ViewpointAt(share).eye, top);
    });
}

void Strewer::TryToAdd(const Instance& instance) {
    const bool isNear = terrain_.DistanceToPath(OnMap(instance.position)) < kHuntingRange;
    if (isNear ? IsInTheWay(instance) : !IsEverSeen(instance)) return;
    props_.push_back(instance);
    if (isNear) near_.push_back(instance);
}

void Strewer::ScreenExits() {
    constexpr int kBushes = 14;
    Generator random(site_.seed);
    // Arrivals too come out of cover where a leg has entries of its own.
    const auto isScreened = [&](const NavigationNode& node) {
        return node.band == Band::InOutState ||
               (node.band == Band::InState && !site_.legs[node.leg].entries.IsEmpty());
    };
    for (const NavigationNode& node : nodes_) {
        if (!isScreened(node)) continue;
        const Vec2 exit = OnMap(node.position);
        // The bushes gather one node radius in front of the exit, against the direction in which
        // it is seen, and not on the exit itself. Those that would block a lane or a view are
        // still dropped by TryToAdd, so fewer than kBushes may stand.
        const Vec2 front = exit - terrain_.SeenAlong(exit) * node.radius;
        for (int bush = 0; bush < kBushes; ++bush) {
            const Vec2 at = front + random.InsideCircle() * node.radius;
            const Prop& prop = kit_.Pick(site_.region.thicket, random.Value(), random);
            if (terrain_.Inland(at) > 1)
                TryToAdd(Stand(prop, terrain_, at, random.Range(0.9f, 1.6f), 0));
        }
    }
}

bool Strewer::Suits(const Scatter& scatter, Vec2 at, Vec2 groveOffset) const {
    const auto isWithin = [](float value, Vec2 range) {
        return value >= range.x && value <= range.y;
    };
    // Broad noise around 0.5 forms groves. Patches is the threshold below which a spot is kept,
    // and 1 or more turns the test off.
    const float grove =
        0.5f + 0.9f * noise::Fractal(at / (scatter.spacing * 5 + 50) + groveOffset, 3);
    if (scatter.patches < 1 && grove > scatter.patches) return false;
    // The limit wavers around 1 with the noise, which gives the area a ragged edge instead of a
    // clean outline.
    if (scatter.area && ShareOut(*scatter.area, at) > 1 + 0.25f * noise::Gradient(at * 0.06f))
        return false;
    // A normal.y of 0.8 is a slope of about 37 degrees; steeper ground stays bare.
    return glm::length(at) < kLandRadius - 20 &&
           isWithin(terrain_.DistanceToPath(at), scatter.distance) &&
           isWithin(terrain_.Inland(at), scatter.shore) && terrain_.Drift(at) < 0.5f &&
           terrain_.Normal(at).y > 0.8f;
}

void Strewer::Strew(const Scatter& scatter, int number) {
    // Each scatter has its own stream as long as a site has fewer than 100 of them; number 101 of
    // seed 3 would repeat number 1 of seed 4.
    Generator random(site_.seed * 100 + number);
    const Vec2 groveOffset = random.InsideCircle() * 100.0f;
    const float farthest = std::min(kLandRadius, scatter.distance.y + kHuntingRange);
    const Area area = scatter.area.value_or(Area(0, 0, farthest, farthest));
    // The quarter more makes up for the wavering edge in Suits. An extent of 100 at a spacing of
    // 10 gives 13 cells to either side of the middle. The spacing must not be zero.
    const glm::ivec2 reach(Vec2(area.z, area.w) * 1.25f / scatter.spacing + 1.0f);
    for (int row = -reach.y; row <= reach.y; ++row) {
        for (int column = -reach.x; column <= reach.x; ++column) {
            // Each spot has its own draws, so that a small change to a site stays a small change.
            Generator draws(random.Next());
            const Vec2 at =
                Vec2(area) + (Vec2(column, row) + draws.InsideCircle() * 0.6f) * scatter.spacing;
            if (!Suits(scatter, at, groveOffset)) continue;
            const float remoteness = terrain_.Remoteness(at);
            // At twice the thinning distance one spot in five is kept.
            if (!draws.Chance(1 / (1 + std::pow(remoteness / kThinningDistance, 2.0f)))) continue;

            // Neighbours tend to be of a kind, and far props make up in size for their fewness.
            const float kind = 0.5f + 0.55f * noise::Gradient(at * 0.025f + groveOffset) +
                               draws.Range(-0.3f, 0.3f);
            const Prop& prop = kit_.Pick(scatter.of, kind, draws);
            // The growth with distance stops at 700 metres, where it reaches 1.28.
            const float scale = draws.Range(scatter.scale.x, scatter.scale.y) *
                                (1 + std::min(remoteness, 700.0f) / 2500);
            const Instance instance = Stand(prop, terrain_, at, scale, draws.Range(0.0f, 360.0f));
            // Open areas refuse only what is taller than kTreeHeight, so low props may still grow
            // there.
            const bool isBarred =
                instance.Height() > kTreeHeight &&
                std::ranges::any_of(site_.open, [&](Area open) { return ShareOut(open, at) < 1; });
            // At 1000 metres a prop has to be taller than 7 metres to be worth placing.
            if (!isBarred && instance.Height() > kSmallestSeen * remoteness) TryToAdd(instance);
        }
    }
}

}  // namespace

std::vector<Instance> PlaceByHand(const Site& site, const Terrain& terrain, const Kit& kit) {
    std::vector<Instance> props;
    for (const PlacedProp& placed : site.props) {
        // The seed comes from the position, so a prop keeps its variant when others are added or
        // removed, but may change it when moved.
        Generator random(noise::Hash(static_cast<int>(placed.at.x * 31 + placed.at.y * 7)));
        props.push_back(
            Stand(kit.Pick(placed.prop, random), terrain, placed.at, placed.scale, placed.turn));
        // Lift counts from the sunken position that Stand gives.
        props.back().position.y += placed.lift;
    }
    return props;
}

void Strew(const Site& site, const Terrain& terrain, const Kit& kit,
           const std::vector<NavigationNode>& nodes, std::vector<Instance>& props) {
    Strewer strewer(site, terrain, kit, nodes, props);
    // Thickets go first, so that strewn props cannot take their room.
    strewer.ScreenExits();
    int number = 0;
    // Numbers run on from the region's scatters to the site's, and they are part of the seed: a
    // scatter added to the region reshuffles the site's own.
    for (const Scatter& scatter : site.region.scatter) strewer.Strew(scatter, ++number);
    for (const Scatter& scatter : site.scatter) strewer.Strew(scatter, ++number);
}

}  // namespace forge::landscapes
