/*
 * Turns a voice's settings into samples. A raw tone is summed from decaying partials or from
 * running oscillators, levelled, mixed with noise and distorted, then filtered, levelled again and
 * given its envelope. One short-lived object carries the buffer through these stages and moves it
 * out at the end, so it can finish once. The stages draw from one shared generator, so changing
 * their order or number of draws changes what a given seed sounds like.
 */
#include "forge/sounds/voice.h"

#include <algorithm>
#include <complex>
#include <utility>

#include "forge/core/noise.h"

void engine::Codec<forge::sounds::Sweep>::Read(forge::sounds::Sweep& sweep, const DataNode& node,
                                               const Linker*) {
    sweep.hertz = node.IsText() ? std::vector{node.As<float>()} : node.As<std::vector<float>>();
    // `Sweep::At` divides neighbouring frequencies and reads the last one, so a sweep that is read
    // needs at least one number, all of them positive.
    if (sweep.hertz.empty() || *std::ranges::min_element(sweep.hertz) <= 0) {
        node.Fail("expected frequencies above 0");
    }
}

namespace forge::sounds {
namespace {

constexpr float kTurn = 2 * kPi;
/// Sweeps are followed every so many samples.
constexpr std::size_t kControlStep = 8;
constexpr float kUnisonSpread = 0.006f;
constexpr float kLevelWindowSeconds = 0.04f;
/// The natural logarithm of a fall of 60 dB.
constexpr float kDiedAway = -6.908f;

/// Rounds off a jump at phase 0, which would otherwise alias.
float Rounding(float phase, float step) {
    // `phase` lies from 0 up to 1 and `step` is its advance per sample. Only samples within one
    // step of the jump are changed. With a step of 0.1, phase 0.95 gives 0.25 and phase 0.05 gives
    // -0.25, so the saw passes through 0.65 and -0.65 instead of 0.9 and -0.9.
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    const float after = std::max(0.0f, 1 - phase / step);
    return before * before - after * after;
}

float Oscillate(Wave wave, float phase, float step, Generator& random) {
    const auto saw = [step](float at) { return 2 * at - 1 - Rounding(at, step); };
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Saw: return saw(phase);
        // Two saws half a turn apart differ by a constant: at phase 0.25 this is -0.5 - 0.5 = -1,
        // and at 0.75 it is 0.5 + 0.5 = 1. Both jumps are rounded on the way.
        case Wave::Square: return saw(phase) - saw(glm::fract(phase + 0.5f));
        // The step is pitch over rate, so it serves as the chance of a click in one sample: 100 Hz
        // at a rate of 32000 gives 1 in 320.
        case Wave::Crackle: return random.Chance(step) ? random.Range(-1.0f, 1.0f) : 0;
        default: return random.Range(-1.0f, 1.0f);
    }
}

/// A string plucked near one end, whose high harmonics die first.
std::vector<Vec3> StringPartials() {
    constexpr int kHarmonics = 24;
    constexpr float kPluckedAt = 0.17f;
    constexpr float kRingSeconds = 5;
    std::vector<Vec3> partials;
    for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
        const auto order = static_cast<float>(harmonic);
        // The ratio is stretched a little above the whole number, so harmonic 24 sits at about
        // 24.55. The pluck position nearly removes harmonic 6, as 6 * 0.17 is close to a whole
        // number. Harmonic 1 rings for 5 seconds and harmonic 24 for about 0.5.
        partials.emplace_back(order * (1 + 4e-5f * order * order),
                              ToDecibels(std::abs(std::sin(kPi * order * kPluckedAt)) / order),
                              kRingSeconds / (0.6f + 0.4f * order));
    }
    return partials;
}

/// One playing of a voice, stage by stage.
class Performance {
public:
    Performance(const Voice& voice, const Touch& touch, int rate, Generator& random)
        : voice_(voice), touch_(touch), rate_(rate), random_(random) {
        // The voice's own length wins, then its decay, both stretched; the note's hold is used as
        // it is. At least one sample is held, because `Follow` divides by this.
        const float own = (voice.length > 0 ? voice.length : voice.decay) * touch.stretch;
        held_ = std::max(own > 0 ? own : touch.hold, Seconds(1));
        samples_.resize(FramesIn(held_ + voice.release * touch.stretch, rate));
    }

