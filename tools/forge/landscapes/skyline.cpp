/*
 * Models far mountains as a height map, paints how they look from the map's origin over the half
 * circle ahead, and builds the wall that carries the picture. Every column is painted by walking
 * outwards from the eye, nearest ground first, so that what lies behind a crest is never coloured.
 * Columns share only the unchanging height map and write their own pixels, which lets them run in
 * parallel. The picture and the wall must agree on the top slope and on the 180 degrees that the
 * picture spans.
 */
#include "forge/landscapes/skyline.h"

#include "forge/core/noise.h"
#include "forge/core/thread_pool.h"
#include "forge/landscapes/terrain.h"

namespace forge::landscapes {
namespace {

constexpr float kWallRadius = 840;
/// The tangent of the elevation at the picture's top.
constexpr float kTopSlope = 0.34f;
constexpr float kNearest = 900;
constexpr float kFarthest = 12000;

/// The land beyond the land, as heights over the map.
class Highlands {
public:
    Highlands(const Site& site, const Lighting& lighting)
        : site_(site),
          mountains_(site.region.mountains),
          lighting_(lighting),
          offset_(Vec2(5.2f, 1.7f) * static_cast<float>(site.seed)) {}

    // Fewer octaves give a smoother and cheaper answer, which is enough for the shadows in Sunlit.
    float Height(Vec2 at, int octaves = 8) const;
    Vec3 Color(Vec2 at, float height) const;

private:
    float Mass(Vec2 at) const;
    float Tablelands(Vec2 at, int octaves) const;
    float Sunlit(Vec2 at, float height) const;

