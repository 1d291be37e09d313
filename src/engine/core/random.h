#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

/// Stirs the bits of `value`, so that neighbouring inputs give unrelated outputs.
constexpr std::uint64_t Scramble(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

/// A small random generator whose draws depend on its seed alone, on every platform.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : state_(Scramble(seed)) {}

    std::uint64_t Next() { return Scramble(state_ += 0x9e3779b97f4a7c15); }

    /// 0..1, both ends included.
    float Value();

    /// Both ends are included.
    float Range(float from, float to) { return from + (to - from) * Value(); }

    /// `to` is excluded, unless it equals `from`.
    int Range(int from, int to);

    bool Chance(float probability) { return probability >= 1 || Value() < probability; }
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();

private:
    std::uint64_t state_;
};

/// The generator that all game rules share. Whatever must not disturb the game's draws, such as
/// particles, keeps a `Generator` of its own.
class Random : public Generator, public Service<Random> {
public:
    explicit Random(std::uint64_t runSeed) : Generator(runSeed), runSeed_(runSeed) {}

    /// Two reseeds never give the same draws, even from a clock that has not moved between them.
    void Reseed(std::int64_t seed);

    std::uint64_t RunSeed() const { return runSeed_; }

private:
    std::uint64_t runSeed_;
    std::uint64_t reseeds_ = 0;
};

}  // namespace engine
