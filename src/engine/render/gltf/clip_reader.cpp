/*
 * Turns a glTF animation into an engine clip, one track for each channel that moves a node of the
 * scene. `ReadClip` resolves the channel's target, node and sampler, `ReadKeys` pairs the
 * sampler's times with its values, and `ReadValues` brings those values into the engine's
 * left-handed space. Channels with a target that is not animated, or a node without a path, are
 * left out before their keys are read.
 */
#include "engine/render/gltf/clip_reader.h"

#include "engine/core/description.h"

namespace engine::gltf {
namespace {

using Target = ClipTrack::Target;

/// None for what the engine does not animate, such as morph weights.
std::optional<Target> TargetOf(std::string_view path) {
    if (path == "translation") return Target::Position;
    if (path == "rotation") return Target::Rotation;
    if (path == "scale") return Target::Scale;
    return std::nullopt;
}

std::vector<Vec4> ReadValues(const Document& document, int accessor, Target target) {
    std::vector<Vec4> values;
    if (target == Target::Rotation) {
        // Rotations fill all four components, while positions and scales are read as three and get
        // a zero for the fourth.
        for (const Vec4& turn : document.Floats<Vec4>(accessor)) values.push_back(Mirrored(turn));
        return values;
    }
    for (const Vec3& value : document.Floats<Vec3>(accessor)) {
        // Scales stay as they are: mirroring an axis twice, before and after a scale, cancels out.
        values.emplace_back(target == Target::Position ? Mirrored(value) : value, 0);
    }
    return values;
}

std::vector<ClipTrack::Key> ReadKeys(const Document& document,
                                     const tinygltf::AnimationSampler& sampler, Target target) {
    const std::vector<float> times = document.Floats<float>(sampler.input);
    const std::vector<Vec4> values = ReadValues(document, sampler.output, target);

    // A spline's value lies between its two slopes, which are dropped.
    const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    // `front` has something to look at because `Floats` refuses an empty accessor. Equal
    // neighbouring times count as sorted and pass.
    if (values.size() != times.size() * perKey || times.front() < 0 ||
        !std::ranges::is_sorted(times)) {
        document.File().Fail("an animation's times are out of order or do not match its values");
    }

    // A spline is played as straight lines between its values.
    const Easing easing = sampler.interpolation == "STEP" ? Easing::Step : Easing::Linear;
    std::vector<ClipTrack::Key> keys;
    for (std::size_t key = 0; key < times.size(); ++key) {
        // Adding `perKey / 2` picks the middle of a spline's three: key 2 takes value 2 * 3 + 1 =
        // 7 out of 6, 7 and 8. For other samplers it adds nothing.
        keys.push_back({times[key], values[key * perKey + perKey / 2], easing});
    }
    return keys;
}

}  // namespace

std::shared_ptr<AnimationClip> ReadClip(const Document& document,
                                        const tinygltf::Animation& animation,
                                        const std::vector<std::optional<std::string>>& nodePaths) {
    std::vector<ClipTrack> tracks;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::optional<Target> target = TargetOf(channel.target_path);
        if (!target) continue;
        // A node index outside the list fails the whole file, whereas a node that is listed
        // without a path just loses its track.
        const std::optional<std::string>& path =
            document.At(nodePaths, channel.target_node, "node");
        const auto& sampler = document.At(animation.samplers, channel.sampler, "animation sampler");
        if (path) tracks.push_back({*path, *target, ReadKeys(document, sampler, *target)});
    }
    const bool loops =
        document.Extras(animation.extras_json_string, animation.name).Get("loop", false);
    return std::make_shared<AnimationClip>(animation.name, std::move(tracks),
                                           loops ? WrapMode::Loop : WrapMode::Once);
}

}  // namespace engine::gltf
