#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/sound_clip.h"

namespace engine {

/// A sound device. It only makes the noise: what counts as playing is decided by `Audio`.
///
/// At most one exists at a time.
class Speaker {
public:
    /// Names one sounding of a clip. Calls with a voice that has ended do nothing.
    using Voice = unsigned;
    static constexpr Voice kNoVoice = 0;

    /// How a voice sounds; it may change while the voice plays.
    struct Tone {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    /// The desktop's default output, or null if there is none.
    static std::unique_ptr<Speaker> OpenDefault();
    /// A device that is heard only through `Render`, or null if the library has none.
    static std::unique_ptr<Speaker> OpenLoopback(int framesPerSecond);

    virtual ~Speaker() = default;

    /// Starts `clip` some seconds in. Gives `kNoVoice` if the device has no room for it.
    virtual Voice Start(const std::shared_ptr<SoundClip>& clip, double seconds, Tone tone) = 0;
    virtual void Adjust(Voice voice, Tone tone) = 0;
    virtual void Stop(Voice voice) = 0;

    /// Holds every voice where it is and lets the device sleep, or carries on.
    virtual void SetPaused(bool paused) = 0;
    /// Frees the voices that have run out and the device's copies of clips that are gone.
    virtual void Tidy() = 0;
    /// Mixes the next interleaved stereo samples of a loopback device.
    virtual void Render(std::span<std::int16_t> samples) = 0;
};

}  // namespace engine
