/*
 * Works out how strongly a mark colours a point of an animal's coat. A Stencil limits the mark to
 * an area by body part, by the way the surface faces and by a soft stroke drawn in a flat view. A
 * Marking multiplies that by a pattern of stripes, spots or mottling, or lets it thin the stripes.
 * Both prepare their lines once in the constructor, and the queries after that only read them.
 */
#include "forge/animals/markings.h"

#include <algorithm>
#include <limits>

#include "forge/core/noise.h"

namespace forge::animals {
namespace {

constexpr float kEndless = std::numeric_limits<float>::max();

// Needs at least one point. Three points at 4 steps a span give 9 points; a single one gives two
// copies of itself, so there is still a segment to walk along.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, int stepsPerSpan) {
    const int steps = std::max(static_cast<int>(points.size() - 1) * stepsPerSpan, 1);
    std::vector<Vec3> smooth;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        smooth.push_back(points.size() > 1 ? Spline(points, share) : points[0]);
    }
    return smooth;
}

// The first number of `spots` is the cell size, the second the radius in cells. The noise bends
// the grid so that spots don't line up. With a radius of 0.4, ink is full up to 0.33 from the
// centre and gone at 0.47.
float SpotAt(Vec3 position, Vec2 spots) {
    const Vec3 point = position / spots.x;
    const noise::Cell cell = noise::Cells(point + 0.16f * noise::Value(point * 2.7f));
    const float radius = spots.y * (0.75f + 0.5f * cell.identity);
    return SmoothStep(radius + 0.07f, radius - 0.07f, cell.nearest);
}

}  // namespace

Stencil::Stencil(const Area& area, const Head& head) : area_(area), head_(head) {
    // The box stays unset here, which is fine because Cover doesn't consult the stroke when it is
    // empty.
    if (area.stroke.empty()) return;
    stroke_ = Smoothed(area.stroke, area.stroke.size() > 2 ? 4 : 1);
    low_ = Vec2(kEndless);
    high_ = Vec2(-kEndless);
    for (const Vec3& point : stroke_) {
        // A point's z is the stroke's radius there. The box reaches as far as the soft edge does,
        // so turning points away outside it loses no paint.
        low_ = glm::min(low_, Vec2(point) - point.z - area.soft);
        high_ = glm::max(high_, Vec2(point) + point.z + area.soft);
    }
}

Vec2 Stencil::Seen(const Spot& spot) const {
    const Vec3 point = area_.onHead ? head_.FromBody(spot.position) : spot.position;
    switch (area_.view) {
        case View::Top: return {point.z, point.x};
        case View::Front: return {point.x, point.y};
        default: return {point.z, point.y};
    }
}

float Stencil::Cover(const Spot& spot) const {
    // An area that names no parts covers them all. Otherwise the shares add up, so a seam between
    // two named parts stays covered, while a total of 0.25 or less gives nothing.
    float share = area_.parts.empty() ? 1 : 0;
    for (const Part part : area_.parts) share += spot.parts[part];
    float cover = SmoothStep(0.25f, 0.75f, share);
    if (cover == 0) return 0;

    // Seen from the side, paint goes right through; from elsewhere it stays on what is in sight.
    const Vec3 normal = area_.onHead ? glm::conjugate(head_.rotation) * spot.normal : spot.normal;
    // An explicit range replaces the top view's own limit instead of adding to it.
    if (area_.up) {
        cover *= SmoothStep(area_.up->x, area_.up->y, normal.y);
    } else if (area_.view == View::Top) {
        cover *= SmoothStep(-0.25f, 0.05f, normal.y);
    }
    if (area_.out) cover *= SmoothStep(area_.out->x, area_.out->y, normal.x);
    if (area_.view == View::Front) cover *= SmoothStep(0, 0.25f, normal.z);
    // The walk along the stroke costs the most, so it comes last and only where something is left
    // to cover.
    return stroke_.empty() || cover == 0 ? cover : cover * CoverByStroke(Seen(spot));
}