    Samples Finish() {
        if (voice_.wave == Wave::Struck || voice_.wave == Wave::Plucked) {
            for (const Vec3& partial :
                 voice_.wave == Wave::Struck ? voice_.partials : StringPartials()) {
                AddPartial(partial);
            }
        } else {
            for (int copy = 0; copy < voice_.unison; ++copy) AddOscillator(copy);
        }
        // Levelling here makes the share of breath and the bite of the drive independent of how
        // many partials or copies were summed. The second call makes up for what the drive and
        // filters changed.
        Normalize();
        Roughen();
        Resonate();
        if (!voice_.lowpass.hertz.empty()) Pass(samples_, voice_.lowpass, &Filter::Output::low);
        if (!voice_.highpass.hertz.empty()) Pass(samples_, voice_.highpass, &Filter::Output::high);
        Normalize();
        Shape();
        return std::move(samples_);
    }

private:
    float Seconds(std::size_t frame) const {
        return static_cast<float>(frame) / static_cast<float>(rate_);
    }
    // Frames in the release lie beyond the held time, and `At` clamps them to the sweep's last
    // frequency.
    float Follow(const Sweep& sweep, std::size_t frame) const {
        return sweep.At(Seconds(frame) / held_) * touch_.speed;
    }

    void AddPartial(Vec3 partial) {
        // The pitch is read once, at the start, so partials follow neither a sweep nor vibrato. A
        // step of half a cycle or more is past what the rate can carry and would fold back as a
        // false tone.
        const double step = Follow(voice_.pitch, 0) * touch_.pitch * partial.x * Seconds(1);
        if (step >= 0.5) return;
        const float ringing = partial.z * touch_.stretch;
        // Each multiplication turns the state by one sample's angle and shrinks it, which saves a
        // sine and an exponential per sample. After `ringing` seconds the product has fallen to a
        // thousandth. Doubles keep the error of so many multiplications small.
        const std::complex<double> turn = std::polar<double>(
            std::exp(kDiedAway / ringing / static_cast<double>(rate_)), kTurn * step);
        std::complex<double> state = FromDecibels(partial.y);
        // At 1.5 times the ringing the partial is 90 dB down, so the rest is skipped.
        const std::size_t end = std::min(samples_.size(), FramesIn(ringing * 1.5f, rate_));
        for (std::size_t i = 0; i < end; ++i, state *= turn) {
            samples_[i] += static_cast<float>(state.imag());
        }
    }

