#include "forge/animals/stance.h"

#include <algorithm>
#include <bit>

namespace forge::animals {
namespace {

/// A stance is nothing but numbers.
using Numbers = std::array<float, sizeof(Stance) / sizeof(float)>;

Numbers NumbersOf(const Stance& stance) { return std::bit_cast<Numbers>(stance); }

/// Level at a turning point and at the ends; elsewhere the harmonic mean of the two sides.
Numbers SlopesAt(const Timeline& keys, std::size_t key) {
    Numbers slopes{};
    if (key == 0 || key + 1 == keys.size()) return slopes;
    const Numbers before = NumbersOf(keys[key - 1].second);
    const Numbers here = NumbersOf(keys[key].second);
    const Numbers after = NumbersOf(keys[key + 1].second);
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const float in = (here[i] - before[i]) / (keys[key].first - keys[key - 1].first);
        const float out = (after[i] - here[i]) / (keys[key + 1].first - keys[key].first);
        if (in * out > 0) slopes[i] = 2 * in * out / (in + out);
    }
    return slopes;
}

}  // namespace

Stance operator+(const Stance& a, const Stance& b) {
    Numbers sum = NumbersOf(a);
    std::ranges::transform(sum, NumbersOf(b), sum.begin(), std::plus());
    return std::bit_cast<Stance>(sum);
}

Stance operator*(const Stance& stance, float factor) {
    Numbers product = NumbersOf(stance);
    for (float& number : product) number *= factor;
    return std::bit_cast<Stance>(product);
}

Stance Mix(const Stance& from, const Stance& to, float share) {
    return from * (1 - share) + to * share;
}

Stance StanceAt(const Timeline& keys, float time) {
    std::size_t key = 0;
    while (key + 2 < keys.size() && keys[key + 1].first <= time) ++key;
    const float span = keys[key + 1].first - keys[key].first;
    const float t = InverseLerp(keys[key].first, keys[key + 1].first, time);
    return Mix(keys[key].second, keys[key + 1].second, SmoothStep(0, 1, t)) +
           std::bit_cast<Stance>(SlopesAt(keys, key)) * (span * t * (1 - t) * (1 - t)) +
           std::bit_cast<Stance>(SlopesAt(keys, key + 1)) * (span * t * t * (t - 1));
}

}  // namespace forge::animals
