#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace engine {

/// A value over time: cubic pieces between keys, holding the end values outside them.
///
/// In YAML a curve is a list of `[time, value]`, joined by straight lines, or of
/// `[time, value, slope]` or `[time, value, slopeIn, slopeOut]` where it should bend.
class Curve {
public:
    /// A missing slope aims straight at the neighbouring key.
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slopeIn;
        std::optional<float> slopeOut;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Keeps the keys in order of time.
    void AddKey(const Key& key);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return keys_; }
    bool IsEmpty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
