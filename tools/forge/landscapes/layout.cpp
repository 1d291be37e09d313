/*
 * Derives the graph of places, exits, entries and camera nodes that animals move along, one leg of
 * the route at a time. For each leg a LegPlanner fills the clearings with places, ranks them into
 * bands, joins them by lanes and then ties the other nodes to them. All legs append to one shared
 * vector and refer to nodes by index in it, but connections stay within a leg. A recipe that
 * cannot be satisfied fails at the data node responsible.
 */
#include "forge/landscapes/layout.h"

#include <limits>

#include <fmt/format.h>

namespace forge::landscapes {
namespace {

constexpr float kPlaceSpacing = 7.5f;
/// A runner keeps its offset from the middle of its first node, and leaves only within 0.6 of this.
constexpr float kExitRadius = 2 * kLaneRadius;
// The upward part of the ground's normal: 0.88 allows slopes of up to about 28 degrees.
constexpr float kSteepestNormal = 0.88f;
constexpr float kCameraNodeAhead = 10;
/// Two places get a lane of their own when the way round is this much longer.
constexpr float kLongestDetour = 1.35f;
// Also the fewest places a leg may have, so that no band stays empty.
constexpr int kBandCount = 5;

// Plans a single leg. Node indices are stored rather than references, since adding to nodes_ can
// move its elements.
class LegPlanner {
public:
    LegPlanner(const Site& site, const Terrain& terrain, const std::vector<Instance>& props,
               int leg, std::vector<NavigationNode>& nodes)
        : site_(site),
          terrain_(terrain),
          props_(props),
          leg_(leg),
          viewpoints_(LegViewpoints(site, terrain, leg)),
          nodes_(nodes) {}

    void Plan();

private:
    bool IsWalkable(Vec2 from, Vec2 to) const;
    bool IsInSight(Vec2 point) const;
    float Distance(std::size_t a, std::size_t b) const {
        return glm::distance(OnMap(nodes_[a].position), OnMap(nodes_[b].position));
    }

    std::size_t Add(std::string name, Vec2 at, Band band);
    void FillClearing(const std::string& name, const DataNode& clearing);
    void AssignBands();
    void JoinPlaces();
    /// Leads a node to the nearest `count` of `targets` that it can walk to; false if there is
    /// none.
    bool Lead(std::size_t node, std::vector<std::size_t> targets, std::size_t count);
    // Like Lead, for up to two places, but also leads those places back to the node.
    bool Attach(std::size_t node);
    void AddExit(const DataNode& exit, int number);
    void AddEntry(const DataNode& entry, int number);
    void AddCameraNodes();