    // The site and the lighting are borrowed, so both must outlive this object.
    const Site& site_;
    const Mountains& mountains_;
    const Lighting& lighting_;
    // Shifts the noise by the site's seed, so that sites with the same mountains still differ in
    // shape.
    Vec2 offset_;
};

/// The height that the crags reach for.
float Highlands::Mass(Vec2 at) const {
    const float distance = glm::length(at);
    float mass = 0;
    for (const Vec2& range : mountains_.ranges) {
        // Dividing by the distance leaves only the direction, so a range swells and sinks along
        // its length but not across it.
        const float swell = noise::Gradient(at / distance * 2.6f + offset_ + range.x * 0.01f);
        // A range holds its distance in x and its height in y, and fades out 36 percent to either
        // side: one at 5000 reaches from 3200 to 6800.
        mass = std::max(mass, range.y * SmoothStep(0.36f, 0, std::abs(distance / range.x - 1)) *
                                  (0.75f + 0.6f * swell));
    }
    // A peak holds its bearing, distance, height and radius, in that order.
    for (const Vec4& peak : site_.peaks) {
        const Vec2 offset = (at - Heading(peak.x) * peak.y) / peak.w;
        const float out = glm::length(offset);
        // With a roughness of 1 the longest spur ends at 1.07 / 0.835 = 1.28 radii, so this cuts
        // nothing off.
        if (out > 1.3f) continue;

        // Spurs run down from the summit, each with a lit and a shaded flank.
        const Vec2 around = engine::Normalized(offset) * 1.5f + offset * 0.8f + peak.x +
                            0.14f * noise::Fractal(offset * 4.0f, 2);
        const float spur = 0.3f - std::abs(noise::Gradient(around));
        const float in = Clamp01(1.07f - out * (1 - 0.55f * mountains_.roughness * spur));
        // A quarter of the mass already there is added, so a summit within a range stands higher
        // than one on open land.
        mass = std::max(mass, peak.z * std::pow(in, 1.3f) + 0.25f * mass * in);
    }
    return mass;
}

/// Flat tops behind cliffs, on skirts of rubble.
float Highlands::Tablelands(Vec2 at, int octaves) const {
    const float fray = noise::Fractal(at * 0.0016f + offset_, octaves - 2);
    // The shares add up to the full height: 0.46 for the rubble, 0.42 for the main cliff and 0.12
    // for a smaller step above it. At 0.4 only the rubble counts, which gives 0.24 of the height.
    const auto mesa = [&](float in, float height) {
        in += 0.2f * fray;
        const float skirt = InverseLerp(0, 0.55f, in);
        return height * (0.46f * skirt * skirt + 0.42f * SmoothStep(0.53f, 0.58f, in) +
                         0.12f * SmoothStep(0.68f, 0.73f, in));
    };
    float height = 0;
    for (const Vec2& range : mountains_.ranges) {
        const float ring = SmoothStep(0.4f, 0.05f, std::abs(glm::length(at) / range.x - 1));
        const float in = 0.46f + 0.5f * noise::Gradient(at * 4.0f / range.x + offset_);
        height = std::max(height, mesa(ring * in, range.y));
    }
    for (const Vec4& peak : site_.peaks) {
        height = std::max(height,
                          mesa(1 - glm::distance(at, Heading(peak.x) * peak.y) / peak.w, peak.z));
    }
    return height;
}

float Highlands::Height(Vec2 at, int octaves) const {
    if (mountains_.form == MountainForm::Mesas) return Tablelands(at, octaves);

    // Each octave of crests is strongest on the crests of the one before, as erosion leaves them.
    Vec2 field = at * 0.00056f + offset_;
    field.x += 0.12f * noise::Gradient(field * 2.0f);
    float crags = 0, strength = 0.55f, shelter = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        const float crest = std::pow(1 - std::abs(noise::Gradient(field)), 2.0f);
        crags += crest * strength * shelter;
        shelter = Clamp01(crest * 1.4f + 0.1f);
        // Turns the field by 35 degrees and scales it by 2.08, so that the creases of successive
        // octaves do not line up.
        field = Vec2(field.x * 1.7f + field.y * 1.2f, field.y * 1.7f - field.x * 1.2f + 3);
        strength *= 0.47f;
    }
    const float mass = Mass(at);
    // Relief grows with the mass, so that land without mass stays flat. Above a mass of about 446
    // the second limit takes over and slows it: at 1000 it allows 690, not 1100.
    return mass +
           mountains_.roughness * (crags - 0.62f) * std::min(mass * 1.1f, 330 + mass * 0.36f);
}

// Looks towards the sun in eight growing strides, from 50 to about 2050, and keeps the darkest
// result. Light is full where the ray clears the land by 0.0375 of the stride's reach, and gone
// where the land stands 0.0875 of it above the ray, which softens the shadows' edges.
float Highlands::Sunlit(Vec2 at, float height) const {
    const Vec3 toSun = lighting_.ToSun();
    float sunlit = 1;
    for (float reach = 50; reach < 2200; reach *= 1.7f) {
        const float clearance = height + toSun.y * reach - Height(at + OnMap(toSun) * reach, 5);
        sunlit = std::min(sunlit, Clamp01(0.7f + clearance / reach * 8));
    }
    return sunlit;
}

Vec3 Highlands::Color(Vec2 at, float height) const {
    const float distance = glm::length(at);
    // Grows with the distance, so that the slope is always measured over about 1.3 columns of the
    // picture.
    const float step = distance * 0.001f;
    const Vec3 normal =
        Direction({height - Height(at + Vec2(step, 0)), step, height - Height(at + Vec2(0, step))});
    const float patch = noise::Fractal(at * 0.004f, 4);
    // Sampled by bearing and apparent height, not by place, so the grain looks equally fine near
    // and far.
    const float speckle = noise::Gradient(Vec2(BearingOf(at) * 9, height / distance * 420));
    const float beds =
        site_.region.strata * 2 * noise::Fractal(Vec2(height * 0.035f + 0.3f * patch, 0.5f), 3);

    // Height and steepness both bare the rock: a normal.y of 0.5 adds 0.8, so there it starts to
    // show at any height.
    const float bare = SmoothStep(
        0.8f, 1.3f, (height + 150 * patch) / mountains_.treeLine + 1.6f * (1 - normal.y));
    Vec3 color = Lerp(mountains_.foot.Rgb() * (1 + 0.25f * speckle + 0.2f * patch),
                      mountains_.rock.Rgb() * (1 + beds), bare);
    // Level ground gains 275 and a slope with a normal.y of 0.5 loses as much, so snow lies lower
    // on the flats and slips off the cliffs.
    const float snow =
        SmoothStep(0, 60, height + 170 * patch + (normal.y - 0.75f) * 1100 - mountains_.snowLine);
    color = Lerp(color, Vec3(0.93f), snow);
    color = lighting_.OnStone(color, normal, 1.5f * Sunlit(at, height), 0.8f);

    // Each range is paler than the one before it, and mist lies at its foot.
    const Vec3 haze = lighting_.Haze(AtHeight(at / distance, 0));
    const float air = site_.region.light.hazeDistance;
    // At a haze distance of 900 the share of haze runs from 0.42 at the nearest ground to 0.8 at
    // the farthest. A haze distance of 3600 halves both.
    const float depth =
        Lerp(0.42f, 0.8f, std::log(distance / kNearest) / std::log(kFarthest / kNearest)) *
        std::sqrt(900 / air);
    color = Lerp(color, haze, depth * (1 - 0.25f * SmoothStep(0.06f, 0.2f, height / distance)));
    const Vec3 mist = Lerp(haze, site_.region.day.horizon.Rgb(), 0.55f);
    // Mist thins with height in proportion to the distance: at 4000 it is down to 0.37 of its
    // strength 200 up.
    return Lerp(color, mist,
                std::exp(-height / (distance * 0.05f)) * 0.9f * SmoothStep(-500, 5000, distance));
}

/// Walks away from the eye, painting each stretch of ground that rises above all before it.
void PaintColumn(Image& picture, int column, const Highlands& highlands) {
    const Vec2 way = Heading((static_cast<float>(column) + 0.5f) / picture.Size().x * 180 - 90);
    std::vector<Vec4> sums(picture.Height(), Vec4(0));
    float top = 0;
    // Each stride is 0.18 percent of the distance, which makes some 1440 strides, finest near the
    // eye.
    for (float distance = kNearest; distance < kFarthest; distance *= 1.0018f) {
        const float height = highlands.Height(way * distance);
        // Counts rows from the foot. The added 1 gives even flat land a row, and the cap leaves
        // the top two rows clear.
        const float y =
            std::min(height / distance / kTopSlope * picture.Size().y + 1, picture.Size().y - 2);
        if (y <= top) continue;
        const Vec4 color(highlands.Color(way * distance, height), 1);
        for (auto row = static_cast<int>(top); row <= static_cast<int>(y); ++row) {
            const auto foot = static_cast<float>(row);
            // Adds the colour by the share of the row that this stretch covers. Going from 3.2 to
            // 4.5 gives row 3 a weight of 0.8 and row 4 one of 0.5.
            sums[row] += color * (std::min(y, foot + 1) - std::max(top, foot));
        }
        top = y;
    }
    Vec3 color(0);
    for (int row = 0; row < picture.Height(); ++row) {
        // Dividing by the summed weight gives back the plain colour, and the weight itself becomes
        // the alpha. A row with no weight repeats the colour below it.
        if (sums[row].a > 0) color = Vec3(sums[row]) / sums[row].a;

        // Filtering needs the colour just above the outline too; higher up it would only cost
        // bytes.
        if (static_cast<float>(row) > top + 12) break;
        picture.At(column, picture.Height() - 1 - row) = Vec4(color, sums[row].a);
    }
}

/// The share of the picture's height that the mountains reach between two columns.
float HighestBetween(const Image& picture, int first, int last) {
    // Carried over from column to column and only ever moved up, so it ends at the highest outline
    // of them all.
    int row = picture.Height() - 1;
    for (int column = first; column <= last; ++column) {
        while (row > 0 && picture.At(column, row).a > 0) --row;
    }
    return 1 - static_cast<float>(std::max(row - 2, 0)) / picture.Size().y;
}

}  // namespace

