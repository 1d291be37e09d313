#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data_node.h"
#include "forge/core/model.h"
#include "forge/gear/hand_rig.h"

namespace forge::gear {

/// Something that a clip can move and a hand can hold on to.
enum class Carrier { View, Gun, Action, Magazine, Round, Casing, Grenade, Ring, Goggles };
inline constexpr std::size_t kCarrierCount = 9;

/// Fails unless `name` is a carrier's, in lower case.
Carrier ReadCarrier(const engine::DataNode& name);

/// Reads `[x, y, z]` or `[x, y, z, pitch, yaw, roll]`.
Pose ReadPose(const engine::DataNode& node);

/// A carrier's way through a clip, as keys `[time, x, y, z, pitch, yaw, roll]`. Missing numbers
/// are 0. It eases out of and into every rest, and never overshoots a key.
class Path {
public:
    Path() = default;
    explicit Path(const engine::DataNode& keys);

    Pose At(float time) const;
    /// Whether `time` has reached the first key but not yet the last, on which a clip may rest.
    bool Covers(float time) const;

private:
    using Key = std::array<float, 7>;

    float Slope(std::size_t key, std::size_t channel) const;

    std::vector<Key> keys_;
};

/// From this time on a hand is in a hold, moved by `offset`; between keys it is on its way.
struct HandKey {
    float time = 0;
    engine::DataNode hold;
    Vec3 offset{0};
};

/// One clip as the catalogue writes it, for any gun.
struct Motion {
    static Motion Read(const engine::DataNode& node);

    float length = 1;
    bool loops = false;
    /// Where the game puts the model's root during this clip, if not at the hip.
    std::optional<Pose> root;
    std::array<Path, kCarrierCount> paths;
    std::array<std::vector<HandKey>, 2> hands;  ///< By `Side`; empty for one that stays put.
    std::map<std::string, float> sounds;        ///< When each is due.
};

}  // namespace forge::gear
