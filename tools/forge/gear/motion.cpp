/*
 * Turns a clip's description into a Motion and works out where a path is at a given time.
 * Motion::Read sorts the clip's entries by key and hands each value to the reader that suits it,
 * with a carrier's keys going into a Path. Path checks its keys while it loads them, and At and
 * Slope rely on that order when they look up and blend neighbouring keys.
 */
#include "forge/gear/motion.h"

#include "engine/core/description.h"

namespace forge::gear {
namespace {

// The order has to follow the enum Carrier, because ReadCarrier casts an index in this table to
// it.
constexpr std::array<std::string_view, kCarrierCount> kCarrierNames = {
    "view", "gun", "action", "magazine", "round", "casing", "grenade", "ring", "goggles"};

std::vector<HandKey> ReadHandKeys(const engine::DataNode& list) {
    std::vector<HandKey> keys;
    for (const engine::DataNode& item : list.Items()) {
        const auto& values = item.Items();
        if (values.size() != 2 && values.size() != 3)
            item.Fail("expected [time, hold] or [time, hold, offset]");
        keys.push_back(
            {values[0].As<float>(), values[1], values.size() > 2 ? values[2].As<Vec3>() : Vec3(0)});
    }
    return keys;
}

}  // namespace

Carrier ReadCarrier(const engine::DataNode& name) {
    const auto found = std::ranges::find(kCarrierNames, name.Text());
    if (found == kCarrierNames.end()) name.Fail("nothing that moves is called " + name.Text());
    return static_cast<Carrier>(found - kCarrierNames.begin());
}

Pose ReadPose(const engine::DataNode& node) {
    if (node.Items().size() == 3) return {node.As<Vec3>()};
    const auto numbers = node.As<std::array<float, 6>>();
    return {{numbers[0], numbers[1], numbers[2]}, FromEuler({numbers[3], numbers[4], numbers[5]})};
}

Path::Path(const engine::DataNode& keys) {
    for (const engine::DataNode& item : keys.Items()) {
        const auto numbers = item.As<std::vector<float>>();
        Key key{};
        if (numbers.empty() || numbers.size() > key.size())
            item.Fail("a key has one to seven numbers");
        std::ranges::copy(numbers, key.begin());
        // Strictly rising times keep the divisors in Slope above 0, so a second key at 0.5 fails.
        if (!keys_.empty() && key[0] <= keys_.back()[0]) item.Fail("the keys' times must rise");
        keys_.push_back(key);
    }
}

// The harmonic mean of the chords on either side: 2 and 6 give 2 * 12 / 8 = 3. It is 0 at both
// ends, beside a flat chord and where the direction turns, so the path rests there instead of
// overshooting.
float Path::Slope(std::size_t key, std::size_t channel) const {
    if (key == 0 || key + 1 == keys_.size()) return 0;
    const auto chord = [&](std::size_t from) {
        return (keys_[from + 1][channel] - keys_[from][channel]) /
               (keys_[from + 1][0] - keys_[from][0]);
    };
    const float product = chord(key - 1) * chord(key);
    return product > 0 ? 2 * product / (chord(key - 1) + chord(key)) : 0;
}

Pose Path::At(float time) const {
    if (keys_.empty()) return {};
    std::size_t from = 0;
    while (from + 2 < keys_.size() && keys_[from + 1][0] < time) ++from;
    const std::size_t to = std::min(from + 1, keys_.size() - 1);
    const float span = keys_[to][0] - keys_[from][0];
    const float t = InverseLerp(keys_[from][0], keys_[to][0], time);
    // A cubic Hermite curve: a smooth blend plus a term for the slopes that vanishes at both keys.
    // From 0 to 10 over a span of 2, with slopes 3 and 0, halfway is 5 + 2 * 0.25 * 1.5 = 5.75.
    // Angles are blended as plain numbers, so a path can make a full turn.
    const auto value = [&](std::size_t channel) {
        return glm::mix(keys_[from][channel], keys_[to][channel], SmoothStep(0, 1, t)) +
               span * t * (1 - t) * (Slope(from, channel) * (1 - t) - Slope(to, channel) * t);
    };
    return {{value(1), value(2), value(3)}, FromEuler({value(4), value(5), value(6)})};
}

// A path with a single key covers no time, as its first and last key are the same.
bool Path::Covers(float time) const {
    return !keys_.empty() && keys_.front()[0] <= time && time < keys_.back()[0];
}

Motion Motion::Read(const engine::DataNode& node) {
    Motion motion;
    motion.length = node["length"].As<float>();
    if (motion.length <= 0) node.Fail("a clip's length must be above 0");
    for (const auto& [key, value] : node.Entries()) {
        if (key == "loops") {
            motion.loops = value.As<bool>();
        } else if (key == "root") {
            motion.root = ReadPose(value);
        } else if (key == "sounds") {
            motion.sounds = value.As<std::map<std::string, float>>();
        } else if (key == "left" || key == "right") {
            motion.hands[static_cast<std::size_t>(key == "left" ? Side::Left : Side::Right)] =
                ReadHandKeys(value);
        } else if (key != "length") {
            // Whatever key is left has to name a carrier, so a misspelt one fails in ReadCarrier.
            engine::DataNode name = value;
            name.SetText(key);
            motion.paths[static_cast<std::size_t>(ReadCarrier(name))] = Path(value);
        }
    }
    return motion;
}

}  // namespace forge::gear