Image PaintSkyline(const Site& site, const Lighting& lighting) {
    const Highlands highlands(site, lighting);
    Image picture(4096, 448);
    ParallelFor(picture.Width(), [&](std::size_t column) {
        PaintColumn(picture, static_cast<int>(column), highlands);
    });
    return picture;
}

Mesh SkylineWall(const Image& skyline) {
    constexpr int kPanelsAhead = 64;
    const int panelWidth = skyline.Width() / kPanelsAhead;
    Mesh wall;
    for (int post = 0; post <= 2 * kPanelsAhead; ++post) {
        // Counts up to 64 over the half circle ahead and back to 0 behind, which mirrors the
        // picture. The last of the 129 posts stands on the first and closes the ring.
        const int ahead = kPanelsAhead - std::abs(post - kPanelsAhead);
        // Looks at the panels on both sides of the post, so that the straight edge between two
        // posts never dips below the outline.
        const float highest =
            HighestBetween(skyline, (ahead - 1) * panelWidth, (ahead + 1) * panelWidth);
        const Vec2 at = Heading(static_cast<float>(post) / kPanelsAhead * 180 - 90) * kWallRadius;
        for (const float up : {0.0f, highest}) {
            // At this radius the height gives the same slope as the painted row, so from the
            // origin the wall looks just as the picture was painted.
            wall.Add({.position = AtHeight(at, up * kTopSlope * kWallRadius),
                      .uv = {static_cast<float>(ahead) / kPanelsAhead, 1 - up}});
        }
    }
    wall.AddGrid(0, 2 * kPanelsAhead + 1, 2);
    return wall;
}

}  // namespace forge::landscapes
