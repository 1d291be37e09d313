/*
 * Works out the colours that lit surfaces show and how much of the sun reaches a point. Lighting
 * fixes the direction to the sun once; its ground, leaf and stone functions turn a normal and the
 * two shares into arguments for Shade, which adds up sun and sky and applies the tone curve.
 * ShadowMap is a depth raster seen from the sun, so casters have to go in through Cast before
 * Sunlit can find their shadows.
 */
#include "forge/landscapes/light.h"

#include "forge/core/color.h"
#include "forge/landscapes/terrain.h"

namespace forge::landscapes {

Lighting::Lighting(const Daylight& daylight, bool sunOnRight) : daylight_(daylight) {
    const Vec2 slope = OnCircle(daylight.elevation);
    toSun_ =
        AtHeight(Heading(sunOnRight ? daylight.bearing : -daylight.bearing) * slope.x, slope.y);
}

Vec3 Lighting::Shade(Vec3 color, float sunShare, float skyShare, float upward) const {
    const Vec3 ambient = glm::mix(daylight_.bounce, daylight_.sky, upward * 0.5f + 0.5f);
    const Vec3 light = ToLinear(color) * (daylight_.sun * sunShare + ambient * skyShare);
    // The curve rolls off strong light, and the root takes linear light back to display values:
    // light of 1 shows as about 0.91.
    return glm::sqrt(light / (1.0f + light * 0.3f)) * 1.04f;
}

Vec3 Lighting::OnGround(Vec3 color, Vec3 normal, float sunlit, float openness) const {
    // Blades and grains stand up into a low sun, so level ground is brighter than a flat would be.
    const float facing = Clamp01(glm::dot(normal, toSun_) * 1.35f + 0.14f);
    return Shade(color, facing * Lerp(0.07f, 1.0f, sunlit), 0.85f * openness, normal.y * 0.8f);
}

Vec3 Lighting::OnLeaves(Vec3 color, Vec3 normal, float sunlit, float openness) const {
    const float facing = Clamp01(glm::dot(normal, toSun_) * 0.8f + 0.3f);
    return Shade(color, facing * (0.16f + 0.84f * sunlit) * (0.35f + 0.65f * openness),
                 0.36f + 0.85f * openness, normal.y);
}

Vec3 Lighting::OnStone(Vec3 color, Vec3 normal, float sunlit, float openness) const {
    const float exposure = 0.4f + 0.6f * openness;
    return Shade(color, Clamp01(glm::dot(normal, toSun_)) * sunlit * exposure, exposure, normal.y);
}

Vec3 Lighting::Haze(Vec3 direction) const {
    return Lerp(daylight_.haze.Rgb(), daylight_.sunwardHaze.Rgb(),
                SmoothStep(-0.4f, 0.9f, glm::dot(direction, toSun_)));
}

// Read from the right, the matrix moves the centre to the origin, turns it to the sun's view,
// scales metres to texels and shifts to the middle of the map. Depth is not scaled, so slack stays
// in metres. The matrix uses size_ and texelSize_, which must stay declared before it.
ShadowMap::ShadowMap(Vec3 toSun, Vec3 centre, float radius, int width)
    : size_(width),
      texelSize_(2 * radius / static_cast<float>(width)),
      toPixels_(Translation(Vec3(size_ / 2.0f, 0)) * Scaling({1 / texelSize_, 1 / texelSize_, 1}) *
                glm::mat4_cast(glm::inverse(LookRotation(-toSun))) * Translation(-centre)),
      raster_(width, width) {}

void ShadowMap::Cast(const Mesh& mesh, const Mat4& toWorld, const Image* sprites) {
    raster_.Draw(mesh, toPixels_ * toWorld, sprites);
}

bool ShadowMap::Covers(Vec3 point) const {
    const Vec2 offCentre = glm::abs(Vec2(TransformPoint(toPixels_, point)) / size_ - 0.5f);
    return std::max(offCentre.x, offCentre.y) < 0.49f;
}

float ShadowMap::Sunlit(Vec3 point, float slack, float blur) const {
    const Vec3 seen = TransformPoint(toPixels_, point);
    const float step = std::max(blur / texelSize_, 0.7f);
    float lit = 0;
    for (const float y : {-1.0f, 0.0f, 1.0f}) {
        for (const float x : {-1.0f, 0.0f, 1.0f}) {
            // The ground is seen aslant, so a step up the map goes further than one across it.
            const Vec2 tap = Vec2(seen) + Vec2(x + 0.3f * y, 0.5f * y - 0.15f * x) * step;
            // Without slack a surface would shade itself through rounding. Nine taps make the
            // result a multiple of a ninth.
            if (raster_.Depth(glm::ivec2(tap)) > seen.z - slack) ++lit;
        }
    }
    return lit / 9;
}

}  // namespace forge::landscapes
