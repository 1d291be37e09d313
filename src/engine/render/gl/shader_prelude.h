/*
 * Holds the GLSL that shader code builds on: uniforms and a tiling helper for both stages, then
 * the inputs and transforms of the vertex stage and the output of the fragment stage. The common
 * part has to come before the vertex part, whose `ToClip` uses a uniform declared there.
 */
#pragma once

#include <string_view>

/// What the engine puts before every shader's code.
namespace engine::gl {

// The order gives the numbers 0 to 6, which must match the `layout(location = ...)` lines of the
// vertex prelude.
enum Attribute : unsigned { kPosition, kNormal, kUv, kUv2, kColor, kBones, kWeights };

inline constexpr std::string_view kCommonPrelude = R"(
precision highp float;
precision highp int;

uniform mat4 uWorldToClip;
uniform mat4 uWorldToView;
uniform vec3 uEye;
uniform float uTime;

uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFog;
uniform vec4 uFogSun;

// A column for each light. The vector is a point light's position with w = 1, or the direction
// towards a directional light with w = 0. The colour's w is 1 / range squared.
uniform int uLightCount;
uniform mat4 uLightVector;
uniform mat4 uLightColor;

uniform sampler2D uLightmap;
uniform vec4 uLightmapTiling;
uniform mat4 uWorldToProjector;
uniform mat4x2 uTaps;

vec2 Tile(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }
)";

// `MOST_BONES` must be defined ahead of this text when `SKINNED` is. The skinned branch does not
// use `uToWorld`, so the bones' matrices must lead all the way to world space. It puts the vector
// on the left because the matrices are transposed: each world coordinate is the dot product of the
// vertex and one column.
inline constexpr std::string_view kVertexPrelude = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec4 aColor;

uniform mat4 uToWorld;

#ifdef SKINNED
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;

// Transposed, so that a bone takes three vectors instead of four.
uniform mat3x4 uSkin[MOST_BONES];

mat3x4 BlendedSkin() {
    ivec4 bones = ivec4(aBones);
    return uSkin[bones.x] * aWeights.x + uSkin[bones.y] * aWeights.y +
           uSkin[bones.z] * aWeights.z + uSkin[bones.w] * aWeights.w;
}
vec3 WorldPosition() { return vec4(aPosition, 1.0) * BlendedSkin(); }
vec3 WorldNormal() { return normalize(vec4(aNormal, 0.0) * BlendedSkin()); }
#else
uniform mat3 uNormalToWorld;

vec3 WorldPosition() { return (uToWorld * vec4(aPosition, 1.0)).xyz; }
vec3 WorldNormal() { return normalize(uNormalToWorld * aNormal); }
#endif

vec4 ToClip(vec3 world) { return uWorldToClip * vec4(world, 1.0); }
)";

inline constexpr std::string_view kFragmentPrelude = R"(
out vec4 outColor;
)";

}  // namespace engine::gl
