/*
 * Plays voices through OpenAL Soft. Opening makes a device and then a context, which the
 * constructor makes current because the later `al` calls act on the current one. `Start` gives
 * each voice a source of its own, bound to a buffer that all voices of a clip share. `Adjust` and
 * `Stop` find the source by voice number, and `Tidy` frees what has ended. The default and the
 * loopback device differ only in how they are opened and in their attributes.
 */
#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

class OpenAlSpeaker final : public Speaker {
public:
    /// Takes over `device`, which may be null, and closes it again on failure.
    static std::unique_ptr<Speaker> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;

        // Our sounds are mixed for two speakers already; headphone filters would only dull them.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
        // The 0 just appended ends the list, so callers pass their attributes without one.
        ALCcontext* context = alcCreateContext(device, attributes.data());
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        return std::make_unique<OpenAlSpeaker>(device, context);
    }

    OpenAlSpeaker(ALCdevice* device, ALCcontext* context)
        : device_(device, alcCloseDevice), context_(context, alcDestroyContext) {
        alcMakeContextCurrent(context);
    }

    // Sources go before the buffers they read, and both while the context is still current.
    // `context_` is declared after `device_`, so it is then destroyed first, as the device must
    // outlive it.
    ~OpenAlSpeaker() override {
        for (auto& [voice, playing] : voices_) alDeleteSources(1, &playing.source);
        for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    Voice Start(const std::shared_ptr<SoundClip>& clip, double seconds, Tone tone) override {
        const ALuint buffer = BufferOf(clip);
        ALuint source = 0;
        alGenSources(1, &source);
        // The 0 from above is still there when no source could be made.
        if (source == 0) return kNoVoice;

        // OpenAL may give a deleted source's name out again. A number of our own keeps a caller's
        // old voice from reaching a newer sound.
        const Voice voice = ++lastVoice_;
        voices_[voice] = {source, clip};
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(seconds));
        // This finds the source through `voices_`, so the entry has to be made first.
        Adjust(voice, tone);
        alSourcePlay(source);
        return voice;
    }

    void Adjust(Voice voice, Tone tone) override {
        const auto found = voices_.find(voice);
        if (found == voices_.end()) return;
        const ALuint source = found->second.source;
        alSourcef(source, AL_GAIN, std::clamp(tone.volume, 0.0f, 1.0f));
        alSourcef(source, AL_PITCH, std::max(tone.pitch, 0.0f));
        alSourcei(source, AL_LOOPING, tone.loop);
    }

    void Stop(Voice voice) override {
        // An unknown voice extracts an empty handle, so stopping one twice does nothing.
        if (auto entry = voices_.extract(voice)) alDeleteSources(1, &entry.mapped().source);
    }

    void SetPaused(bool paused) override {
        for (const auto& [voice, playing] : voices_) {
            if (paused) alSourcePause(playing.source);
            // Only paused sources are played again, because playing one that had run out would
            // start it from its beginning.
            if (!paused && StateOf(playing) == AL_PAUSED) alSourcePlay(playing.source);
        }
        // The mixer's thread would otherwise go on mixing silence.
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_.get());
    }

    void Tidy() override {
        // Voices go first: erasing one may release the last hold on its clip, whose buffer the
        // second pass can then delete at once. Sources held by `SetPaused` are not `AL_STOPPED`,
        // so they stay.
        std::erase_if(voices_, [](const auto& entry) {
            const bool ended = StateOf(entry.second) == AL_STOPPED;
            if (ended) alDeleteSources(1, &entry.second.source);
            return ended;
        });
        std::erase_if(buffers_, [](const auto& entry) {
            const bool unused = entry.first.expired();
            if (unused) alDeleteBuffers(1, &entry.second);
            return unused;
        });
    }

    void Render(std::span<std::int16_t> samples) override {
        // The call counts frames, not samples: 1024 stereo samples are 512 frames.
        alcRenderSamplesSOFT(device_.get(), samples.data(),
                             static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    /// Holds its clip, because a buffer cannot be deleted while a source reads it.
    struct Playing {
        ALuint source = 0;
        std::shared_ptr<SoundClip> clip;
    };

    static ALint StateOf(const Playing& playing) {
        ALint state = AL_STOPPED;
        alGetSourcei(playing.source, AL_SOURCE_STATE, &state);
        return state;
    }

    ALuint BufferOf(const std::shared_ptr<SoundClip>& clip) {
        // A clip seen for the first time gets an entry of 0, which means that its buffer is still
        // to be made. Being a reference, it lets `alGenBuffers` write straight into the map.
        ALuint& buffer = buffers_[clip];
        if (buffer == 0) {
            const auto samples = clip->Samples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                         clip->FramesPerSecond());
        }
        return buffer;
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_;
    // The keys are weak so that the map does not keep clips alive. Ordering them by owner still
    // works once a clip has expired, and a new clip at an old address is not mistaken for it.
    std::map<std::weak_ptr<SoundClip>, ALuint, std::owner_less<>> buffers_;
    std::map<Voice, Playing> voices_;
    Voice lastVoice_ = kNoVoice;
};

}  // namespace

std::unique_ptr<Speaker> Speaker::OpenDefault() {
    return OpenAlSpeaker::Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Speaker> Speaker::OpenLoopback(int framesPerSecond) {
    // `Render` halves its sample count and takes 16-bit values, so it depends on the stereo and
    // short formats asked for here.
    return OpenAlSpeaker::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                               {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_SHORT_SOFT, ALC_FREQUENCY, framesPerSecond});
}

}  // namespace engine