    const Site& site_;
    const Terrain& terrain_;
    const std::vector<Instance>& props_;
    int leg_;
    std::vector<Viewpoint> viewpoints_;
    std::vector<NavigationNode>& nodes_;
    std::vector<std::size_t> places_;
    std::vector<std::size_t> middles_;  // The place nearest to the middle of each clearing.
};

// Tests a lane with its full width: clear of water, not too steep and not blocked by a prop. It
// also serves for a single spot, with `from` equal to `to`.
bool LegPlanner::IsWalkable(Vec2 from, Vec2 to) const {
    // Samples lie at most 2 apart: a lane of 7.5 gets 4 steps of about 1.9. The added 1 also
    // avoids dividing by zero for a single spot.
    const int steps = static_cast<int>(glm::distance(from, to) / 2) + 1;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        if (terrain_.Inland(point) < kLaneRadius + 1) return false;
        if (terrain_.Normal(point).y < kSteepestNormal) return false;
    }
    // Bushes have a footprint of 0 and may be walked through.
    return std::ranges::none_of(props_, [&](const Instance& prop) {
        return prop.Footprint() > 0 && prop.DistanceTo(from, to) < prop.Footprint() + kLaneRadius;
    });
}

// Holds only if the spot shows from all of the leg's viewpoints, so that an animal there does not
// vanish as the viewer moves on.
bool LegPlanner::IsInSight(Vec2 point) const {
    return std::ranges::all_of(viewpoints_, [&](const Viewpoint& view) {
        const Vec2 sight = point - OnMap(view.eye);
        const float turn = engine::AngleBetween(view.bearing, BearingOf(sight));
        // The angle that half a lane's width takes up. At 40 times the lane's radius it is about
        // 1.4 degrees, so a spot 30 degrees to the side needs the view to reach 31.4.
        const float margin = glm::degrees(kLaneRadius / glm::length(sight));
        if (turn - margin < -site_.look.x || turn + margin > site_.look.y) return false;

        // The far rim is the first to drop behind a rise.
        const Vec3 target = terrain_.Ground(point) + kUp * kTargetHeight;
        const Vec3 farRim = terrain_.Ground(point + glm::normalize(sight) * kLaneRadius);
        return terrain_.IsInSight(view.eye, target) &&
               terrain_.IsInSight(view.eye, farRim + kUp * kTargetHeight) &&
               std::ranges::none_of(props_, [&](const Instance& prop) {
                   return prop.Hides(view.eye, target, kLaneRadius);
               });
    });
}

// The returned index stays valid as nodes_ grows, provided that only nodes behind it are removed.
std::size_t LegPlanner::Add(std::string name, Vec2 at, Band band) {
    nodes_.push_back(
        {.name = std::move(name), .position = terrain_.Ground(at), .band = band, .leg = leg_});
    return nodes_.size() - 1;
}

// Rejected spots use up no number, so names run on without gaps.
void LegPlanner::FillClearing(const std::string& name, const DataNode& clearing) {
    // A honeycomb, numbered from the middle outwards.
    const auto circle = clearing.As<Vec3>();
    const int reach = static_cast<int>(circle.z / kPlaceSpacing) + 1;
    std::vector<Vec2> offsets;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            // Two axes 60 degrees apart put each spot 7.5 from its neighbours. A clearing of
            // radius 10 keeps the middle and the six around it; the next ring, at about 13, falls
            // outside.
            const Vec2 offset = (OnCircle(0) * static_cast<float>(column) +
                                 OnCircle(60) * static_cast<float>(row)) *
                                kPlaceSpacing;
            if (glm::length(offset) <= circle.z) offsets.push_back(offset);
        }
    }
    std::ranges::stable_sort(offsets, {},
                             [](Vec2 offset) { return std::round(glm::length(offset)); });

    int count = 0;
    for (const Vec2& offset : offsets) {
        const Vec2 at = Vec2(circle) + offset;
        if (!IsWalkable(at, at) || !IsInSight(at)) continue;
        // The band is only a placeholder until AssignBands has seen the places of all clearings.
        places_.push_back(Add(fmt::format("{}{}", name, ++count), at, Band::NearState));
        // The spots come from the middle outwards, so the first to pass stands for the clearing's
        // middle, even if the exact middle is blocked.
        if (count == 1) middles_.push_back(places_.back());
    }
    if (count == 0)
        clearing.Fail("no part of this clearing is dry, level and in sight of the path");
}

// Ranks by distance from the leg's middle viewpoint, not by fixed ranges, so bands fill evenly
// whatever the site's size. This reorders places_; middles_ holds node indices and is not
// affected.
void LegPlanner::AssignBands() {
    const Vec3 eye = viewpoints_[viewpoints_.size() / 2].eye;
    std::ranges::stable_sort(
        places_, {}, [&](std::size_t place) { return glm::distance(eye, nodes_[place].position); });
    for (std::size_t rank = 0; rank < places_.size(); ++rank) {
        // Seven places get the bands 1, 1, 2, 3, 3, 4, 5. With five or more places each band gets
        // at least one.
        nodes_[places_[rank]].band = static_cast<Band>(1 + rank * kBandCount / places_.size());
    }
}

