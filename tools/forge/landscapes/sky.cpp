/*
 * Paints the dome of the sky into one wide picture, working out each pixel from its direction
 * alone. A gradient from horizon to zenith comes first, then the glow round the light, then the
 * sun's halo or the stars and moon, and last the clouds, which must come after all they are to
 * cover. Noise is sampled by direction and not by pixel, so the picture's left and right edges
 * meet without a seam.
 */
#include "forge/landscapes/sky.h"

#include "forge/core/noise.h"
#include "forge/landscapes/terrain.h"

namespace forge::landscapes {
namespace {

/// The light that is baked in comes from the side. Its source is painted further forward, where a
/// hunter can turn to see it.
constexpr float kSunBearing = -66;
constexpr float kMoonBearing = -27;
// Measured as a distance between unit directions, which makes it about 1.5 degrees.
constexpr float kMoonRadius = 0.026f;

// Takes degrees. The cosine of the elevation scales the heading and the sine is the height, so the
// result has unit length.
Vec3 Towards(float bearing, float elevation) {
    const Vec2 slope = OnCircle(elevation);
    return AtHeight(Heading(bearing) * slope.x, slope.y);
}

// Is 1 at the source, 0.37 at the radius and 0.02 at twice the radius.
float Glow(Vec3 direction, Vec3 source, float radius) {
    return std::exp(-engine::LengthSquared(direction - source) / (radius * radius));
}

/// Where a direction meets a gently domed ceiling.
Vec2 OnCeiling(Vec3 direction, float doming) {
    // The doming keeps the divisor above zero at the horizon: with 0.2 the ceiling ends at a
    // distance of 5 there instead of running off to infinity.
    return OnMap(direction) / (direction.y + doming);
}

/// Positive inside a cloud.
float CloudBulk(const SkyColors& colors, Vec3 direction, int octaves) {
    const Vec2 at = OnCeiling(direction, 0.2f) * Vec2(1.3f, 1.6f) + colors.seed * Vec2(11.3f, 4.1f);
    return noise::Fractal(at, octaves) + 0.25f * noise::Gradient(at * 0.33f + 2.0f) +
           colors.cloudiness;
}

// The absolute value folds the noise into rounded lumps with creases between them. Taking 0.45 off
// lets the lumps eat into the cloud's outline as well as swell it.
float CloudWithBillows(const SkyColors& colors, Vec3 direction) {
    const Vec3 at = direction * Vec3(26, 44, 26);
    const float billows = std::abs(noise::Gradient(at)) +
                          0.55f * std::abs(noise::Gradient(at * 2.3f)) +
                          0.3f * std::abs(noise::Gradient(at * 5.0f));
    return CloudBulk(colors, direction, 6) + 0.17f * (billows - 0.45f);
}

Vec3 WithClouds(Vec3 sky, const SkyColors& colors, Vec3 direction, Vec3 source) {
    const Vec2 high = OnCeiling(direction, 0.13f) + colors.seed;
    const float wisps =
        noise::Fractal(Vec2(high.x * 0.6f + high.y * 0.4f + 0.3f * noise::Fractal(high, 3),
                            high.y * 2.4f - high.x),
                       5);
    sky = Lerp(sky, colors.cloudLight.Rgb(),
               0.3f * SmoothStep(0, 0.8f, wisps) * SmoothStep(0.08f, 0.3f, direction.y));

    // A cheap test with three octaves spares clear sky the costly one below. The margin of 0.3
    // leaves room for what finer octaves and billows may add.
    if (CloudBulk(colors, direction, 3) < -0.3f) return sky;
    const float density = CloudWithBillows(colors, direction);
    if (density <= 0) return sky;

    // A cloud is bright where it thins out towards the light.
    const Vec3 towardsLight = Direction(Direction(source - direction) + kUp * 0.8f);
    // The short step with billows shades the small lumps; the longer one below, on the bare bulk,
    // shades the cloud as a whole.
    const float edge = density - CloudWithBillows(colors, direction + towardsLight * 0.008f);
    const float mass =
        CloudBulk(colors, direction, 3) - CloudBulk(colors, direction + towardsLight * 0.025f, 3);
    const float lit =
        0.58f + 1.5f * edge + 2 * mass - 0.45f * density + 0.4f * Glow(direction, source, 0.3f);
    return Lerp(sky, Lerp(colors.cloudShade.Rgb(), colors.cloudLight.Rgb(), lit),
                0.95f * SmoothStep(0, 0.15f, density) * SmoothStep(0.03f, 0.15f, direction.y));
}

// The band follows a great circle, where the dot product is zero. That product fills all three
// components, so the glow falls to 0.37 at 0.25 / sqrt(3) = 0.14.
Vec3 WithMoonAndStars(Vec3 sky, Vec3 direction, Vec3 moon) {
    const float band =
        Glow(Vec3(glm::dot(direction, Direction({0.75f, -0.6f, 0.05f}))), Vec3(0), 0.25f);
    const float clear = SmoothStep(0.05f, 0.3f, direction.y) * (1 - Glow(direction, moon, 0.3f));
    const noise::Cell star = noise::Cells(direction * 80.0f);
    // The fourth power keeps bright stars rare: an identity of 0.5 gives 0.06, one of 0.9 gives
    // 0.66.
    const float brightness = std::pow(star.identity, 4.0f) + 0.25f * band;
    sky += Vec3(0.9f, 0.95f, 1) * brightness * clear * SmoothStep(0.13f, 0.03f, star.nearest);
    sky += Vec3(0.07f, 0.07f, 0.1f) * band * clear * (0.7f + noise::Fractal(direction * 9.0f, 4));

    const float seas = SmoothStep(-0.1f, 0.3f, noise::Fractal(direction * 55.0f, 3));
    // The disc is blended over the sky and not added to it, so no star shines through the moon.
    return Lerp(sky + 0.22f * Glow(direction, moon, 0.06f),
                Lerp(Vec3(1, 0.99f, 0.94f), Vec3(0.8f, 0.84f, 0.9f), seas),
                SmoothStep(kMoonRadius, kMoonRadius * 0.92f, glm::distance(direction, moon)));
}

}  // namespace

Image PaintSky(const SkyColors& colors, Hour hour) {
    const bool isDay = hour == Hour::Day;
    const Vec3 source = isDay ? Towards(kSunBearing, 13) : Towards(kMoonBearing, 17.5f);
    Image sky(4096, 640);
    return sky.Fill([&](Vec2 uv) {
        // Undoes the square root in the picture's layout. Half way up, the sine is 0.25, an
        // elevation of 14.5 degrees, so half the rows go to the low sky.
        const float sine = (1 - uv.y) * (1 - uv.y);
        const Vec3 direction = Towards(uv.x * 360 - 180, glm::degrees(std::asin(sine)));
        Vec3 color =
            Lerp(colors.horizon.Rgb(), colors.middle.Rgb(), SmoothStep(0.01f, 0.25f, sine));
        color = Lerp(color, colors.zenith.Rgb(), SmoothStep(0.12f, 0.5f, sine));
        const float sunward =
            Glow(direction, source, isDay ? 0.9f : 0.4f) * SmoothStep(0.7f, 0, sine);
        color = Lerp(color, colors.glow.Rgb(),
                     0.6f * sunward + 0.4f * Glow(direction, source, isDay ? 0.3f : 0.16f));
        color = isDay ? color + 0.35f * Glow(direction, source, 0.06f)
                      : WithMoonAndStars(color, direction, source);
        return Vec4(WithClouds(color, colors, direction, source), 1);
    });
}

}  // namespace forge::landscapes
