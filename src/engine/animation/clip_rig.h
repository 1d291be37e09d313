#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The properties that one player's clips drive, and the blending of those clips into a pose.
///
/// A pose is any number of `Add`s, highest layer first, and then `Apply`. A property that no added
/// clip keys is left alone. Objects may be destroyed while the rig points at them.
class ClipRig {
public:
    /// One track of a clip, joined to the property that it drives.
    struct Link {
        const ClipTrack* track = nullptr;
        std::uint32_t channel = 0;
        std::uint32_t cursor = 0;
    };
    using Binding = std::vector<Link>;

    /// Finds what `clip` keys below `root`, and reports and leaves out what is not there. The clip
    /// must outlive the binding.
    Binding Bind(const AnimationClip& clip, SceneObject& root);

    /// The weights within a layer add up to 1 at most.
    void Add(Binding& binding, float time, float weight, int layer);

    /// Where the weights fall short of 1, an object's rest pose makes up the difference.
    void Apply();

private:
    struct Channel {
        Ref<SceneObject> object;
        ClipTrack::Target target = ClipTrack::Target::Position;

        /// Only for a field.
        Ref<Component> component;
        const FieldInfo* field = nullptr;

        /// As it was before any clip touched it.
        Vec4 rest{0};

        // The pose being built. `share` is what the layers above `layer` have left to it.
        Vec4 sum{0};
        float weight = 0;
        float share = 1;
        int layer = 0;
        bool touched = false;

        void Mix(const Vec4& value, float amount);
        void Write();
    };

    /// The object is null when the track's target is missing.
    static Channel Resolve(const ClipTrack& track, SceneObject& root);

    std::vector<Channel> channels_;
};

}  // namespace engine