// Builds a sparse network by trying the pairs from the shortest up and adding a lane only where
// the way over existing lanes is too long. `way` holds the shortest known walk between each two
// places, infinite while there is none.
void LegPlanner::JoinPlaces() {
    constexpr float kNoWay = std::numeric_limits<float>::infinity();
    const std::size_t count = places_.size();
    std::vector<std::vector<float>> way(count, std::vector<float>(count, kNoWay));
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t a = 0; a < count; ++a) {
        way[a][a] = 0;
        for (std::size_t b = 0; b < a; ++b) pairs.emplace_back(a, b);
    }
    const auto length = [&](auto pair) {
        return Distance(places_[pair.first], places_[pair.second]);
    };
    std::ranges::stable_sort(pairs, {}, length);

    for (const auto& pair : pairs) {
        const auto [a, b] = pair;
        NavigationNode& from = nodes_[places_[a]];
        NavigationNode& to = nodes_[places_[b]];
        const float direct = length(pair);
        // Two places 13 apart with a common neighbour 7.5 from each are 15 apart on foot, under 13
        // * 1.35 = 17.55, so they get no lane. Three places 7.5 from each other all get one, since
        // 15 exceeds 10.1.
        if (way[a][b] <= direct * kLongestDetour) continue;
        if (!IsWalkable(OnMap(from.position), OnMap(to.position))) continue;
        from.connections.push_back(places_[b]);
        to.connections.push_back(places_[a]);
        // A new lane can shorten a walk only by being crossed once, in one direction or the other.
        // Updating in place is therefore fine: crossing it again only adds length.
        for (auto& row : way) {
            for (std::size_t end = 0; end < count; ++end) {
                row[end] = std::min(
                    {row[end], row[a] + direct + way[b][end], row[b] + direct + way[a][end]});
            }
        }
    }
    // Lanes run both ways, so if the first place reaches all the others, they all reach each
    // other.
    if (std::ranges::find(way[0], kNoWay) != way[0].end()) {
        site_.legs[leg_].clearings.Fail(
            "animals cannot walk from each of these clearings to the others");
    }
}

// The links run one way, from the node to its targets. The node should have no connections yet, as
// existing ones count towards `count`. On failure the node stays in nodes_, for the caller to deal
// with.
bool LegPlanner::Lead(std::size_t node, std::vector<std::size_t> targets, std::size_t count) {
    std::ranges::stable_sort(targets, {},
                             [&](std::size_t target) { return Distance(node, target); });
    std::vector<std::size_t>& connections = nodes_[node].connections;
    for (const std::size_t target : targets) {
        if (connections.size() == count) break;
        if (IsWalkable(OnMap(nodes_[node].position), OnMap(nodes_[target].position))) {
            connections.push_back(target);
        }
    }
    if (connections.empty()) return false;
    // Faces the nearest place it can walk to, since targets were tried in order of distance.
    nodes_[node].bearing =
        BearingOf(OnMap(nodes_[connections[0]].position - nodes_[node].position));
    return true;
}

// If no place can be reached nothing has been linked, so the node may still be removed.
bool LegPlanner::Attach(std::size_t node) {
    if (!Lead(node, places_, 2)) return false;
    for (const std::size_t place : nodes_[node].connections)
        nodes_[place].connections.push_back(node);
    return true;
}

void LegPlanner::AddExit(const DataNode& exit, int number) {
    const auto at = exit.As<Vec2>();
    const std::size_t node =
        Add(fmt::format("Exit{}{}", char('A' + leg_), number), at, Band::InOutState);
    nodes_[node].radius = kExitRadius;
    if (!Attach(node)) exit.Fail("no dry, level and open way leads from a clearing to this exit");
    // On foot, a leg without entries of its own lets animals arrive where they leave, so each exit
    // also gets an entry at the same spot.
    if (site_.travel == Travel::Foot && site_.legs[leg_].entries.IsEmpty()) AddEntry(exit, number);
}

// Arrivals head for the middle of a clearing if they can walk to one, or else for any place.
// Nothing links back to an entry, so no animal is led out through it.
void LegPlanner::AddEntry(const DataNode& entry, int number) {
    const std::size_t node = Add(fmt::format("Entry{}", number), entry.As<Vec2>(), Band::InState);
    if (!Lead(node, middles_, 1) && !Lead(node, places_, 1))
        entry.Fail(
            fmt::format("no dry, level and open way leads from entry {} to a clearing", number));
}

