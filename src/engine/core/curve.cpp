/*
 * Keeps keys sorted by time as they are added, which lets evaluation find the surrounding pair by
 * binary search.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

void Curve::AddKey(const Key& key) {
    // A key goes after those of equal time, so two keys at one time make a step whose later key
    // counts from that time on.
    keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Key::time), key);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    // A Hermite piece, written as the straight line plus how far each end bends away from it.
    const Key& from = *(next - 1);
    // Never zero, since `from` is at or before `time` and `next` is strictly after it.
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    // From (0, 0) with slopeOut 0 to (2, 4), the rise is 4 and startBend -4, so time 1 gives 2 -
    // 0.5 = 1.5.
    const float startBend = from.slopeOut ? *from.slopeOut * span - rise : 0;
    const float endBend = next->slopeIn ? *next->slopeIn * span - rise : 0;
    const float t = (time - from.time) / span;
    return from.value + rise * t + t * (1 - t) * (startBend * (1 - t) - endBend * t);
}

}  // namespace engine
