/*
 * Holds the basic signal work: a retunable filter, a level meter and a WAV encoder. The filter
 * must be tuned before its first step, because its scale starts at 0 and would mute the high
 * output. Tuning leaves the two state values alone, so it can happen in the middle of a sound.
 */
#include "forge/sounds/signal.h"

#include <algorithm>
#include <cstdint>

namespace forge::sounds {

void Filter::Tune(float hertz, int rate, float resonance) {
    constexpr float kHighestShareOfRate = 0.47f;
    // The tangent grows without bound towards half the rate, hence the cap: 22560 Hz at a rate of
    // 48000.
    slope_ = std::tan(kPi * std::min(hertz / static_cast<float>(rate), kHighestShareOfRate));
    damping_ = 1 / resonance;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

Filter::Output Filter::Step(float input) {
    // Keeps the state clear of denormal numbers, which are slow, as it dies away.
    constexpr float kFloor = 1e-15f;
    // Solves for `high` directly, although it depends on the band and low outputs of this same
    // step; `scale_` holds the divisor of that solution.
    const float high = (input + kFloor - (damping_ + slope_) * band_ - low_) * scale_;
    const float band = band_ + slope_ * high;
    const float low = low_ + slope_ * band;
    band_ = band + slope_ * high;
    low_ = low + slope_ * band;
    return {low, band * damping_, high};
}

void HighPass(Samples& samples, float hertz, int rate) {
    Filter filter;
    filter.Tune(hertz, rate);
    for (float& sample : samples) sample = filter.Step(sample).high;
}

float LoudestLevel(std::span<const float> samples, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window, so one pass is enough. Input shorter than
        // `window` is still divided by the full window and reads lower.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

std::string EncodeWav(const Recording& recording) {
    const auto number = [](std::size_t value, int size) {
        std::string bytes;
        // Lowest byte first, as WAV requires. A negative sample wraps on conversion, and its low
        // two bytes are the right two's complement: -1 gives FF FF.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
        return bytes;
    };
    const auto chunk = [&](const char* tag, const std::string& body) {
        return tag + number(body.size(), 4) + body;
    };

    std::string data;
    for (std::size_t frame = 0; frame < recording.Frames(); ++frame) {
        for (const Samples& channel : recording.channels) {
            data += number(std::lround(std::clamp(channel[frame], -1.0f, 1.0f) * INT16_MAX), 2);
        }
    }
    constexpr int kPlainSamples = 1;
    const std::size_t frameSize = 2 * recording.channels.size();
    const std::string format = number(kPlainSamples, 2) + number(recording.channels.size(), 2) +
                               number(recording.rate, 4) + number(recording.rate * frameSize, 4) +
                               number(frameSize, 2) + number(16, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace forge::sounds
