/*
 * Answers questions about a site at any map point: ground height, distance inland, soil colours,
 * wear and how the path sees it. The constructor stores smoothed water courses, viewpoints and a
 * noise offset, which the const queries then read. Height builds on Inland and Relief, and Relief
 * on DistanceToPath, so the waters and the viewpoints' map positions must be in place before the
 * first height is asked for. Map points hold x and z, and the water's surface is at height 0.
 */
#include "forge/landscapes/terrain.h"

#include "forge/core/noise.h"

namespace forge::landscapes {
namespace {

constexpr float kFar = 1e4f;
constexpr float kBedSlope = 0.12f;
constexpr float kLowestLand = 0.6f;
constexpr float kHalfTrack = 0.85f;

// Gives `pieces` + 1 points with both ends included; `pieces` divides the share, so it must not be
// 0. The z is smoothed along with the place: a half width for water, a bearing for the path.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, std::size_t pieces) {
    std::vector<Vec3> smooth;
    for (std::size_t i = 0; i <= pieces; ++i) {
        smooth.push_back(Spline(points, static_cast<float>(i) / static_cast<float>(pieces)));
    }
    return smooth;
}

float Bell(float share) {
    return std::exp(-share * share);
}

/// Falls off at once and runs out slowly, so that its own brow hides nothing from its top.
float Knoll(float share) {
    return 1 / (1 + std::pow(share, 1.6f));
}

/// Wandering crests in 0..1, with a long windward slope and a short steep lee.
float DuneProfile(Vec2 point) {
    constexpr float kCrest = 0.68f;
    const float across = glm::dot(point, Vec2(0.0085f, -0.001f)) +
                         0.3f * noise::Gradient(point * 0.006f) +
                         0.07f * noise::Gradient(point * 0.018f);
    // With the noise at 0 a wave is about 117 long (1 / 0.0086); the first 0.68 of it, about 79,
    // climbs and the rest falls.
    const float phase = glm::fract(across);
    const float slope = phase < kCrest ? phase / kCrest : (1 - phase) / (1 - kCrest);
    // The hypotenuse rounds off the crest: 1.03 - 0.1 = 0.93 on top, about 0.025 in the trough.
    const float softened = 1.03f - std::hypot(1 - slope, 0.1f);
    return (0.2f + 0.8f * softened * softened) *
           (0.8f + 0.3f * noise::Gradient(point * 0.006f + 9.0f));
}

}  // namespace

// Seeds that differ by a multiple of 16 share one noise offset.
Terrain::Terrain(const Site& site)
    : site_(site), noiseOffset_(Vec2(371, 533) * static_cast<float>(site.seed % 16)) {
    for (const auto& water : site.waters) waters_.push_back(Smoothed(water, water.size() * 3));

    // The ground's height depends on the path's course, so the eyes are lifted afterwards.
    for (const Vec3& point : Smoothed(site.path, site.travel == Travel::Foot ? 4 : 12)) {
        viewpoints_.push_back({AtHeight(Vec2(point), 0), point.z});
    }
    // Lifting changes y alone and DistanceToPath reads only x and z, so eyes already lifted do not
    // disturb the heights of later ones. Over deep water an eye stays at -0.3 + 1.6 = 1.3.
    for (Viewpoint& viewpoint : viewpoints_) {
        viewpoint.eye.y = std::max(Height(OnMap(viewpoint.eye)), -kWadingDepth) + kEyeHeight;
    }
}

float Terrain::Relief(Vec2 point) const {
    const Soil& soil = site_.region.soil;
    const Vec2 field = point + noiseOffset_;
    const float fromPath = DistanceToPath(point);
    // Half the rise is left where the distance equals the divisor: a rise of 10 is down to 5 at 6
    // + 13 = 19 from the path.
    float height = site_.level + site_.rise * Knoll(fromPath / (6 + 1.3f * site_.rise));
    height += soil.roll * (noise::Gradient(field * 0.04f) + 0.25f * noise::Gradient(field * 0.15f));
    height += soil.rim * SmoothStep(140, kLandRadius, fromPath) *
              (0.6f + 0.6f * noise::Fractal(field * 0.004f, 3));
    for (const Hill& hill : site_.hills) height += hill.height * Bell(ShareOut(hill.area, point));

    float duneHeight = 0;
    for (const Hill& dunes : site_.dunes) {
        duneHeight += dunes.height * SmoothStep(1, 0.3f, ShareOut(dunes.area, point));
    }
    if (duneHeight > 0) height += duneHeight * DuneProfile(field);
    // The floor keeps land above the water, and the divisor in Height above 0 even with a bank of
    // 0.
    return std::max(height, kLowestLand);
}

