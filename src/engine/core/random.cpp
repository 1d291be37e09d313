/*
 * Shapes raw 64-bit draws into floats, integers and points. Everything takes its randomness from
 * Next, so changing how many draws a method makes, or their order, shifts all later results for a
 * given seed.
 */
#include "engine/core/random.h"

namespace engine {

float Generator::Value() {
    constexpr int kBits = 24;
    // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

int Generator::Range(int from, int to) {
    if (from == to) return from;
    // The 64-bit difference cannot overflow. Range(5, 2) has count 3 and gives 5, 4 or 3.
    const auto count = static_cast<std::uint64_t>(std::abs(std::int64_t{to} - from));
    const auto step = static_cast<std::int64_t>(Next() % count);
    return static_cast<int>(to > from ? from + step : from - step);
}

Vec2 Generator::InsideCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the square of the radius, so without the root the points would crowd the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Generator::InsideSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Vec3 Generator::OnSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

void Random::Reseed(std::int64_t seed) {
    // The counter moves on with each call, so an equal `seed` still meets a different salt.
    const std::uint64_t salt = Scramble(runSeed_ + Scramble(++reseeds_));
    Generator::operator=(Generator(static_cast<std::uint64_t>(seed) ^ salt));
}

}  // namespace engine
