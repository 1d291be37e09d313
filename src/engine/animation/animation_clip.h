#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/math.h"
#include "engine/resources/resource.h"

namespace engine {

/// What a clip does on reaching an end. `Once` stops playing; `Hold` plays on, showing that frame.
enum class WrapMode { Once, Loop, PingPong, Hold };

/// The keyed values of one property of one object.
struct ClipTrack {
    /// The first four are local to the object's parent. `Rotation` keys are quaternions as x, y, z,
    /// w and turn the short way; `Angles` keys are Euler angles, so they can make whole turns.
    enum class Target { Position, Rotation, Angles, Scale, Field };

    struct Key {
        float time = 0;
        Vec4 value{0};

        /// Paces the way to this key from the one before.
        Easing easing = Easing::Linear;
    };

    /// The value at `time`, holding the end values outside the keys; a rotation always comes as a
    /// quaternion. `cursor` remembers the key that was used, which spares the next call a search.
    Vec4 Sample(float time, std::uint32_t& cursor) const;

    /// From the object that plays the clip, as in "Hips/Spine"; empty for that object itself.
    std::string path;
    Target target = Target::Position;

    /// In order of time.
    std::vector<Key> keys;

    /// For a `Field`: the component's name as in a scene file, and one of its described fields.
    std::string component;
    std::string field;
};

/// A named piece of motion. It is shared among all who play it and knows none of them.
class AnimationClip final : public Resource {
public:
    /// Tracks without keys are dropped. The clip lasts until its last key.
    AnimationClip(std::string name, std::vector<ClipTrack> tracks, WrapMode wrap = WrapMode::Once);

    /// Reads a `.clip.yaml` file, or the same map written in place. Throws `DataError`.
    static std::shared_ptr<AnimationClip> FromData(const DataNode& data);

    const std::vector<ClipTrack>& Tracks() const { return tracks_; }
    float Length() const { return length_; }

    /// The mode that a player starts out with.
    WrapMode Wrap() const { return wrap_; }

private:
    std::vector<ClipTrack> tracks_;
    WrapMode wrap_;
    float length_ = 0;
};

}  // namespace engine
