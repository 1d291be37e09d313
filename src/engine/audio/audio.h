#pragma once

#include <memory>

#include "engine/audio/speaker.h"
#include "engine/core/event.h"
#include "engine/core/service.h"

namespace engine {

/// Where all sound goes. Until it is given a speaker, sounds play in silence.
class Audio : public Service<Audio> {
public:
    /// Sounds that are playing already stay unheard. `speaker` may be null.
    void SetSpeaker(std::unique_ptr<Speaker> speaker) { speaker_ = std::move(speaker); }

    /// Null when there is none.
    Speaker* GetSpeaker() const { return speaker_.get(); }

    void EndFrame();
    void SetPaused(bool paused);

    /// Raised whenever a clip is played from its beginning.
    Event<const SoundClip&> played;

private:
    std::unique_ptr<Speaker> speaker_;
};

/// Adds the ".wav" loader and `SoundSource`.
void RegisterAudio();

}  // namespace engine