float Terrain::Height(Vec2 point) const {
    const float inland = Inland(point);
    if (inland < 0) return inland * kBedSlope;

    // High ground takes longer to come down to the water than low ground.
    const float relief = Relief(point);
    // Both branches give 0 at the shoreline, so there is no step. With relief 4 and bank 4 the
    // divisor is 10, and the ground 10 inland stands at 4 * (1 - 1/e), about 2.5.
    return relief * (1 - std::exp(-inland / (site_.bank + 1.5f * relief)));
}

Vec3 Terrain::Normal(Vec2 point) const {
    constexpr float kStep = 0.4f;
    const float height = Height(point);
    return Direction(
        {height - Height(point + Vec2(kStep, 0)), kStep, height - Height(point + Vec2(0, kStep))});
}

float Terrain::Inland(Vec2 point) const {
    float inland = kFar;
    float halfWidth = 0;
    for (const auto& water : waters_) {
        for (std::size_t i = 1; i < water.size(); ++i) {
            const float share = ShareAlong(point, Vec2(water[i - 1]), Vec2(water[i]));
            const Vec3 nearest = glm::mix(water[i - 1], water[i], share);
            // Measured to the bank, not the middle, so a wide river can win over a closer brook.
            // Without water kFar remains and halfWidth stays 0, which also switches off the
            // raggedness.
            const float distance = glm::distance(point, Vec2(nearest)) - nearest.z;
            if (distance < inland) {
                inland = distance;
                halfWidth = nearest.z;
            }
        }
    }
    const float raggedness = std::min(halfWidth * 0.3f, 7.0f);
    return inland + raggedness * noise::Fractal((point + noiseOffset_) * 0.035f, 3);
}

float Terrain::Drift(Vec2 point) const {
    float drift = 0;
    for (const Hill& dunes : site_.dunes)
        drift += SmoothStep(0.97f, 0.8f, ShareOut(dunes.area, point));
    return Clamp01(drift);
}

/// How far wheels have worn the grass away, 0..1.
float Terrain::Wear(Vec2 point) const {
    if (site_.travel != Travel::Car) return 0;

    // The track runs on beyond both ends of the ride, winding as it goes.
    const float z = std::clamp(point.y, viewpoints_.front().eye.z, viewpoints_.back().eye.z);
    const float beyond = point.y - z;
    const float bend = 9 * (1 - std::cos(beyond * 0.035f));
    const float aside = DistanceToPath({point.x - bend, z});
    // Each rut is centred 0.85 from the path. In the middle the first term is 0 and the second
    // gives 0.85, so the strip between the wheels keeps a little grass.
    return std::max(SmoothStep(0.6f, 0.25f, std::abs(aside - kHalfTrack)),
                    0.85f * SmoothStep(2.8f, 1.6f, aside));
}