// Puts a node 10 ahead of each viewpoint, along its bearing, for animals that come up to the path.
// One that can be reached is enough.
void LegPlanner::AddCameraNodes() {
    int count = 0;
    for (const Viewpoint& view : viewpoints_) {
        const Vec2 eye = OnMap(view.eye);
        const Vec2 at = eye + Heading(view.bearing) * kCameraNodeAhead;
        const std::size_t node = Add(fmt::format("Camera{}", count + 1), at, Band::SmoothState);
        nodes_[node].isAtCamera = true;
        if (Attach(node)) {
            ++count;
        } else {
            // The failed node is still the last one and no place refers to it, so removing it
            // leaves all indices intact. Its number goes to the next one.
            nodes_.pop_back();
        }
    }
    if (count == 0)
        site_.legs[leg_].clearings.Fail("no charging animal could reach the path from here");
}

// The order matters: bands and lanes need the places of all clearings, and exits, entries and
// camera nodes need finished places to lead to.
void LegPlanner::Plan() {
    const Leg& leg = site_.legs[leg_];
    for (const auto& [name, clearing] : leg.clearings.Entries()) FillClearing(name, clearing);
    if (places_.size() < kBandCount) {
        leg.clearings.Fail(
            fmt::format("only {} places here are dry, level and in sight; {} are needed",
                        places_.size(), kBandCount));
    }
    AssignBands();
    JoinPlaces();

    if (leg.exits.Items().size() < 2) leg.exits.Fail("a leg needs two exits or more");
    int number = 0;
    for (const DataNode& exit : leg.exits.Items()) AddExit(exit, ++number);

    // On a ride, arrivals wait in plain sight until the vehicle startles them.
    if (site_.travel == Travel::Foot) {
        // Having no entries at all is fine, because the exits, two at least, have then supplied
        // them.
        if (!leg.entries.IsEmpty() && leg.entries.Items().size() < 2)
            leg.entries.Fail("a leg needs two entries or more");
        number = 0;
        for (const DataNode& entry : leg.entries.Items()) AddEntry(entry, ++number);
        return AddCameraNodes();
    }
    // Each arrival stands on the middle of a clearing. That place is left out of its targets, as
    // it would be the nearest, at no distance and with no direction to face. JoinPlaces has
    // already given it a lane to some other place.
    for (const std::size_t middle : middles_) {
        const NavigationNode place = nodes_[middle];
        std::vector<std::size_t> others = places_;
        std::erase(others, middle);
        Lead(Add(place.name + "Entry", OnMap(place.position), Band::InState), others, 2);
    }
}

}  // namespace

// Legs are planned in order, so the nodes of one leg lie together, before those of the next.
std::vector<NavigationNode> DeriveNodes(const Site& site, const Terrain& terrain,
                                        const std::vector<Instance>& props) {
    std::vector<NavigationNode> nodes;
    for (int leg = 0; leg < std::ssize(site.legs); ++leg) {
        LegPlanner(site, terrain, props, leg, nodes).Plan();
    }
    return nodes;
}

// As a share of the whole path: three legs start at 0, 1/3 and 2/3. A `leg` equal to their number
// gives 1, the end of the last one.
float LegStart(const Site& site, int leg) {
    return static_cast<float>(leg) / static_cast<float>(site.legs.size());
}

std::vector<Viewpoint> LegViewpoints(const Site& site, const Terrain& terrain, int leg) {
    // By the end of a ride's leg its animals have fled, so only the approach counts.
    const float start = LegStart(site, leg);
    // With two legs, the second is seen from 0.5, 0.75 and 1 on foot, but from 0.5, 0.625 and 0.75
    // on a ride.
    const float span = (LegStart(site, leg + 1) - start) * (site.travel == Travel::Foot ? 1 : 0.5f);
    return {terrain.ViewpointAt(start), terrain.ViewpointAt(start + span / 2),
            terrain.ViewpointAt(start + span)};
}

}  // namespace forge::landscapes
