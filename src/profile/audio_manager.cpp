/*
 * Plays clips by name on a fixed set of sources and runs timed events for fades, delays, pitch
 * slides and repeats. Requests pass through Start, which checks the setting, finds the clip, takes
 * a source, and plays it or queues a delay. OnFrame moves the events on, and those for delays and
 * repeats lead back into Start. Events point at sources that may be given to another clip, so
 * taking a source must also end what was pending for it. The sources are made in OnWake, which has
 * to come before any playing.
 */
#include "profile/audio_manager.h"

#include "content/assets/asset_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "profile/player_settings.h"

namespace kestrova {
namespace {

using engine::SoundSource;

/// Repeating music comes this many seconds early or late, at most.
constexpr float kClockJitter = 2.5f;

}  // namespace

void AudioManager::Describe(Description<AudioManager>& type) {
    type.Field("LoadClips", &AudioManager::LoadClips);
}

void AudioManager::OnWake() {
    SingletonDontDestoryVelmor::OnWake();
    // Without this object as the instance no sources are made and the list stays null, which is
    // why OnDestroy tests each entry.
    if (!Exists()) return;

    // As children they share this object's life, across scenes and to its end.
    for (int i = 0; i < MAX_AUDIOS; ++i) {
        mAudioSourceList[i] =
            Object().AddChild(fmt::format("Audios_{}", i)).AddComponent<SoundSource>();
    }
}

void AudioManager::OnDestroy() {
    for (SoundSource* source : mAudioSourceList) {
        if (source) source->Object().DestroyNow();
    }
    SingletonDontDestoryVelmor::OnDestroy();
}

std::shared_ptr<engine::SoundClip> AudioManager::GetClips(std::string_view name) {
    if (name.empty()) return nullptr;
    // Preset clips come first, so one of them hides an asset of the same name.
    for (const auto& clip : LoadClips) {
        if (clip && clip->Name() == name) return clip;
    }

    AssetBase* asset =
        AssetManager::Instance() ? AssetManager::Instance()->GetAsset(name) : nullptr;
    if (!asset) {
        Log::Warning("Audios Has NO{}", name);
        return nullptr;
    }
    // Only an asset loaded here enters the list. Playing it again does not move it, so the list is
    // in order of loading, not of last use.
    if (!asset->IsLoad()) {
        asset->Load();
        AddClipsLoad(*asset);
    }
    return asset->LoadAsset<engine::SoundClip>(name);
}

void AudioManager::AddClipsLoad(AssetBase& asset) {
    // An asset that is listed but had to be loaded again moves to the end and pushes nothing out.
    const bool isNew = std::erase(HaveLoadAssetBaseList, &asset) == 0;
    // Tested before the new one is added: with 10 listed the list grows to 11, and with 11 the
    // oldest goes first.
    if (isNew && std::ssize(HaveLoadAssetBaseList) > MAX_LOAD_AUDIOS) {
        // A source that is playing it holds the clip, and plays on.
        HaveLoadAssetBaseList.front()->UnLoad(true);
        HaveLoadAssetBaseList.erase(HaveLoadAssetBaseList.begin());
    }
    HaveLoadAssetBaseList.push_back(&asset);
}

// Always gives a source. When all are busy the last one is taken, and its clip is cut off.
SoundSource& AudioManager::GetAudioSource() {
    const auto idle =
        std::ranges::find_if(mAudioSourceList, [](SoundSource* one) { return !one->IsPlaying(); });
    if (idle == mAudioSourceList.end()) Log::Warning("Audios Has Max");
    SoundSource& source = idle == mAudioSourceList.end() ? *mAudioSourceList.back() : **idle;

    // Nothing meant for its last clip may reach the next.
    for (AudioEvent& event : mCurrentAudioList) {
        // Events are marked, not erased, because this can run inside OnFrame's loop, which goes by
        // index. Delays survive, since they need only their request and take a source anew when
        // they are due.
        if (event.targetSource == &source && event.type != AudioEventType::DelayIn)
            event.isOver = true;
    }
    // Otherwise Resume would play this source on behalf of a loop that it no longer holds.
    std::erase(pausedLoops_, &source);
    source.Stop();
    source.volume = source.pitch = 1;
    return source;
}

// Looks at events, not at sources: a clip that plays with no fade or slide pending is not found,
// and a clock event gives null because it has no source.
SoundSource* AudioManager::GetAudioSource(std::string_view name) const {
    for (const AudioEvent& event : mCurrentAudioList) {
        if (!event.isOver && event.request.name == name) return event.targetSource;
    }
    return nullptr;
}

std::vector<std::string> AudioManager::PlayingClips() const {
    std::vector<std::string> names;
    for (const SoundSource* source : mAudioSourceList) {
        if (source && source->IsPlaying()) names.emplace_back(source->Clip()->Name());
    }
    return names;
}

SoundSource* AudioManager::Start(const Request& request, float delay) {
    // Delayed and repeated starts come through here again, so a setting switched off in the
    // meantime still silences them.
    if (!(request.isMusic ? PlayerSettings::ReadMusic() : PlayerSettings::ReadSound()))
        return nullptr;
    const auto clip = GetClips(request.name);
    if (!clip) return nullptr;

    SoundSource& source = GetAudioSource();
    source.SetClip(clip);
    source.loop = request.isLoop;
    // Nothing plays yet, and the fades are queued only by the second Start. The source is not
    // reserved, so another sound may take it first.
    if (delay > 0) {
        mCurrentAudioList.push_back({AudioEventType::DelayIn, source, delay, delay, request});
        return &source;
    }

    // The event counts down the clip's whole length. For a 30 second clip with a fade of 5, the
    // volume is left alone for 25 seconds and is capped at 0.4 with 2 seconds left. When it ends
    // it stops the source, even one that loops.
    if (request.fadeOut > 0) {
        mCurrentAudioList.push_back(
            {AudioEventType::FadeOut, source, request.fadeOut, clip->Length(), request});
    }
    if (request.fadeIn > 0) {
        // Silent before Play, so that nothing is heard at full volume before the first frame of
        // the fade.
        source.volume = 0;
        mCurrentAudioList.push_back({AudioEventType::FadeIn, source, request.fadeIn, 0, request});
    }
    source.Play();
    return &source;
}

void AudioManager::PlayMusic(std::string_view name, bool isLoop, float fadeIn, float fadeOut,
                             float delay) {
    Start({std::string(name), true, isLoop, fadeIn, fadeOut}, delay);
}

SoundSource* AudioManager::PlaySoundR(std::string_view name, bool isLoop, float fadeIn,
                                      float fadeOut, float delay) {
    return Start({std::string(name), false, isLoop, fadeIn, fadeOut}, delay);
}

void AudioManager::PlaySoundOneShot(std::string_view name, float pitch, float volumeScale) {
    // Pitch and volume must be set after Start, which resets both to 1.
    if (SoundSource* source = Start({std::string(name)}, 0)) {
        source->pitch = pitch;
        source->volume = volumeScale;
    }
}

void AudioManager::PlaySoundAdjustPitch(std::string_view name, float startPitch, float endPitch,
                                        float time) {
    const Request request{std::string(name)};
    SoundSource* source = Start(request, 0);
    // Without a positive time the sound plays at its normal pitch; this also keeps Advance from
    // dividing by zero.
    if (!source || time <= 0) return;
    source->pitch = startPitch;
    mCurrentAudioList.push_back(
        {AudioEventType::PitchOut, source, time, 0, request, startPitch, endPitch});
}

void AudioManager::PlayMusicClock(std::string_view name, float fadeIn, float fadeOut, float delay,
                                  float time) {
    if (!PlayerSettings::ReadMusic()) return;
    // The event has no source, as each round takes one through Start. Its first countdown is the
    // delay, and later ones are about `time` long.
    mCurrentAudioList.push_back({AudioEventType::Clock,
                                 nullptr,
                                 time,
                                 delay,
                                 {std::string(name), true, false, fadeIn, fadeOut}});
}

void AudioManager::FadeOutOrStop(SoundSource& source, float seconds) {
    if (seconds <= 0) return source.Stop();
    mCurrentAudioList.push_back({AudioEventType::FadeOut, source, seconds, seconds});
}

// Only a source that is playing matches, so a delayed start of the same clip still goes ahead.
void AudioManager::Stop(std::string_view name, float fadeOut) {
    for (SoundSource* source : mAudioSourceList) {
        if (source->IsPlaying() && source->Clip()->Name() == name)
            return FadeOutOrStop(*source, fadeOut);
    }
}

void AudioManager::StopAll(float time) {
    // A fade that ends sooner goes on. Were it begun anew, leaving scenes faster than it takes
    // would keep their loops fading for ever, until every source is taken.
    std::erase_if(mCurrentAudioList, [time](const AudioEvent& event) {
        return event.type != AudioEventType::FadeOut || event.currentTime > time;
    });
    pausedLoops_.clear();
    for (SoundSource* source : mAudioSourceList) {
        const bool fades = std::ranges::any_of(mCurrentAudioList, [&](const AudioEvent& event) {
            return event.targetSource == source;
        });
        // A source that is not playing gets 0, which stops it without queuing a fade.
        if (!fades) FadeOutOrStop(*source, source->IsPlaying() ? time : 0);
    }
}

// Clocks stay, even one still waiting for its first start.
void AudioManager::CanCelDelay() {
    std::erase_if(mCurrentAudioList,
                  [](const AudioEvent& event) { return event.type == AudioEventType::DelayIn; });
}

void AudioManager::Pause() {
    isPause = true;
    for (SoundSource* source : mAudioSourceList) {
        // Noted before the pause, while the source still counts as playing. Sounds that do not
        // loop are not noted, so Resume leaves them silent.
        if (source->IsPlaying() && source->loop) pausedLoops_.emplace_back(source);
        source->Pause();
    }
}

void AudioManager::Resume() {
    isPause = false;
    for (SoundSource* source : std::exchange(pausedLoops_, {})) source->Play();
}

void AudioManager::OnFrame() {
    // Holds only the events. Start does not test the flag, so a sound begun during a pause plays,
    // but its fade waits for Resume.
    if (isPause) return;

    // By index: starting a delayed clip adds events, and those wait for the next frame.
    const float seconds = engine::Time::Get().Delta();
    for (std::size_t i = 0, count = mCurrentAudioList.size(); i < count; ++i) {
        // An event can end earlier in this same loop, when a start takes its source.
        if (!mCurrentAudioList[i].isOver) Advance(i, seconds);
    }
    std::erase_if(mCurrentAudioList, [](const AudioEvent& event) { return event.isOver; });
}

// Start may add to the event list and so move it in memory. The reference to the event must not be
// used after that call, and the request is handed over as a copy.
void AudioManager::Advance(std::size_t index, float seconds) {
    AudioEvent& event = mCurrentAudioList[index];
    SoundSource* source = event.targetSource;
    // Taken before the time moves, so a fade in begins at 0 and a fade out at full. The last step
    // of a fade in therefore sets 1 outright.
    const float progress = engine::InverseLerp(0, event.time, event.currentTime);
    const bool countsUp =
        event.type == AudioEventType::FadeIn || event.type == AudioEventType::PitchOut;
    event.currentTime += countsUp ? seconds : -seconds;
    event.isOver = countsUp ? event.currentTime >= event.time : event.currentTime <= 0;

    switch (event.type) {
        case AudioEventType::FadeOut:
            // From wherever the volume is, so that a quiet clip does not leap up before it fades.
            source->volume = std::min(source->volume, progress);
            if (event.isOver) source->Stop();
            break;
        case AudioEventType::FadeIn: source->volume = event.isOver ? 1 : progress; break;
        case AudioEventType::PitchOut:
            source->pitch =
                engine::Lerp(event.startPitch, event.endPitch, event.currentTime / event.time);
            break;
        case AudioEventType::DelayIn:
            // Starting with no delay queues the fades now, so they run from when the clip is
            // heard.
            if (event.isOver) Start(Request(event.request), 0);
            break;
        case AudioEventType::Clock:
            // Clearing the mark keeps the clock from being swept away after the loop. With a time
            // of 60 the next start comes after 57.5 to 62.5 seconds.
            if (!std::exchange(event.isOver, false)) break;
            event.currentTime =
                event.time + engine::Random::Get().Range(-kClockJitter, kClockJitter);
            Start(Request(event.request), 0);
            break;
    }
}

}  // namespace kestrova
