#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animations.h"
#include "engine/animation/clip_state.h"

namespace engine {

/// Plays named clips on its object and the objects below it.
///
/// Switching the object off stops every clip where it is. A clip started while the object is off
/// waits for it to come on. Wherever a state is returned, null means that there is no such clip.
class ClipPlayer final : public Animated {
public:
    static void Describe(Description<ClipPlayer>& type);

    /// Under the clip's own name unless another is given. A clip already of that name is replaced.
    ClipState& AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name = {});

    ClipState* Find(std::string_view name) const;

    /// That of `defaultClip`, or the first when none is named.
    ClipState* DefaultState() const;
    std::vector<ClipState*> States() const;

    /// Stops the other clips of its layer. It goes on from its `time`, which is 0 after a stop.
    ClipState* Play(std::string_view name) { return CrossFade(name, 0); }
    ClipState* Play();

    /// Fades from what the layer last showed, or just plays when it showed nothing.
    ClipState* CrossFade(std::string_view name, float seconds);

    /// Stopping rewinds, and leaves the objects as they are.
    void Stop();
    void Stop(std::string_view name);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Poses the objects now, at the clips' present times, instead of waiting for the frame to.
    void Sample();

    void OnEnable() override;
    void OnDisable() override;

    std::string defaultClip;
    bool playOnEnable = false;

private:
    void Animate(float gameSeconds) override;
    void Pose();

    std::vector<std::shared_ptr<AnimationClip>> Clips() const;
    void AddClips(const std::vector<std::shared_ptr<AnimationClip>>& clips);

    std::vector<std::unique_ptr<ClipState>> states_;
    ClipRig rig_;

    /// Kept only for its memory.
    std::vector<ClipState*> shown_;
};

}  // namespace engine
