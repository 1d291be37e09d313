#pragma once

#include <memory>

#include "engine/audio/sound_clip.h"
#include "engine/audio/speaker.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, the same in both ears wherever its object is.
///
/// It keeps its place in the clip by real time, whatever the time scale, and never asks the device.
/// So the game runs alike with sound and without. Disabling it stops it.
class SoundSource final : public Component {
public:
    static void Describe(Description<SoundSource>& type);

    /// May be null. The source keeps its clip alive.
    const std::shared_ptr<SoundClip>& Clip() const { return clip_; }

    /// Stops whatever was playing.
    void SetClip(std::shared_ptr<SoundClip> clip);

    /// Goes on from a pause, or else starts over. Does nothing without a clip, or while disabled.
    void Play();
    void Pause();
    void Stop();

    /// True from `Play` on; false while paused.
    bool IsPlaying() const { return state_ == State::Playing; }

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    /// These three may change during play. Volume is 0..1; pitch 2 is twice as fast.
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    bool playOnEnable = false;

private:
    enum class State { Stopped, Playing, Paused };

    Speaker::Tone Tone() const { return {volume, pitch, loop}; }
    void Silence();

    std::shared_ptr<SoundClip> clip_;
    State state_ = State::Stopped;
    Speaker::Voice voice_ = Speaker::kNoVoice;

    /// Seconds into the clip, and the real time at which that was so.
    double position_ = 0;
    double positionTime_ = 0;
};

}  // namespace engine
