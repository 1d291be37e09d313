/*
 * Builds clips from data and gives a track's value at a moment. `FromData` walks the nested map
 * and has the helpers read each key list; the constructor then drops, aligns and shortens tracks.
 * `Sample` relies on the result having at least one key per track, in order of time. A finished
 * clip does not change, so the search position lies with the caller in `cursor`, and several
 * players can share one clip.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <utility>

#include "engine/core/description.h"

namespace engine {
namespace {

using Key = ClipTrack::Key;
using Target = ClipTrack::Target;

Vec4 Interpolate(const std::vector<Key>& keys, float time, std::uint32_t& cursor) {
    if (time >= keys.back().time) return keys.back().value;
    if (time <= keys.front().time) return keys.front().value;
    // The returns above leave a time strictly between the first and last key, so the search stops
    // before the end. Equal times make a jump: with keys at 0, 1, 1 and 2, time 1 moves the cursor
    // to the second key at 1. `to` is thus later than `from`, and the division never meets 0.
    if (time < keys[cursor].time) cursor = 0;
    while (keys[cursor + 1].time <= time) ++cursor;

    const Key& from = keys[cursor];
    const Key& to = keys[cursor + 1];
    const float share = (time - from.time) / (to.time - from.time);
    return glm::mix(from.value, to.value,
                    to.easing == Easing::Linear ? share : Ease(to.easing, share));
}

/// A quaternion and its negative are one rotation. With neighbours on the same side, mixing them
/// turns the short way.
void AlignRotations(std::vector<Key>& keys) {
    // Each key is compared with a neighbour that is already aligned, so a flip carries on down the
    // list.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (glm::dot(keys[i - 1].value, keys[i].value) < 0) keys[i].value = -keys[i].value;
    }
}

/// One number stands for all channels, a short list leaves the rest at 1, and "#" begins a colour.
Vec4 ReadValue(const DataNode& node) {
    if (node.IsText()) {
        return node.Text().starts_with('#') ? node.As<Color>().ToVec4() : Vec4(node.As<float>());
    }
    const auto numbers = node.As<std::vector<float>>();
    // Must come before the copy, which would run past the four channels with a longer list.
    if (numbers.size() < 2 || numbers.size() > 4) node.Fail("expected 1 to 4 numbers");
    Vec4 value(1);
    std::ranges::copy(numbers, &value.x);
    return value;
}

std::vector<Key> ReadKeys(const DataNode& list) {
    std::vector<Key> keys;
    for (const DataNode& item : list.Items()) {
        const std::vector<DataNode>& parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) {
            item.Fail("a key is [time, value] or [time, value, easing]");
        }
        const float time = parts[0].As<float>();
        if (time < (keys.empty() ? 0 : keys.back().time)) item.Fail("keys must run forward from 0");
        keys.push_back({time, ReadValue(parts[1])});
        if (parts.size() == 3) keys.back().easing = parts[2].As<Easing>();
    }
    return keys;
}

ClipTrack ReadTrack(const std::string& path, const std::string& property, const DataNode& keys) {
    ClipTrack track{.path = path == "." ? "" : path, .keys = ReadKeys(keys)};
    // Only the first dot splits, so "A.b.c" is the field "b.c" of the component "A".
    if (const std::size_t dot = property.find('.'); dot != std::string::npos) {
        track.target = Target::Field;
        track.component = property.substr(0, dot);
        track.field = property.substr(dot + 1);
    } else if (property == "rotation") {
        track.target = Target::Angles;
    } else if (property == "scale") {
        track.target = Target::Scale;
    } else if (property != "position") {
        keys.Fail("\"" + property + "\" is not position, rotation, scale or Component.field");
    }
    return track;
}

}  // namespace

Vec4 ClipTrack::Sample(float time, std::uint32_t& cursor) const {
    const Vec4 value = Interpolate(keys, time, cursor);
    if (target != Target::Angles) return value;
    // The angles are mixed before they are converted, so halfway from 0 to a full turn lies half a
    // turn.
    const Quat rotation = FromEuler(Vec3(value));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

AnimationClip::AnimationClip(std::string name, std::vector<ClipTrack> tracks, WrapMode wrap)
    : tracks_(std::move(tracks)), wrap_(wrap) {
    path = std::move(name);
    std::erase_if(tracks_, [](const ClipTrack& track) { return track.keys.empty(); });
    for (ClipTrack& track : tracks_) {
        // Taken before the track is shortened: a still track with keys at 0 and 3 keeps only the
        // one at 0, but the clip still lasts 3 seconds.
        length_ = std::max(length_, track.keys.back().time);
        // Goes before the comparison below, so that a quaternion and its negative count as
        // unchanged.
        if (track.target == Target::Rotation) AlignRotations(track.keys);

        // Baked clips are full of tracks that never change.
        const auto isAsFirst = [&](const Key& key) { return key.value == track.keys[0].value; };
        if (std::ranges::all_of(track.keys, isAsFirst)) track.keys = {track.keys[0]};
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromData(const DataNode& data) {
    data.AllowOnly({"name", "wrap", "tracks"});
    std::vector<ClipTrack> tracks;
    for (const auto& [object, properties] : data["tracks"].Entries()) {
        for (const auto& [property, keys] : properties.Entries()) {
            tracks.push_back(ReadTrack(object, property, keys));
        }
    }
    return std::make_shared<AnimationClip>(data.Get<std::string>("name", ""), std::move(tracks),
                                           data.Get("wrap", WrapMode::Once));
}

}  // namespace engine
