#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "framework/core/singleton.h"
#include "profile/sound_names.h"

namespace kestrova {

class AssetBase;

/// The game's one sound player: music and sounds by name, on ten sources that outlive scenes.
///
/// Music starts only while the music setting is on, and sounds only while the sound setting is.
/// Delays and fades are in game seconds; the clips themselves play on whatever the time scale.
class AudioManager final : public SingletonDontDestoryVelmor<AudioManager>, public SoundNames {
public:
    static constexpr int MAX_AUDIOS = 10;

    /// One more sound asset than this is kept loaded.
    static constexpr int MAX_LOAD_AUDIOS = 10;

    static void Describe(Description<AudioManager>& type);

    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// `fadeOut` covers the clip's last seconds.
    void PlayMusic(std::string_view name, bool isLoop = false, float fadeIn = 0, float fadeOut = 0,
                   float delay = 0);

    /// The source that took the sound; null when sounds are off or there is no such clip. A delayed
    /// sound takes a source anew when its time comes.
    engine::SoundSource* PlaySoundR(std::string_view name, bool isLoop, float fadeIn, float fadeOut,
                                    float delay);
    void PlaySound(std::string_view name, float delay = 0) { PlaySoundR(name, false, 0, 0, delay); }
    void PlaySound(std::string_view name, float fadeIn, float fadeOut) {
        PlaySoundR(name, false, fadeIn, fadeOut, 0);
    }
    void PlaySound(std::string_view name, bool isLoop, float fadeIn, float fadeOut, float delay) {
        PlaySoundR(name, isLoop, fadeIn, fadeOut, delay);
    }
    void PlaySoundOneShot(std::string_view name, float pitch, float volumeScale);
    void PlaySoundAdjustPitch(std::string_view name, float startPitch, float endPitch, float time);

    /// Starts the music after `delay`, and again about every `time` seconds.
    void PlayMusicClock(std::string_view name, float fadeIn, float fadeOut, float delay,
                        float time);

    /// The first source that is playing this clip.
    void Stop(std::string_view name, float fadeOut = 0);

    /// Also drops everything that is pending.
    void StopAll(float time = 0);
    void CanCelDelay();

    /// Only the loops go on afterwards.
    void Pause();
    void Resume();

    /// Null for a name that is neither preset nor in the asset list.
    std::shared_ptr<engine::SoundClip> GetClips(std::string_view name);

    /// The source of the first pending event for this clip, or null.
    engine::SoundSource* GetAudioSource(std::string_view name) const;

    /// The names of the clips that sound now, in source order.
    std::vector<std::string> PlayingClips() const;

    /// Clips that stay loaded for the whole run.
    std::vector<std::shared_ptr<engine::SoundClip>> LoadClips;

private:
    enum class AudioEventType { FadeOut, FadeIn, DelayIn, Clock, PitchOut };

    struct Request {
        std::string name;
        bool isMusic = false;
        bool isLoop = false;
        float fadeIn = 0;
        float fadeOut = 0;
    };

    /// Something that takes time. Fades-in and pitch slides count `currentTime` up to `time`; the
    /// others count it down to 0.
    struct AudioEvent {
        AudioEventType type;
        Ref<engine::SoundSource> targetSource;
        float time = 0;
        float currentTime = 0;
        Request request;
        float startPitch = 1;
        float endPitch = 1;
        bool isOver = false;
    };

    engine::SoundSource* Start(const Request& request, float delay);

    /// A free source, or else the last one, cleared of all that was done to it.
    engine::SoundSource& GetAudioSource();
    void FadeOutOrStop(engine::SoundSource& source, float seconds);
    void Advance(std::size_t index, float seconds);
    void AddClipsLoad(AssetBase& asset);

    std::array<Ref<engine::SoundSource>, MAX_AUDIOS> mAudioSourceList;
    std::vector<Ref<engine::SoundSource>> pausedLoops_;
    std::vector<AudioEvent> mCurrentAudioList;

    /// Oldest first. The asset manager keeps its entries for the whole run.
    std::vector<AssetBase*> HaveLoadAssetBaseList;
    bool isPause = false;
};

/// The sound player, which the first scene brings.
inline AudioManager& Sounds() {
    assert(AudioManager::Instance());
    return *AudioManager::Instance();
}

}  // namespace kestrova
