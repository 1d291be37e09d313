#pragma once

#include "forge/landscapes/raster.h"
#include "forge/landscapes/recipe.h"

namespace forge::landscapes {

/// The sun and sky that are baked into the scenery. Each function turns a surface's own colour into
/// the colour that it shows; `sunlit` is the share of the sun that reaches it and `openness` that
/// of the sky.
class Lighting {
public:
    Lighting(const Daylight& daylight, bool sunOnRight);

    Vec3 ToSun() const { return toSun_; }

    Vec3 OnGround(Vec3 color, Vec3 normal, float sunlit, float openness = 1) const;
    Vec3 OnLeaves(Vec3 color, Vec3 normal, float sunlit, float openness) const;
    Vec3 OnStone(Vec3 color, Vec3 normal, float sunlit, float openness) const;
    /// The colour of the air in a level or nearly level direction, as the scenery's shaders have
    /// it.
    Vec3 Haze(Vec3 direction) const;

private:
    Vec3 Shade(Vec3 color, float sunShare, float skyShare, float upward) const;

    Daylight daylight_;
    Vec3 toSun_;
};

/// What the sun sees within `radius` of a point.
class ShadowMap {
public:
    ShadowMap(Vec3 toSun, Vec3 centre, float radius, int width);

    /// The clear texels of `sprites`, if given, let the light through.
    void Cast(const Mesh& mesh, const Mat4& toWorld, const Image* sprites = nullptr);

    bool Covers(Vec3 point) const;
    /// The share of the sun that reaches `point`, past casters more than `slack` in front of it and
    /// averaged over about `blur` metres.
    float Sunlit(Vec3 point, float slack, float blur) const;
    float TexelSize() const { return texelSize_; }

private:
    Vec2 size_;
    float texelSize_;
    Mat4 toPixels_;
    Raster raster_;
};

}  // namespace forge::landscapes
