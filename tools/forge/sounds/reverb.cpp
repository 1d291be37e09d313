/*
 * Gives a recording an echo tail. A copy of the sound is smeared by a chain of short diffusers and
 * then circulates in eight delay lines that feed one another. The result is scaled by comparing
 * its energy with that of the direct sound and added on top. The recording must be lengthened
 * first, because the echoes get exactly as many frames as their input.
 */
#include "forge/sounds/reverb.h"

#include <array>
#include <numeric>

namespace forge::sounds {
namespace {

/// No two have a common measure, so that their echoes never line up.
constexpr std::array kLineSeconds = {0.0297f, 0.0371f, 0.0411f, 0.0437f,
                                     0.0533f, 0.0619f, 0.0713f, 0.0797f};
constexpr std::array kDiffuserSeconds = {0.0047f, 0.0036f, 0.0127f, 0.0093f};

/// Smears each click into many without colouring the sound.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float kFeedback = 0.65f;
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The slot holds what was written `delay` samples ago and must be read before it is
        // overwritten. A click of 1 comes out as -0.65 at once and as 1 - 0.65 * 0.65 = 0.5775 one
        // delay later.
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + kFeedback * delayed;
        samples[i] = delayed - kFeedback * line[i % delay];
    }
}

double Energy(const std::vector<Samples>& channels) {
    double energy = 0;
    for (const Samples& channel : channels) {
        energy = std::inner_product(channel.begin(), channel.end(), channel.begin(), energy);
    }
    return energy;
}

struct Line {
    Samples memory;
    float feedback = 0;
    float smoothed = 0;
};

/// Delay lines that each feed all the others, losing treble on every trip.
std::vector<Samples> Echoes(const Reverb& reverb, const Recording& dry) {
    std::vector<Samples> input = dry.channels;
    for (Samples& channel : input) {
        for (const float seconds : kDiffuserSeconds) Diffuse(channel, FramesIn(seconds, dry.rate));
    }
    std::vector<Line> lines;
    for (const float seconds : kLineSeconds) {
        // The loss per trip is in proportion to the trip's time, so long and short lines fade at
        // the same pace. At size 1 and 1.5 seconds, the 0.0297 s line loses 1.19 dB a trip, a
        // factor of 0.87. The extra frame keeps the memory from being empty.
        lines.push_back({Samples(FramesIn(seconds * reverb.size, dry.rate) + 1),
                         FromDecibels(-60 * seconds * reverb.size / reverb.seconds)});
    }
    const float follow = 1 - std::exp(-2 * kPi * reverb.lowpass / static_cast<float>(dry.rate));

    std::vector<Samples> wet(input.size(), Samples(dry.Frames()));
    for (std::size_t frame = 0; frame < dry.Frames(); ++frame) {
        float sum = 0;
        // All lines are read before the next loop writes to them, since each reflection needs the
        // complete sum.
        for (Line& line : lines) {
            line.smoothed += (line.memory[frame % line.memory.size()] - line.smoothed) * follow;
            sum += line.smoothed;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            const std::size_t side = i % input.size();
            // This mixing keeps the energy: a lone 1 becomes 0.75 in its own line and -0.25 in the
            // seven others, whose squares add up to 1. Decay thus comes only from `feedback` and
            // the treble loss.
            const float reflected = line.smoothed - sum * 2 / kLineSeconds.size();
            line.memory[frame % line.memory.size()] =
                input[side][frame] + reflected * line.feedback;
            wet[side][frame] += i % 4 < 2 ? line.smoothed : -line.smoothed;
        }
    }
    return wet;
}

}  // namespace

void Reverb::Describe(Description<Reverb>& type) {
    type.Field("seconds", &Reverb::seconds)
        .Field("gain", &Reverb::gain)
        .Field("size", &Reverb::size)
        .Field("lowpass", &Reverb::lowpass);
}

void Reverb::Apply(Recording& recording) const {
    recording.Resize(recording.Frames() + FramesIn(seconds, recording.rate));
    const std::vector<Samples> wet = Echoes(*this, recording);
    const double wetEnergy = Energy(wet);
    // Without echoes there is nothing to scale, and the division below would fail.
    if (!(wetEnergy > 0)) return;
    const auto scale =
        static_cast<float>(FromDecibels(gain) * std::sqrt(Energy(recording.channels) / wetEnergy));
    for (std::size_t side = 0; side < wet.size(); ++side) {
        for (std::size_t i = 0; i < recording.Frames(); ++i) {
            recording.channels[side][i] += wet[side][i] * scale;
        }
    }
}

}  // namespace forge::sounds
