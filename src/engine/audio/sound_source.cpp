/*
 * Plays a clip by keeping state and position itself and mirroring them to the speaker when there
 * is one. `Play` starts a voice at the stored position, `OnLateFrame` moves that position on and
 * hands changed tones to the voice, and `Pause` and `Stop` both silence it, but only `Stop`
 * rewinds.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"

namespace engine {

void SoundSource::Describe(Description<SoundSource>& type) {
    type.Property("clip", &SoundSource::Clip, &SoundSource::SetClip)
        .Field("volume", &SoundSource::volume)
        .Field("pitch", &SoundSource::pitch)
        .Field("loop", &SoundSource::loop)
        .Field("playOnEnable", &SoundSource::playOnEnable);
    type.Method("Play", &SoundSource::Play).Method("Stop", &SoundSource::Stop);
}

void SoundSource::SetClip(std::shared_ptr<SoundClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void SoundSource::Play() {
    if (!clip_ || !IsRunning()) return;
    const bool resumes = state_ == State::Paused;
    // Without a pause to resume, this ends the old voice and rewinds, so playing again starts
    // over.
    if (!resumes) Stop();

    state_ = State::Playing;
    positionTime_ = Time::Get().RealNow();
    if (Speaker* speaker = Audio::Get().GetSpeaker()) {
        voice_ = speaker->Start(clip_, position_, Tone());
    }
    if (!resumes) Audio::Get().played.Raise(*clip_);
}

void SoundSource::Pause() {
    if (!IsPlaying()) return;
    Silence();
    state_ = State::Paused;
}

void SoundSource::Stop() {
    if (IsPlaying()) Silence();
    state_ = State::Stopped;
    position_ = 0;
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnLateFrame() {
    if (!IsPlaying()) return;
    if (Speaker* speaker = Audio::Get().GetSpeaker()) speaker->Adjust(voice_, Tone());

    const double now = Time::Get().RealNow();
    // A negative pitch counts as 0, as it does in the speaker. At pitch 2, a frame of 0.02 seconds
    // moves the position by 0.04.
    position_ += (now - std::exchange(positionTime_, now)) * std::max(pitch, 0.0f);
    // In a clip of 3 seconds, 3.1 wraps to 0.1, which keeps a loop from meeting the end test
    // below.
    if (loop) position_ = std::fmod(position_, clip_->Length());

    // The device runs a little behind the clock, so its voice is left to ring out.
    if (position_ >= clip_->Length()) state_ = State::Stopped;
}

void SoundSource::Silence() {
    if (Speaker* speaker = Audio::Get().GetSpeaker()) speaker->Stop(voice_);
}

}  // namespace engine
