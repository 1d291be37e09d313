/*
 * Blends and interpolates stances number by number. The sum, the scaling and `Mix` are thin calls
 * of `Zip`, and `StanceAt` builds on them: it finds the pair of keys for a time, eases from one
 * stance to the other and adds the slopes that `SlopeAt` finds at both keys. A timeline needs at
 * least two keys, and their times must rise strictly, since the slopes divide by the gaps.
 */
#include "forge/animals/stance.h"

namespace forge::animals {
namespace {

/// Applies `combine` to each pair of numbers.
template <class Combine>
Stance Zip(const Stance& a, const Stance& b, Combine combine) {
    const auto each = [&](auto first, const auto& second) {
        for (int i = 0; i < first.length(); ++i) first[i] = combine(first[i], second[i]);
        return first;
    };
    // The braces fill `Stance` by position, so the values must follow the order of its fields.
    Stance result{each(a.shift, b.shift),  each(a.turn, b.turn),       combine(a.arch, b.arch),
                  combine(a.curl, b.curl), each(a.neck, b.neck),       each(a.head, b.head),
                  combine(a.jaw, b.jaw),   each(a.ears, b.ears),       each(a.tail, b.tail),
                  each(a.wings, b.wings),  combine(a.fallen, b.fallen)};
    for (int leg = 0; leg < kLegCount; ++leg) {
        const Footing& first = a.feet[leg];
        const Footing& second = b.feet[leg];
        result.feet[leg] = {each(first.offset, second.offset), combine(first.tilt, second.tilt),
                            combine(first.fold, second.fold),
                            combine(first.carried, second.carried)};
    }
    return result;
}

/// Level at a turning point and at the ends; elsewhere the harmonic mean of the two sides.
Stance SlopeAt(const Timeline& keys, std::size_t key) {
    if (key == 0 || key + 1 == keys.size()) return {};
    const auto slopeAfter = [&](std::size_t first) {
        return (keys[first + 1].second + keys[first].second * -1) *
               (1 / (keys[first + 1].first - keys[first].first));
    };
    // Slopes of 2 and 6 give 2 * 12 / 8 = 3, nearer the gentler side, which keeps the curve from
    // overshooting. Opposite signs give 0.
    return Zip(slopeAfter(key - 1), slopeAfter(key),
               [](float in, float out) { return in * out > 0 ? 2 * in * out / (in + out) : 0; });
}

}  // namespace

Stance operator+(const Stance& a, const Stance& b) {
    return Zip(a, b, std::plus());
}

Stance operator*(const Stance& stance, float factor) {
    return Zip(stance, stance, [factor](float number, float) { return number * factor; });
}

Stance Mix(const Stance& from, const Stance& to, float share) {
    return Zip(from, to, [share](float first, float last) { return Lerp(first, last, share); });
}

Stance StanceAt(const Timeline& keys, float time) {
    std::size_t key = 0;
    while (key + 2 < keys.size() && keys[key + 1].first <= time) ++key;
    const float span = keys[key + 1].first - keys[key].first;
    const float t = InverseLerp(keys[key].first, keys[key + 1].first, time);
    // A cubic Hermite curve. Slopes are per unit of time, so `span` brings them to the scale of
    // `t`. Halfway along they weigh span / 8 and -span / 8.
    return Mix(keys[key].second, keys[key + 1].second, SmoothStep(0, 1, t)) +
           SlopeAt(keys, key) * (span * t * (1 - t) * (1 - t)) +
           SlopeAt(keys, key + 1) * (span * t * t * (t - 1));
}

}  // namespace forge::animals
