/*
 * Passes frame ends and pauses on to the speaker, if there is one, and registers the WAV loader
 * and the sound component.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_source.h"
#include "engine/audio/wav.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_type.h"

namespace engine {

void Audio::EndFrame() {
    if (speaker_) speaker_->Tidy();
}

void Audio::SetPaused(bool paused) {
    if (speaker_) speaker_->SetPaused(paused);
}

void RegisterAudio() {
    Resources::Get().AddLoader<SoundClip>(".wav", DecodeWav);
    ComponentRegistry::Get().Add<SoundSource>("SoundSource");
}

}  // namespace engine
