/*
 * Computes repeatable noise from coordinates alone, with no stored state. Lattice points are
 * hashed to numbers, which become corner values, slopes or seed positions. The smooth kinds blend
 * the corners around a point, and the layered kinds sum ever finer octaves of the sloped one.
 * Cellular noise instead searches the neighbouring squares or cubes for the closest seeds. In 2D a
 * positive period wraps the lattice before hashing, so the pattern tiles.
 */
#include "forge/core/noise.h"

#include <algorithm>
#include <cmath>

namespace forge::noise {
namespace {

constexpr float kFirstOctaveStrength = 0.6f;
// Both distances start beyond any real one, so the first seed considered always replaces the
// nearest.
constexpr Cell kNoSeeds{1e9f, 1e9f, 0};

std::uint32_t HashAt(glm::ivec3 point) {
    const glm::uvec3 bits(point);
    // Negative coordinates wrap to large unsigned values, which is well defined. The added
    // constant keeps the origin from hashing to 0, since Hash maps 0 to itself.
    return Hash(bits.x * 0x8da6b343U + bits.y * 0xd8163841U + bits.z * 0xcb1ab31fU + 0x9e3779b9U);
}

std::uint32_t HashAt(glm::ivec2 point, int period) {
    // The remainder of a negative number is negative, hence the second step: with period 4, -1
    // gives -1, then 3.
    if (period > 0) point = (point % period + period) % period;
    return HashAt(glm::ivec3(point, 0));
}

float ToUnit(std::uint32_t hash) {
    // The 24 bits that remain fit a float exactly, so the result stays below 1.
    return static_cast<float>(hash >> 8) / (1 << 24);
}

/// Three independent numbers in 0..1.
Vec3 ToUnitCube(std::uint32_t hash) {
    return Vec3(hash & 1023, hash >> 10 & 1023, hash >> 20 & 1023) / 1023.0f;
}

template <class Vector>
Vector Ease(Vector t) {
    return t * t * (3.0f - 2.0f * t);
}

/// Blends `corner(lattice point, offset from it)` over the square around `point`.
template <class Corner>
float BlendCorners(Vec2 point, Corner corner) {
    const Vec2 origin = glm::floor(point);
    const Vec2 offset = point - origin;
    const Vec2 weight = Ease(offset);
    const auto at = [&](int x, int y) {
        return corner(glm::ivec2(origin) + glm::ivec2(x, y), offset - Vec2(x, y));
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), weight.x), glm::mix(at(0, 1), at(1, 1), weight.x),
                    weight.y);
}

template <class Corner>
float BlendCorners(Vec3 point, Corner corner) {
    const float floor = std::floor(point.z);
    const auto layer = [&](float z) {
        return BlendCorners(Vec2(point), [&](glm::ivec2 lattice, Vec2 offset) {
            return corner(glm::ivec3(lattice, z), Vec3(offset, point.z - z));
        });
    };
    return glm::mix(layer(floor), layer(floor + 1), Ease(point.z - floor));
}

/// Turning each octave hides the lattice, but only a plain doubling keeps the period.
void NextOctave(Vec2& point, int& period) {
    // The turned step also doubles lengths, as 1.6 and 1.2 make a vector of length 2.
    point = period > 0 ? point * 2.0f
                       : Vec2(point.x * 1.6f + point.y * 1.2f, point.y * 1.6f - point.x * 1.2f);
    // Gradient noise is zero at every lattice point; without a shift, plain doubling would make
    // all octaves vanish together there.
    point += Vec2(7.3f, 3.7f);
    period *= 2;
}

void ConsiderSeed(Cell& cell, float distance, std::uint32_t hash) {
    if (distance < cell.nearest) {
        // The old nearest becomes the second. Hashing again keeps the cell's number from following
        // the seed's position, which comes from the same bits.
        cell = {distance, cell.nearest, ToUnit(Hash(hash))};
    } else {
        cell.second = std::min(cell.second, distance);
    }
}

}  // namespace

std::uint32_t Hash(std::uint32_t value) {
    value = (value ^ value >> 16) * 0x7feb352dU;
    value = (value ^ value >> 15) * 0x846ca68bU;
    return value ^ value >> 16;
}

float White(int x, int y, int z) {
    return ToUnit(HashAt({x, y, z}));
}

float Value(Vec2 point, int period) {
    return BlendCorners(
        point, [=](glm::ivec2 lattice, Vec2) { return ToUnit(HashAt(lattice, period)) * 2 - 1; });
}

float Value(Vec3 point) {
    return BlendCorners(point,
                        [](glm::ivec3 lattice, Vec3) { return ToUnit(HashAt(lattice)) * 2 - 1; });
}

float Gradient(Vec2 point, int period) {
    return BlendCorners(point, [=](glm::ivec2 lattice, Vec2 offset) {
        // Slopes run from -2 to 2 on each axis.
        return glm::dot(Vec2(ToUnitCube(HashAt(lattice, period))) * 4.0f - 2.0f, offset);
    });
}

float Gradient(Vec3 point) {
    return BlendCorners(point, [](glm::ivec3 lattice, Vec3 offset) {
        return glm::dot(ToUnitCube(HashAt(lattice)) * 4.0f - 2.0f, offset);
    });
}

float Fractal(Vec2 point, int octaves, int period) {
    float sum = 0;
    float strength = kFirstOctaveStrength;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * Gradient(point, period);
        strength /= 2;
        NextOctave(point, period);
    }
    return sum;
}

float Fractal(Vec3 point, int octaves) {
    float sum = 0;
    float strength = kFirstOctaveStrength;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * Gradient(point);
        strength /= 2;
        point = Vec3(point.y, point.z, point.x) * 2.03f + 5.7f;
    }
    return sum;
}

float Ridged(Vec2 point, int octaves, int period) {
    float sum = 0;
    float strength = 0.5f;
    float crest = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Detail is weighted by the octave before it, so it gathers on the crests.
        const float ridge = Clamp01(1 - std::abs(Gradient(point, period)));
        // The first octave counts in full, as 1.5 clamps to 1. A ridge of 0.5 then leaves a crest
        // of 0.25, which scales the next octave by 0.375.
        crest = ridge * ridge * Clamp01(crest * 1.5f);
        sum += strength * crest;
        strength /= 2;
        NextOctave(point, period);
    }
    return sum;
}

Cell Cells(Vec2 point, int period) {
    Cell cell = kNoSeeds;
    const glm::ivec2 home(glm::floor(point));
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 lattice = home + glm::ivec2(i % 3, i / 3) - 1;
        const std::uint32_t hash = HashAt(lattice, period);
        // Only the hash wraps with the period; the seed is placed from the unwrapped lattice
        // point, so distances stay right across the seam.
        ConsiderSeed(cell, glm::distance(point, Vec2(lattice) + Vec2(ToUnitCube(hash))), hash);
    }
    return cell;
}

Cell Cells(Vec3 point) {
    Cell cell = kNoSeeds;
    const glm::ivec3 home(glm::floor(point));
    for (int i = 0; i < 27; ++i) {
        // Counts through the 3 x 3 x 3 cubes around home: 14 gives (2, 1, 1), which is the offset
        // (1, 0, 0).
        const glm::ivec3 lattice = home + glm::ivec3(i % 3, i / 3 % 3, i / 9) - 1;
        const std::uint32_t hash = HashAt(lattice);
        ConsiderSeed(cell, glm::distance(point, Vec3(lattice) + ToUnitCube(hash)), hash);
    }
    return cell;
}

}  // namespace forge::noise
