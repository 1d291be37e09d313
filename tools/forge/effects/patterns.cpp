/*
 * Paints particle textures and colour ramps from a recipe. For each variant in the grid, `Paint`
 * makes a `Painter`, asks it for a brush and samples that brush over one cell: the shade picks a
 * colour along the spline and the cover becomes alpha. Random numbers are drawn while a brush is
 * made, never while it is sampled, so every point of a cell sees the same shape. Brushes may point
 * back to their `Painter`, which must therefore outlive them.
 */
#include "forge/effects/patterns.h"

#include "forge/core/noise.h"

namespace forge::effects {
namespace {

/// What a form makes of a point in the square from -1 to 1, with y up. Both run 0..1.
struct Ink {
    float cover = 0;
    float shade = 0;
};
using Brush = std::function<Ink(Vec2)>;

/// A drop that may be drawn out into a streak.
struct Drop {
    Vec2 head{0};
    Vec2 tail{0};
    float radius = 0;
};

/// Above 1 inside the drops, and falling smoothly outside, so that neighbours run together.
float Wetness(const std::vector<Drop>& drops, Vec2 point) {
    float sum = 0;
    for (const Drop& drop : drops) {
        const float along = ShareAlong(point, drop.head, drop.tail);
        // `along` is 0 at the head and 1 at the tail, where the streak has thinned to 35% of its
        // radius.
        const float radius = drop.radius * Lerp(1.0f, 0.35f, along);
        const Vec2 offset = point - Lerp(drop.head, drop.tail, along);
        // This is 1 at the drop's edge. At twice the radius it is 1/4, which squared adds only
        // 1/16, so distant drops hardly count, while two near ones can reach 1 together. The small
        // term avoids dividing by zero on the axis.
        const float nearness = radius * radius / (glm::dot(offset, offset) + 1e-6f);
        sum += nearness * nearness;
    }
    return sum;
}

/// Makes the brushes of one variant.
class Painter {
public:
    // The seed is the variant's number alone, so a variant's random choices do not depend on the
    // ones painted before it.
    Painter(const Pattern& pattern, int variant)
        : pattern_(pattern), random_(variant + 1), noiseOffset_(random_.InsideCircle() * 90.0f) {}

    Brush Make() {
        switch (pattern_.form) {
            case Pattern::Form::Cloud: return Cloud();
            case Pattern::Form::Blaze: return Blaze();
            case Pattern::Form::Star: return Star();
            case Pattern::Form::Flame: return Flame();
            case Pattern::Form::Spray: return Spray();
            case Pattern::Form::Chip: return Chip();
            case Pattern::Form::Ring: return Ring();
            case Pattern::Form::Stain: return Stain();
            case Pattern::Form::Edges: return Vignette();
            case Pattern::Form::Ramp: break;
        }
        // The ramp covers everything, and its shade runs from 0 at the left edge through 0.5 in
        // the middle to 1 at the right.
        return [](Vec2 point) { return Ink{1, point.x / 2 + 0.5f}; };
    }

private:
    // Noise from this variant's own patch of the field. With a roughness of 0 it is 0 everywhere,
    // and the shapes come out smooth.
    float Rough(Vec2 point) const {
        return noise::Fractal(point + noiseOffset_, 4) * pattern_.roughness;
    }

    /// The thickness of a heap of billows, torn at its edges.
    std::function<float(Vec2)> Billows() {
        // The centre is in x and y, the radius in z.
        std::vector<Vec3> balls;
        for (int ball = 0; ball < pattern_.parts; ++ball) {
            const Vec2 centre = random_.InsideCircle() * 0.5f;
            balls.emplace_back(centre, random_.Range(0.3f, 0.45f));
        }
        return [this, balls](Vec2 point) {
            float sum = 0;
            for (const Vec3& ball : balls) {
                // Falls from 1 at the ball's centre to 0 at 1.2 times its radius.
                const float inside = SmoothStep(ball.z * 1.2f, 0, glm::distance(point, Vec2(ball)));
                sum += inside * inside;
            }
            // The root of summed squares lets overlaps swell gently: two full balls give about
            // 1.4, not 2.
            return std::sqrt(sum) * (0.8f + 1.5f * Rough(point * 3.0f));
        };
    }

    /// Lit from above: bright where there is less of it overhead.
    Brush Cloud() {
        return [thickness = Billows()](Vec2 point) {
            const float here = thickness(point);
            // The second sample lies above and slightly to the right. With 0.5 here and 0.2 there,
            // the slope of 0.3 adds 0.24 to the shade; beneath a thicker part it is negative and
            // darkens.
            const float slope = here - thickness(point + Vec2(0.04f, 0.12f));
            return Ink{SmoothStep(0, 1.15f, here), 0.6f + slope * 0.8f + point.y * 0.3f};
        };
    }