    void AddOscillator(int copy) {
        // Copies spread evenly around the true pitch: three get -0.4%, 0 and +0.4%, while a single
        // one is not detuned.
        const float detune = 1 + kUnisonSpread * static_cast<float>(2 * copy + 1 - voice_.unison) /
                                     static_cast<float>(voice_.unison);
        const float track = random_.Range(0.0f, 1000.0f);
        float phase = copy == 0 ? 0 : random_.Range(0.0f, 0.99f);
        float step = 0;
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            // Only the step is renewed here. The phase carries on, so a change of pitch makes no
            // jump in the wave.
            if (i % kControlStep == 0) {
                const float time = Seconds(i);
                const float wobble =
                    voice_.vibrato.y * std::sin(kTurn * voice_.vibrato.x * time + track) +
                    voice_.jitter.y * noise::Value(Vec2(voice_.jitter.x * time, track));
                step = Follow(voice_.pitch, i) * touch_.pitch * detune * (1 + wobble) * Seconds(1);
            }
            samples_[i] += Oscillate(voice_.wave, phase, step, random_);
            phase = glm::fract(phase + step);
        }
    }

    void Roughen() {
        // Uniform noise within this range has a mean square of 1.73 * 1.73 / 3, about 1, to match
        // the levelled tone it is mixed with.
        constexpr float kUnitNoise = 1.73f;
        for (float& sample : samples_) {
            sample = Lerp(sample, random_.Range(-kUnitNoise, kUnitNoise), voice_.breath);
            if (voice_.drive > 0) sample = std::tanh(sample * voice_.drive);
        }
    }

    void Pass(Samples& samples, const Sweep& sweep, float Filter::Output::*output,
              float resonance = Filter::kFlat) const {
        // The filter keeps its state from sample to sample, so each pass starts a new one. Frame 0
        // tunes it before its first step.
        Filter filter;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (i % kControlStep == 0) filter.Tune(Follow(sweep, i), rate_, resonance);
            samples[i] = filter.Step(samples[i]).*output;
        }
    }

    void Resonate() {
        if (voice_.bands.empty()) return;
        // The bands work side by side: each filters the same source and adds to a buffer that
        // starts at zero. The unfiltered source itself is not kept.
        const Samples source = std::exchange(samples_, Samples(samples_.size()));
        for (const Band& band : voice_.bands) {
            Samples ringing = source;
            Pass(ringing, band.at, &Filter::Output::band, band.q);
            const float gain = FromDecibels(band.gain);
            for (std::size_t i = 0; i < source.size(); ++i) samples_[i] += ringing[i] * gain;
        }
    }

    void Normalize() {
        constexpr float kSilence = 1e-9f;
        // A clip shorter than the window is measured whole. Near silence is set to 0 rather than
        // divided by almost nothing.
        const std::size_t window = std::min(FramesIn(kLevelWindowSeconds, rate_), samples_.size());
        const float level = LoudestLevel(samples_, window);
        for (float& sample : samples_) sample = level > kSilence ? sample / level : 0;
    }

    /// Attack and release are quarter circles, so a release that overlaps an equal attack keeps
    /// the power of noise level: this is how a bed of wind closes its loop.
    void Shape() {
        const auto rise = [](float share) { return share < 1 ? std::sin(share * kPi / 2) : 1; };
        // At least one sample, since a time of 0 over an attack of 0 would not be a number.
        const float attack = std::max(voice_.attack * touch_.stretch, Seconds(1));
        const float release = std::max(voice_.release * touch_.stretch, Seconds(1));
        const float fall = voice_.decay > 0 ? kDiedAway / (voice_.decay * touch_.stretch) : 0;
        const float track = random_.Range(0.0f, 1000.0f);
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            const float time = Seconds(i);
            float level = rise(time / attack) * rise(Seconds(samples_.size() - 1 - i) / release);
            // The decay counts from the end of the attack. With a decay of 0.5 seconds the
            // exponent falls by about 13.8 a second, so half a second later the level is a
            // thousandth.
            if (fall < 0 && time > attack) level *= std::exp(fall * (time - attack));
            if (voice_.tremolo.y > 0) {
                // The gain swings between 1 less the depth and 1, starting at its lowest: a depth
                // of 0.4 gives 0.6 to 1.
                level *= 1 - voice_.tremolo.y * (1 + std::cos(kTurn * voice_.tremolo.x * time)) / 2;
            }
            if (voice_.flutter.y > 0) {
                level *= 1 + voice_.flutter.y * noise::Value(Vec2(voice_.flutter.x * time, track));
            }
            samples_[i] *= level;
        }
    }

    const Voice& voice_;
    Touch touch_;
    int rate_;
    Generator& random_;
    float held_ = 0;
    Samples samples_;
};

}  // namespace

float Sweep::At(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(hertz.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 == hertz.size()) return hertz.back();
    // Interpolates by ratio, so equal times cover equal musical intervals: 100 to 400 Hz is at 200
    // halfway. The last point, or a single one, has no successor and has returned already.
    return hertz[index] * std::pow(hertz[index + 1] / hertz[index], glm::fract(place));
}

void Band::Describe(Description<Band>& type) {
    type.Field("at", &Band::at).Field("q", &Band::q).Field("gain", &Band::gain);
}

void Voice::Describe(Description<Voice>& type) {
    type.Field("wave", &Voice::wave)
        .Field("pitch", &Voice::pitch)
        .Field("partials", &Voice::partials)
        .Field("unison", &Voice::unison)
        .Field("breath", &Voice::breath)
        .Field("vibrato", &Voice::vibrato)
        .Field("jitter", &Voice::jitter)
        .Field("tremolo", &Voice::tremolo)
        .Field("flutter", &Voice::flutter)
        .Field("drive", &Voice::drive)
        .Field("bands", &Voice::bands)
        .Field("lowpass", &Voice::lowpass)
        .Field("highpass", &Voice::highpass)
        .Field("length", &Voice::length)
        .Field("attack", &Voice::attack)
        .Field("decay", &Voice::decay)
        .Field("release", &Voice::release);
}

Samples Voice::Render(const Touch& touch, int rate, Generator& random) const {
    return Performance(*this, touch, rate, random).Finish();
}

}  // namespace forge::sounds
