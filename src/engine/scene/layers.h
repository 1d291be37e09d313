/*
 * Packs a set of layers into one 32-bit word, with bit n for layer n, so that union, intersection
 * and complement are single bitwise operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/codec.h"

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of layers. In YAML it is a list of layers, `all`, or `{except: [...]}`.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        // A layer must be from 0 to 31, as shifting a 32-bit value any further is undefined.
        for (const int layer : layers) bits_ |= 1u << layer;
    }

    static constexpr LayerMask All() { return ~LayerMask(); }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }

    // The shift binds tighter than `&`: with bits 9, layer 3 gives 9 >> 3 = 1, so that layer is in
    // the set.
    constexpr bool Has(int layer) const { return (bits_ >> layer & 1) != 0; }
    constexpr std::uint32_t Bits() const { return bits_; }

    constexpr LayerMask operator~() const { return FromBits(~bits_); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits_ | other.bits_); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits_ & other.bits_); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t bits_ = 0;
};

/// Fails unless `node` holds a layer's number.
int ReadLayer(const DataNode& node);

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& value, const DataNode& node, const Linker*);
};

}  // namespace engine