    Brush Blaze() {
        return [thickness = Billows()](Vec2 point) {
            const float here = thickness(point);
            // Shade follows the thickness itself, so the heart of the heap takes the last colours
            // and its thin rim the first.
            return Ink{SmoothStep(0.04f, 0.65f, here), 0.12f + here * 0.7f};
        };
    }

    Brush Star() {
        std::vector<Vec2> tips;
        for (int ray = 0; ray < pattern_.parts; ++ray) {
            // Rays stray at most 0.3 of their spacing, so neighbours stay 0.4 apart: with six
            // rays, at least 24 of the 60 degrees.
            const float place = static_cast<float>(ray) + random_.Range(-0.3f, 0.3f);
            const Vec2 way = OnCircle(place * 360 / static_cast<float>(pattern_.parts));
            tips.push_back(way * random_.Range(0.55f, 1.0f));
        }
        return [this, tips](Vec2 point) {
            const float radius = glm::length(point);
            float heat = SmoothStep(0.55f, 0, radius);
            for (const Vec2& tip : tips) {
                const float along = ShareAlong(point, Vec2(0), tip);
                // Narrows from 0.21 at the centre to 0.01 at the tip, and never reaches zero,
                // which would leave the step below without a width.
                const float width = 0.2f * (1.05f - along);
                const float ray = SmoothStep(width, 0, glm::distance(point, tip * along));
                // The last factor is 0 at both ends, so rays do not pile up in the core and they
                // fade out at their tips.
                heat += ray * (1 - along * along) * along;
            }
            // The noise depends mostly on direction, so it makes streaks that run outwards.
            // Multiplying by the radius keeps the core steady.
            heat *= 1 + 1.6f * Rough(engine::Normalized(point) * 4.0f + point * 2.0f) * radius;
            return Ink{SmoothStep(0.02f, 0.4f, heat), heat};
        };
    }

    Brush Flame() {
        return [this](Vec2 point) {
            const float up = point.y / 2 + 0.5f;
            // Zero at both ends and widest about 0.42 of the way up, which gives a low belly and a
            // long tip. The added 0.01 keeps the division below from being by zero.
            const float width = 0.85f * std::sin(kPi * std::pow(up, 0.8f)) + 0.01f;
            const float lick = Rough(point * Vec2(3.5f, 1.2f));
            // The noise is weighted by height, so the root stands still in shape while the tip is
            // torn. The last factor cools the flame from 1.1 at the bottom to 0.5 at the top.
            const float heat = (1 - std::abs(point.x) / width + lick * up * 2) * (1.1f - up * 0.6f);
            return Ink{SmoothStep(0, 0.45f, heat), heat};
        };
    }

    /// A fan from the bottom: heavy near its root, and breaking up into fine drops.
    Brush Spray() {
        const Vec2 root(0, -0.9f);
        std::vector<Drop> drops;
        for (int drop = 0; drop < pattern_.parts; ++drop) {
            const float reach = random_.Range(0.15f, 1.0f);
            // The second random factor crowds the drops towards the middle of the fan.
            const float aside = random_.Range(-1.0f, 1.0f) * random_.Value();
            // Drops to the side rise less, 1.15 against 1.75 straight up, which rounds the fan's
            // top. The highest head ends at 0.85, short of the faded border.
            const Vec2 head = root + Vec2(aside * 0.9f, 1.75f - std::abs(aside) * 0.6f) * reach;
            const float radius = random_.Range(0.015f, 0.04f) * (1.5f - reach);
            drops.push_back({head, Lerp(head, root, random_.Range(0.04f, 0.3f)), radius});
        }
        return [this, drops](Vec2 point) {
            const float wetness = Wetness(drops, point);
            const float grain = Rough(point * Vec2(9, 4));
            // For a lone drop the root undoes the squaring in `Wetness`, which gives a softer
            // edge.
            return Ink{SmoothStep(0, 1, std::sqrt(wetness)) * (0.9f + grain), 0.6f + 2 * grain};
        };
    }

    Brush Chip() {
        return [this](Vec2 point) {
            // The noise is read on the unit circle, so the outline varies with direction only and
            // closes without a seam.
            const float edge = 0.68f + 0.7f * Rough(engine::Normalized(point));
            return Ink{SmoothStep(edge + 0.06f, edge - 0.06f, glm::length(point)),
                       0.5f + point.y * 0.6f + Rough(point * 2.0f)};
        };
    }