Cover Terrain::CoverAt(Vec2 point, Vec3 normal) const {
    const Soil& soil = site_.region.soil;
    const Vec2 field = point + noiseOffset_;
    const float inland = Inland(point);
    const float damp = SmoothStep(16, 3, inland);
    const float broad = noise::Fractal(field * 0.012f, 3);
    const float mottle = noise::Fractal(field * 0.23f, 3);

    Cover cover;
    cover.dryness = SmoothStep(-0.4f, 0.45f,
                               noise::Fractal(field * Vec2(0.07f, 0.1f), 3) + 0.5f * broad +
                                   soil.dryness + site_.dryness - damp * (0.3f + soil.dryness));
    cover.grass = Lerp(soil.lush.Rgb(), soil.dry.Rgb(), cover.dryness);
    cover.grass = Lerp(cover.grass, soil.dark.Rgb(), SmoothStep(0, 0.5f, mottle) * 0.7f);

    // Grass gives way to earth in patches, on steep ground, at the water's edge and in the ruts.
    const float steep = SmoothStep(0.9f, 0.76f, normal.y + 0.05f * mottle);
    const float beach = SmoothStep(2.4f, 0.7f, inland + 1.5f * mottle);
    const float wear = Wear(point);
    const float patches = noise::Fractal(field * Vec2(0.085f, 0.12f) + 31.0f, 4) + 0.4f * broad;
    const float drift = Drift(point);
    // A soil cover of 0.5 adds 0 here and leaves the patches to decide; 0 and 1 add -0.65 and
    // 0.65. Full drift takes away 1.
    cover.growth =
        SmoothStep(-0.25f, 0.25f, soil.cover * 1.3f - 0.65f + patches + 0.6f * damp - drift);
    cover.growth *= (1 - steep) * (1 - beach) * (1 - wear);

    Vec3 earth =
        Lerp(soil.bare.Rgb(), soil.pale.Rgb(), Lerp(0.4f + broad + 0.4f * mottle, 0.75f, drift));
    // Later layers hide earlier ones: cliff, then ruts, then the shore on top.
    earth = Lerp(earth, soil.cliff.Rgb(), steep * (1 - drift));
    earth = Lerp(earth, soil.pale.Rgb() * 1.04f, SmoothStep(0.8f, 1, wear) * (0.8f + mottle));
    earth = Lerp(earth, soil.shore.Rgb() * (0.7f + 0.3f * SmoothStep(0, 0.8f, inland)), beach);
    cover.ground = Lerp(earth, cover.grass, cover.growth * Lerp(0.1f, 1.1f, soil.cover + damp));
    return cover;
}

bool Terrain::IsInSight(Vec3 eye, Vec3 target) const {
    constexpr int kSteps = 40;
    // The ends are left out, so a target resting on the ground does not hide itself. Samples lie 5
    // apart over a distance of 200.
    for (int step = 1; step < kSteps; ++step) {
        const Vec3 point = glm::mix(eye, target, static_cast<float>(step) / kSteps);
        if (Height(OnMap(point)) > point.y) return false;
    }
    return true;
}

const Viewpoint& Terrain::ViewpointAt(float share) const {
    return viewpoints_[std::lround(Clamp01(share) * static_cast<float>(viewpoints_.size() - 1))];
}

float Terrain::DistanceToPath(Vec2 point) const {
    float squared = kFar * kFar;
    for (std::size_t i = 1; i < viewpoints_.size(); ++i) {
        const Vec2 from = OnMap(viewpoints_[i - 1].eye);
        const Vec2 to = OnMap(viewpoints_[i].eye);
        const Vec2 nearest = glm::mix(from, to, ShareAlong(point, from, to));
        squared = std::min(squared, engine::LengthSquared(point - nearest));
    }
    return std::sqrt(squared);
}

float Terrain::Remoteness(Vec2 point) const {
    float outside = 180;
    for (const Viewpoint& viewpoint : viewpoints_) {
        const float turn =
            engine::AngleBetween(viewpoint.bearing, BearingOf(point - OnMap(viewpoint.eye)));
        // Degrees by which the point lies outside the view. With both look limits at 60, a turn of
        // 130 gives 130 - 60 - 46 = 24, past the 20 at which the distance counts fourfold. The
        // least value wins, so one viewpoint that can see the point is enough.
        outside =
            std::min(outside, std::max(-turn - site_.look.x, turn - site_.look.y) - kHalfView);
    }
    return DistanceToPath(point) * (1 + 3 * SmoothStep(0, 20, outside));
}

Vec2 Terrain::SeenAlong(Vec2 point) const {
    // Viewpoints count for more the nearer they are and the more squarely they face the point.
    Vec2 sum(0);
    for (const Viewpoint& viewpoint : viewpoints_) {
        const Vec2 sight = point - OnMap(viewpoint.eye);
        const Vec2 direction = engine::Normalized(sight);
        // The 1.05 keeps the base of the power above 0 even for a point straight behind; the 5
        // below keeps the divisor above 0 at the eye itself.
        const float facing = glm::dot(direction, Heading(viewpoint.bearing)) + 1.05f;
        sum += direction * std::pow(facing, 4.0f) / (glm::length(sight) + 5);
    }
    return OnMap(Direction(AtHeight(sum, 0)));
}

}  // namespace forge::landscapes
