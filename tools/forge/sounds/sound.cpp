/*
 * Renders a sound from its layers to a mastered recording. The mixer expands each layer into
 * notes, follows references to patches recursively and adds the rendered samples into one growing
 * mix. What a layer passes down travels in a cue, copied and altered at each level. All chance
 * comes from one seeded generator, so changing the number or order of draws changes what follows.
 * Reverb, bass filter, loop folding, mastering and trimming then run in an order that matters.
 */
#include "forge/sounds/sound.h"

#include <algorithm>

#include "forge/sounds/measure.h"
#include "forge/sounds/phrase.h"

namespace forge::sounds {
namespace {

constexpr int kDeepestNesting = 8;
constexpr float kLowestHertz = 28;
/// The limiter leaves alone what is below its knee and never reaches its ceiling.
constexpr float kKnee = 0.5f;
constexpr float kCeiling = 0.89f;
constexpr float kInaudible = -58;
constexpr float kLastFadeSeconds = 0.02f;

/// What a layer inherits from those that play it.
struct Cue {
    float seconds = 0;
    // In decibels, and so added from level to level, while the factors in `touch` are multiplied.
    float gain = 0;
    float pan = 0;
    Touch touch = {};
    int depth = 0;
};

class Mixer {
public:
    Mixer(const Sound& sound, const Patches& patches, std::uint64_t seed)
        : sound_(sound),
          patches_(patches),
          random_(seed),
          mix_{sound.rate, std::vector<Samples>(sound.stereo ? 2 : 1)} {}

    // Moves the mix out, so it can be called only once for each mixer.
    Recording Finish() {
        for (const Layer& layer : sound_.layers) Schedule(layer, {});
        return std::move(mix_);
    }

private:
    void Schedule(const Layer& layer, const Cue& parent) {
        // At the top a beat follows the tempo, 0.5 s at 120. Inside a patch times are in seconds,
        // multiplied by the inherited stretch.
        const float beat = parent.depth == 0 ? 60 / sound_.tempo : parent.touch.stretch;
        // Without notes the layer plays once per key and repeat, as a default note of length 0,
        // which leaves the inherited hold and pitch alone.
        const Phrase phrase = layer.notes.IsEmpty()
                                  ? Phrase{.notes = {Note()}}
                                  : ReadPhrase(layer.notes, layer.step, sound_.beatsPerBar);
        float start = layer.at;
        for (int repeat = 0; repeat < layer.times; ++repeat) {
            for (const float key : layer.keys) {
                for (const Note& note : phrase.notes) {
                    Cue cue = Varied(parent, layer);
                    cue.seconds += (start + note.start + random_.Value() * layer.scatter) * beat;
                    cue.gain += note.gain + layer.fade * static_cast<float>(repeat);
                    cue.touch.pitch *= std::exp2((note.semitones + key) / 12);
                    if (note.length > 0) cue.touch.hold = note.length * beat;
                    Play(layer, cue);
                }
                // Keys follow one another and do not sound as a chord. A phrase of 4 beats with
                // two keys, played twice, starts at 0, 4, 8 and 12. If `every` and the phrase's
                // length are both 0, all start together, apart from scatter.
                start += layer.every > 0 ? layer.every : phrase.length;
            }
        }
    }

    Cue Varied(Cue cue, const Layer& layer) {
        constexpr float kGainPerVariation = 40;
        constexpr float kPanPerVariation = 6;
        // Each call draws anew, so gain, pan and speed vary independently. A `vary` of 0.05 allows
        // 2 dB, 0.3 of pan and 5% of speed either way.
        const auto variation = [&] { return random_.Range(-layer.vary, layer.vary); };
        cue.gain += layer.gain + variation() * kGainPerVariation;
        cue.pan += layer.pan + variation() * kPanPerVariation;
        cue.touch.speed *= layer.speed * (1 + variation());
        cue.touch.stretch *= layer.stretch;
        ++cue.depth;
        return cue;
    }

    void Play(const Layer& layer, const Cue& cue) {
        if (layer.play.IsEmpty()) {
            Add(layer.Render(cue.touch, sound_.rate, random_), cue);
            return;
        }
        const auto patch = patches_.find(layer.play.Text());
        if (patch == patches_.end())
            layer.play.Fail("there is no patch '" + layer.play.Text() + "'");
        // Bounds the recursion between `Play` and `Schedule`. Layers count from 1, so the ninth in
        // a chain fails if it plays yet another patch, even without a cycle.
        if (cue.depth > kDeepestNesting) layer.play.Fail("the patch plays itself");
        for (const Layer& part : patch->second) Schedule(part, cue);
    }