    /// Sharp outside and trailing off inside.
    Brush Ring() {
        return [this](Vec2 point) {
            const float radius = glm::length(point) + 0.08f * Rough(point * 3.0f);
            // The outside falls off within 0.06 and the inside over 0.24; the two meet at full
            // strength between 0.87 and 0.9.
            const float crest = SmoothStep(0.93f, 0.87f, radius) * SmoothStep(0.66f, 0.9f, radius);
            return Ink{crest * (0.8f + 1.5f * Rough(point * 5.0f)), 1};
        };
    }

    /// A slanting splash: a few heavy drops that run together, and the fine ones that flew on.
    Brush Stain() {
        const Vec2 way = OnCircle(random_.Range(0.0f, 360.0f));
        // Starting 0.45 back lets the splash, which flies up to 0.8 along `way`, lie around the
        // middle of the picture.
        const Vec2 source = way * -0.45f;
        std::vector<Drop> drops;
        for (int drop = 0; drop < pattern_.parts; ++drop) {
            const float flown = random_.Value();
            const Vec2 scatter = random_.InsideCircle() * Lerp(0.25f, 0.6f, flown);
            const Vec2 head = source + way * flown * 0.8f + scatter;
            // The cube makes most drops fine, as 0.5 becomes 0.125, and those that flew far are
            // lighter still.
            const float weight = std::pow(random_.Value(), 3.0f) * (1.1f - flown);
            drops.push_back(
                {head, Lerp(head, source, random_.Range(0.0f, 0.1f)), 0.007f + 0.1f * weight});
        }
        return [this, drops](Vec2 point) {
            // The exponential keeps the factor above 0, and at exactly 1 without roughness.
            const float wetness = Wetness(drops, point) * std::exp(6 * Rough(point * 6.0f));
            // For a lone drop without roughness, the fourth root is its radius divided by the
            // distance, so depth starts just outside the edge and is full within a third of the
            // radius.
            const float depth = SmoothStep(0.8f, 3, std::pow(wetness, 0.25f));
            return Ink{SmoothStep(0.5f, 1.1f, wetness) * Lerp(0.7f, 0.9f, depth),
                       0.2f + depth * 0.5f + 2 * Rough(point * 3.0f)};
        };
    }

    Brush Vignette() {
        return [this](Vec2 point) {
            // The corners, 1.41 from the middle, are past the end of the step, while the middle of
            // a side is only a little over half way.
            const float out = SmoothStep(0.55f, 1.35f, glm::length(point) + Rough(point * 3.0f));
            return Ink{out * 0.92f, out};
        };
    }

    const Pattern& pattern_;
    // Must stay declared before `noiseOffset_`, whose first value is drawn from it.
    Generator random_;
    Vec2 noiseOffset_;
};

}  // namespace

void Pattern::Describe(Description<Pattern>& type) {
    type.Field("form", &Pattern::form)
        .Field("size", &Pattern::size)
        .Field("across", &Pattern::across)
        .Field("parts", &Pattern::parts)
        .Field("roughness", &Pattern::roughness)
        .Field("colors", &Pattern::colors);
}

Image Paint(const Pattern& pattern) {
    std::vector<Vec3> colors;
    for (const Color& color : pattern.colors) colors.push_back(color.Rgb());
    const bool isRamp = pattern.form == Pattern::Form::Ramp;
    const bool fillsPicture = isRamp || pattern.form == Pattern::Form::Edges;
    // Needs `across` between 1 and `size`. The division rounds down: 128 pixels across 3 give
    // cells of 42.
    const int side = pattern.size / pattern.across;

    Image picture(pattern.size, isRamp ? 2 : pattern.size);
    for (int variant = 0; variant < pattern.across * pattern.across; ++variant) {
        Painter painter(pattern, variant);
        const Brush brush = painter.Make();
        Image cell(side, std::min(side, picture.Height()));
        cell.Fill([&](Vec2 uv) {
            // Maps 0..1 to -1..1 and flips y, as picture rows run downwards and brushes expect y
            // up.
            const Vec2 point = (uv * 2.0f - 1.0f) * Vec2(1, -1);
            const Ink ink = brush(point);

            // A particle's square must never show, nor one variant run into the next.
            const float border = std::max(std::abs(point.x), std::abs(point.y));
            const float margin = fillsPicture ? 1 : SmoothStep(0.98f, 0.88f, border);
            // Cover is clamped because brushes may overshoot: noise can lift the ring's crest
            // above 1.
            return Vec4(Spline(colors, ink.shade), Clamp01(ink.cover) * margin);
        });
        // Variants fill the grid row by row: with 4 across and cells of 32, variant 5 goes to (32,
        // 32).
        picture.Paste(cell, variant % pattern.across * side, variant / pattern.across * side);
    }
    return picture;
}

}  // namespace forge::effects
