#pragma once

#include <vector>

#include "animals/chance.h"

namespace kestrova {

/// `count` of the items, each choice as likely as any other, in their order. All of them if there
/// are no more than that.
template <class T>
std::vector<T> DrawInOrder(int count, const std::vector<T>& items) {
    std::vector<T> drawn;
    int remaining = static_cast<int>(items.size());
    for (const T& item : items) {
        if (DrawBelow(remaining--) >= count) continue;
        drawn.push_back(item);
        --count;
    }
    return drawn;
}

/// One of the items, which must not be empty, with a chance in proportion to its weight.
template <class T, class WeightOf>
const T& DrawByWeight(const std::vector<T>& items, WeightOf weightOf) {
    float total = 0;
    for (const T& item : items) total += weightOf(item);

    float remaining = Spread{0, total}.Draw();
    for (const T& item : items) {
        if (weightOf(item) > remaining) return item;
        remaining -= weightOf(item);
    }
    return items.back();
}

/// One of the items, which must not be empty.
template <class T>
const T& DrawOne(const std::vector<T>& items) {
    return items[DrawBelow(static_cast<int>(items.size()))];
}

}  // namespace kestrova
