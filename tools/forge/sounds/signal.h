#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "forge/core/math.h"

namespace forge::sounds {

using Samples = std::vector<float>;

/// One or two channels of equal length, with full scale at 1.
struct Recording {
    std::size_t Frames() const { return channels.front().size(); }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(rate); }
    void Resize(std::size_t frames) {
        for (Samples& channel : channels) channel.resize(frames);
    }

    int rate = 0;
    std::vector<Samples> channels;
};

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}
inline float ToDecibels(float amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-6f));
}

inline std::size_t FramesIn(float seconds, int rate) {
    return static_cast<std::size_t>(
        std::lround(std::max(seconds, 0.0f) * static_cast<double>(rate)));
}

/// A two-pole filter that stays stable while it is being retuned.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    static constexpr float kFlat = 0.707f;

    void Tune(float hertz, int rate, float resonance = kFlat);
    Output Step(float input);

private:
    float slope_ = 0;
    float damping_ = 0;
    float scale_ = 0;
    float band_ = 0;
    float low_ = 0;
};

void HighPass(Samples& samples, float hertz, int rate);

/// The root mean square of the loudest stretch of `window` samples.
float LoudestLevel(std::span<const float> samples, std::size_t window);

/// A 16-bit WAV file.
std::string EncodeWav(const Recording& recording);

}  // namespace forge::sounds
