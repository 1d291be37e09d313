/*
 * Checks loading WAV files, timing sounds without a device and mixing them with one. The helpers
 * assemble WAV files byte by byte, so a test can vary the format or cut a file short. Playback is
 * followed in two ways: IsPlaying goes by the engine's clock, while Listen renders samples from a
 * loopback speaker and measures them. The two advance separately, since running frames renders
 * nothing and rendering does not move the clock.
 */
#include "engine/audio/audio.h"

#include <bit>
#include <numbers>

#include "engine/audio/sound_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRate = 48'000;
constexpr int kToneHertz = 600;
constexpr int kToneLevel = 16'000;

std::string Bytes(std::uint32_t value, int count) {
    std::string bytes;
    // The lowest byte comes first, as WAV files store numbers; negative samples arrive wrapped to
    // 32 bits, and their low bytes are already right.
    for (int index = 0; index < count; ++index) bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

std::string Chunk(const std::string& id, const std::string& body) {
    // Chunks start at even offsets, so an odd body gets a padding byte that its size does not
    // count.
    return id + Bytes(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

std::string Wav(const std::string& data, int bits = 16, int channels = 1, int encoding = 1) {
    // Bytes in one sample of every channel: 2 for 16-bit mono, which makes 96,000 bytes a second.
    const int frameSize = channels * bits / 8;
    const std::string format = Bytes(encoding, 2) + Bytes(channels, 2) + Bytes(kRate, 4) +
                               Bytes(kRate * frameSize, 4) + Bytes(frameSize, 2) + Bytes(bits, 2);
    // The three-byte chunk ahead of the format makes the loader skip both a chunk it does not know
    // and its padding.
    return Chunk("RIFF",
                 "WAVE" + Chunk("note", "odd") + Chunk("fmt ", format) + Chunk("data", data));
}

class AudioTest : public support::EngineTest {
protected:
    /// Half a second of a steady tone.
    SoundSource& AddSource() {
        std::string data;
        for (int frame = 0; frame < kRate / 2; ++frame) {
            // A cycle takes 48,000 / 600 = 80 frames, so the clip holds exactly 300 and loops
            // without a click. The half frame keeps samples off zero, which makes the crossings
            // easy to count.
            const double turns = (frame + 0.5) * kToneHertz / kRate;
            data += Bytes(std::lround(kToneLevel * std::sin(2 * std::numbers::pi * turns)), 2);
        }
        AddFile("Sounds/tone.wav", Wav(data));
        return *Build("SoundSource: {clip: Sounds/tone}").GetComponent<SoundSource>();
    }

    std::shared_ptr<SoundClip> Load(const std::string& bytes) {
        // A new name each time keeps one file from standing in for another. Numbering starts at 0
        // in each test, which lets a test foretell the name in an error.
        const std::string path = fmt::format("clip{}", clips_++);
        AddFile(path + ".wav", bytes);
        return Resources::Get().Load<SoundClip>(path);
    }

    struct Heard {
        double level = 0;
        double hertz = 0;
    };

    /// Runs a frame, lets the mixer settle and listens to the left ear for a tenth of a second.
    Heard Listen() {
        RunFrames();
        std::vector<std::int16_t> samples(2 * kRate / 10);
        // The first 10 ms take up changes of volume or pitch and are overwritten by the second
        // call, which fills 4,800 stereo frames.
        Audio::Get().GetSpeaker()->Render(std::span(samples).first(samples.size() / 10));
        Audio::Get().GetSpeaker()->Render(samples);
        Heard heard;
        for (std::size_t index = 2; index < samples.size(); index += 2) {
            heard.level = std::max(heard.level, samples[index] / double{kToneLevel});
            // Even indices are the left ear. Each rise through zero is one cycle in a tenth of a
            // second, hence 10 Hz.
            if (samples[index - 2] < 0 && samples[index] >= 0) heard.hertz += 10;
        }
        return heard;
    }

private:
    int clips_ = 0;
};

TEST_F(AudioTest, EverySampleFormatGivesTheSameLevels) {
    const auto real = [](float value) { return Bytes(std::bit_cast<std::uint32_t>(value), 4); };
    // Each format holds one stereo frame at half level, up on the left and down on the right.
    // Eight-bit samples are unsigned around 128, so 0xc0 is (192 - 128) / 128 = 0.5.
    for (const std::string& wav : {Wav(Bytes(0xc0, 1) + Bytes(0x40, 1), 8, 2),
                                   Wav(Bytes(0x4000, 2) + Bytes(0xc000, 2), 16, 2),
                                   Wav(Bytes(0x400000, 3) + Bytes(0xc00000, 3), 24, 2),
                                   Wav(real(0.50002f) + real(-0.50002f), 32, 2, 3)}) {
        const auto clip = Load(wav);
        ASSERT_TRUE(clip);
        EXPECT_THAT(std::vector(clip->Samples().begin(), clip->Samples().end()),
                    ElementsAre(16384, -16384));
        EXPECT_FLOAT_EQ(clip->Length(), 1.0f / kRate);
    }
}

TEST_F(AudioTest, AMalformedFileIsOneErrorWithItsName) {
    const std::string good = Wav("12345678");
    // In turn: no samples, no channels, three channels, no bits per sample and an unsupported
    // encoding. No channels or no bits also make the frame size zero, which the loader must not
    // divide by.
    std::vector<std::string> damaged = {Wav(""), Wav("1234", 16, 0), Wav("123456", 16, 3),
                                        Wav("1234", 0), Wav("1234", 16, 1, 2)};
    // Cutting the file at every length covers a break inside each header and inside the samples.
    for (std::size_t size = 0; size < good.size(); ++size) damaged.push_back(good.substr(0, size));

    for (std::size_t index = 0; index < damaged.size(); ++index) {
        EXPECT_FALSE(Load(damaged[index])) << index;
        EXPECT_THAT(std::exchange(log.errors, {}),
                    ElementsAre(HasSubstr(fmt::format("clip{}.wav", index))));
    }
}

TEST_F(AudioTest, WithoutADeviceASoundLastsItsLengthOverItsPitchInRealTime) {
    SoundSource& source = AddSource();
    // Game time all but stands still, so only real time can end the sound.
    Time::Get().SetScale(1e-7f);
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        source.pitch = pitch;
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        // The clip lasts 0.5 s, so pitch 2 ends it after 0.25 s and pitch 0.5 after 1 s; the
        // checks fall 0.03 s on either side.
        RunSeconds(0.5 / pitch - 0.03);
        EXPECT_TRUE(source.IsPlaying()) << pitch;
        RunSeconds(0.06);
        EXPECT_FALSE(source.IsPlaying()) << pitch;
    }
}

TEST_F(AudioTest, APausedLoopGoesOnFromWhereItWasAndCountsAsOnePlay) {
    SoundSource& source = AddSource();
    std::vector<std::string> played;
    Audio::Get().played.Add(&source,
                            [&](const SoundClip& clip) { played.emplace_back(clip.Name()); });
    source.loop = true;
    source.Play();
    // Four passes of 0.5 s leave the loop 0.3 s into the fifth. The paused second does not count,
    // so 0.2 s remain once looping is off.
    RunSeconds(2.3);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunSeconds(1);

    source.loop = false;
    source.Play();
    RunSeconds(0.15);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(played, ElementsAre("tone"));
}

TEST_F(AudioTest, TheDeviceFollowsVolumePitchLoopFocusAndDestruction) {
    Audio::Get().SetSpeaker(Speaker::OpenLoopback(kRate));
    ASSERT_TRUE(Audio::Get().GetSpeaker());
    SoundSource& source = AddSource();
    source.loop = true;
    source.Play();
    const Heard plain = Listen();
    EXPECT_NEAR(plain.hertz, kToneHertz, 15);
    EXPECT_GT(plain.level, 0.5);

    source.volume = 0.5f;
    source.pitch = 2;
    // Each Listen renders 0.11 s, which at pitch 2 uses 0.22 s of the clip, so four of them run
    // across its loop point.
    for (int pass = 0; pass < 4; ++pass) {
        const Heard changed = Listen();
        EXPECT_NEAR(changed.hertz, 2 * kToneHertz, 15);
        EXPECT_NEAR(changed.level, plain.level / 2, 0.02);
    }

    // Losing focus silences the output without stopping the source, which is heard again at its
    // old level.
    runtime.SetFocused(false);
    EXPECT_LT(Listen().level, 0.001);
    EXPECT_TRUE(source.IsPlaying());
    runtime.SetFocused(true);
    EXPECT_NEAR(Listen().level, plain.level / 2, 0.02);

    source.Object().Destroy();
    EXPECT_LT(Listen().level, 0.001);
}

TEST_F(AudioTest, ASoundThatTheClockHasEndedRingsOutEvenIfItsClipIsUnloaded) {
    Audio::Get().SetSpeaker(Speaker::OpenLoopback(kRate));
    SoundSource& source = AddSource();
    source.Play();
    // No samples are rendered here, so the clock ends the sound before the mixer has played any of
    // it.
    RunSeconds(0.6);
    ASSERT_FALSE(source.IsPlaying());
    // A weak pointer, so that the test itself does not keep the clip loaded.
    const std::weak_ptr<SoundClip> clip = source.Clip();
    source.SetClip(nullptr);
    Resources::Get().UnloadUnused();

    EXPECT_GT(Listen().level, 0.5);
    // With the call above this makes 0.66 s, more than the clip's half second, so the mixer
    // finishes and lets go of it.
    for (int pass = 0; pass < 5; ++pass) Listen();
    Resources::Get().UnloadUnused();
    EXPECT_TRUE(clip.expired());
}

}  // namespace
}  // namespace engine