float Stencil::CoverByStroke(Vec2 point) const {
    if (point != glm::clamp(point, low_, high_)) return 0;
    float distance = kEndless;
    for (std::size_t i = 0; i + 1 < stroke_.size(); ++i) {
        const Vec3 flat(1, 1, 0);
        // The place along the segment is found with the radii flattened to 0, then applied to all
        // three numbers, which gives the radius at that place too.
        const Vec3 nearest =
            glm::mix(stroke_[i], stroke_[i + 1],
                     ShareAlong(Vec3(point, 0), stroke_[i] * flat, stroke_[i + 1] * flat));
        distance = std::min(distance, glm::distance(point, Vec2(nearest)) - nearest.z);
    }
    // Distance is negative inside the stroke and the rim itself gets half. With a softness of
    // 0.02, a point 0.01 inside gets 0.84.
    return SmoothStep(area_.soft, -area_.soft, distance);
}

Marking::Marking(const Mark& source, const Head& head)
    : mark(source), stencil_(source.area, head), unit_(source.area.onHead ? head.length : 1) {
    if (!mark.stripes) return;
    const std::vector<Vec3> line = Smoothed(mark.stripes->across, 6);
    float stripes = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec3 middle = (line[i] + line[i + 1]) / 2.0f;
        const Vec2 step = Vec2(line[i + 1] - line[i]);
        // The z of the line is the spacing of the stripes, so a piece 0.3 long at a spacing of 0.1
        // crosses 3. Its station sits in the middle with a count of 1.5, and the next piece starts
        // from 3.
        const float crossed = glm::length(step) / middle.z;
        stations_.push_back(
            {Vec2(middle), engine::Normalized(step) / middle.z, stripes + crossed / 2});
        stripes += crossed;
    }
}

Marking::Cover Marking::At(const Spot& spot) const {
    const float ground = stencil_.Cover(spot);
    if (ground == 0) return {};

    // Stripes end by thinning to a point, where anything else fades.
    const float opacity = mark.opacity;
    // The cover goes in as a fade of the width, and no ground is reported since there is no colour
    // between the stripes.
    if (mark.stripes && mark.between.empty()) return {0, StripeAt(spot, ground) * opacity};
    // Patterns don't combine: mottling replaces spots, and spots replace stripes.
    float pattern = 1;
    if (mark.stripes) pattern = StripeAt(spot, 1);
    if (mark.spots) pattern = SpotAt(spot.position / unit_, *mark.spots);
    if (mark.mottle) {
        pattern =
            SmoothStep(-0.15f, 0.35f, noise::Fractal(spot.position / unit_ / *mark.mottle, 3));
    }
    return {ground * opacity, ground * pattern * opacity};
}

float Marking::StripeAt(const Spot& spot, float fade) const {
    // Each station has its own idea of the count, and the nearest ones are believed.
    const Vec2 point = stencil_.Seen(spot);
    Vec3 sum(0);
    for (const Station& station : stations_) {
        const Vec2 offset = point - station.place;
        const float closeness = 0.01f / (engine::LengthSquared(offset) + 1e-3f);
        // The fourth power makes the nearest station win clearly: one at 0.1 outweighs one at 0.3
        // over 4000 times. The small term in the divisor keeps the weight finite right on a
        // station.
        const float trust = closeness * closeness * closeness * closeness;
        sum += Vec3(station.stripesSoFar + glm::dot(offset, station.stripesPerMetre),
                    glm::length(station.stripesPerMetre), 1) *
               trust;
    }
    const Stripes& stripes = *mark.stripes;
    // Measures the noise in stripe spacings, so fine and coarse stripes wobble alike.
    const Vec3 field = spot.position / (unit_ * stripes.across.front().z);
    const float count = sum.x / sum.z + stripes.wobble * noise::Fractal(field * 0.45f, 2);

    // The whole part of the count shifts the noise, so neighbouring stripes swell and break
    // independently.
    const float swell = noise::Gradient(field * 0.38f + Vec3(std::floor(count) * 7.3f));
    // A strong negative swell takes this below 0, which breaks the stripe: with `broken` at 0.5
    // and a swell of -0.9 the factor is 1 - 1.08.
    const float halfWidth = stripes.width / 2 * (1 + 2.4f * stripes.broken * swell) * fade;
    // Turns a fixed softness on the coat into a share of a stripe: 0.028 at 10 stripes to the
    // unit, and no more than 0.2 where they crowd.
    const float edge = std::min(0.0028f * sum.y / sum.z, 0.2f);
    const float within = halfWidth - std::abs(glm::fract(count) - 0.5f);
    // The second factor is needed at the tips: at a width of 0 the first alone would still leave a
    // line of half strength along the middle.
    return SmoothStep(-edge, edge, within) * SmoothStep(0, edge, halfWidth);
}

}  // namespace forge::animals