    void Add(const Samples& samples, const Cue& cue) {
        const std::size_t first = FramesIn(cue.seconds, sound_.rate);
        // The mix only ever grows, to the latest end so far; layers may arrive in any order of
        // time.
        mix_.Resize(std::max(mix_.Frames(), first + samples.size()));
        // Pan from -1 to 1 becomes 0 to 90, with 45 as the centre. Mono ignores pan and takes the
        // full gain.
        const Vec2 sides =
            sound_.stereo ? OnCircle(45 + 45 * std::clamp(cue.pan, -1.0f, 1.0f)) : Vec2(1);
        for (int side = 0; side < std::ssize(mix_.channels); ++side) {
            const float gain = FromDecibels(cue.gain) * sides[side];
            for (std::size_t i = 0; i < samples.size(); ++i) {
                mix_.channels[side][first + i] += samples[i] * gain;
            }
        }
    }

    const Sound& sound_;
    const Patches& patches_;
    Generator random_;
    Recording mix_;
};

void Fold(Recording& recording, std::size_t frames) {
    for (Samples& channel : recording.channels) {
        // Lays the tail over the start, as if the previous round were still ringing. With 48000
        // frames, frame 50000 lands on 2000, and the modulo also wraps tails longer than the loop.
        // `frames` must not be 0; a shorter recording is padded with silence.
        for (std::size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
    }
    recording.Resize(frames);
}

/// Has no memory, and so cannot open a seam in a loop.
float Limited(float sample) {
    if (std::abs(sample) <= kKnee) return sample;
    constexpr float kRoom = kCeiling - kKnee;
    // The curve leaves the knee with a slope of 1, so there is no corner. An input of 1 comes out
    // at about 0.83.
    return std::copysign(kKnee + kRoom * std::tanh((std::abs(sample) - kKnee) / kRoom), sample);
}

void Master(Recording& recording, float loudness) {
    // One gain for all channels keeps the stereo balance. Limiting comes afterwards and can leave
    // the result below the target.
    const float gain = FromDecibels(loudness - Loudness(recording));
    for (Samples& channel : recording.channels) {
        for (float& sample : channel) sample = Limited(sample * gain);
    }
}

/// A sound that has faded would otherwise keep one of the player's few sources busy.
void TrimSilence(Recording& recording) {
    const float threshold = FromDecibels(kInaudible);
    const auto isSilent = [&](const Samples& channel) {
        return std::abs(channel.back()) < threshold;
    };
    // Drops a frame only when every channel is below the threshold, about 0.0013, and keeps at
    // least one so that `back()` stays valid.
    while (recording.Frames() > 1 && std::ranges::all_of(recording.channels, isSilent)) {
        recording.Resize(recording.Frames() - 1);
    }
    const std::size_t fade =
        std::min(FramesIn(kLastFadeSeconds, recording.rate), recording.Frames() / 4);
    for (Samples& channel : recording.channels) {
        for (std::size_t i = 0; i < fade; ++i) {
            // Counts from the end, so the last sample becomes exactly 0. A very short clip has a
            // `fade` of 0 and skips the division.
            channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}

}  // namespace

void Layer::Describe(Description<Layer>& type) {
    type.Inherit<Voice>()
        .Field("play", &Layer::play)
        .Field("at", &Layer::at)
        .Field("gain", &Layer::gain)
        .Field("pan", &Layer::pan)
        .Field("speed", &Layer::speed)
        .Field("stretch", &Layer::stretch)
        .Field("times", &Layer::times)
        .Field("every", &Layer::every)
        .Field("fade", &Layer::fade)
        .Field("scatter", &Layer::scatter)
        .Field("vary", &Layer::vary)
        .Field("notes", &Layer::notes)
        .Field("step", &Layer::step)
        .Field("keys", &Layer::keys);
}

void Sound::Describe(Description<Sound>& type) {
    type.Field("layers", &Sound::layers)
        .Field("loudness", &Sound::loudness)
        .Field("rate", &Sound::rate)
        .Field("stereo", &Sound::stereo)
        .Field("tempo", &Sound::tempo)
        .Field("beatsPerBar", &Sound::beatsPerBar)
        .Field("loop", &Sound::loop)
        .Field("reverb", &Sound::reverb)
        .Field("aliases", &Sound::aliases);
}

Recording Sound::Render(const Patches& patches, std::uint64_t seed) const {
    Recording recording = Mixer(*this, patches, seed).Finish();
    if (reverb) reverb->Apply(recording);

    // Room for the filter to ring out.
    recording.Resize(recording.Frames() + FramesIn(4 / kLowestHertz, rate));
    // Filtered before folding, because the filter starts from rest: run over a finished loop, it
    // would treat the start differently from the end and open a seam.
    for (Samples& channel : recording.channels) HighPass(channel, kLowestHertz, rate);

    // The loop is given in beats: 8 at a tempo of 120 are 4 seconds.
    const std::size_t loopFrames = FramesIn(loop * 60 / tempo, rate);
    if (loopFrames > 0) Fold(recording, loopFrames);
    // Comes after folding, since the overlapped tail changes the level.
    Master(recording, loudness);
    // A loop must keep its exact length, and a fade would leave a dip at the join.
    if (loopFrames == 0) TrimSilence(recording);
    return recording;
}

}  // namespace forge::sounds
