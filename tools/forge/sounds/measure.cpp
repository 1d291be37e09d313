/*
 * Measures a rendered recording and draws it, leaving the recording itself unchanged. Peak,
 * loudness and the loop join each come out as one number, gathered over the channels. The picture
 * is built column by column in parallel, and its spectrogram works out the strength of one
 * frequency for each pixel, so the cost grows with the image's area.
 */
#include "forge/sounds/measure.h"

#include <algorithm>
#include <complex>

#include "forge/core/color.h"
#include "forge/core/thread_pool.h"

namespace forge::sounds {
namespace {

constexpr float kLowestShown = 40;
constexpr float kHighestShown = 16000;
constexpr float kShownDecibels = 80;

/// The strength of one frequency around `center`, heard over a number of its own cycles.
float Strength(const Samples& samples, int rate, std::ptrdiff_t center, float hertz) {
    constexpr float kCycles = 24;
    // Half the window, whose full width is held between 8 and 100 ms. At 1000 Hz, 24 cycles take
    // 24 ms, so 12 ms each way; at 40 Hz the cap leaves only 4 cycles.
    const auto reach =
        static_cast<std::ptrdiff_t>(FramesIn(std::clamp(kCycles / hertz, 0.008f, 0.1f) / 2, rate));
    const std::complex<float> turn = std::polar(1.0f, 2 * kPi * hertz / static_cast<float>(rate));
    std::complex<float> probe = 1;
    std::complex<float> sum = 0;
    const std::ptrdiff_t end = std::min(center + reach, std::ssize(samples));
    for (auto i = std::max<std::ptrdiff_t>(center - reach, 0); i < end; ++i, probe *= turn) {
        const float offset = static_cast<float>(i - center) / static_cast<float>(reach);
        const float window = 1 - offset * offset;
        sum += probe * (samples[i] * window * window);
    }
    // The window sums to about 16/15 of `reach` and a sine yields half its amplitude, so a
    // full-scale sine reads about 1.07. The divisor stays the same near the ends, where missing
    // frames count as silence.
    return std::abs(sum) * 2 / static_cast<float>(reach);
}

}  // namespace

float Peak(const Recording& recording) {
    float peak = 0;
    for (const Samples& channel : recording.channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return ToDecibels(peak);
}

float Loudness(const Recording& recording) {
    constexpr float kDeepBass = 100;
    constexpr float kWindowSeconds = 0.2f;
    float level = 0;
    // Copied, because the filter works in place. The louder channel decides, not the sum.
    for (Samples channel : recording.channels) {
        HighPass(channel, kDeepBass, recording.rate);
        level = std::max(level, LoudestLevel(channel, FramesIn(kWindowSeconds, recording.rate)));
    }
    return ToDecibels(level);
}

float Seam(const Recording& recording) {
    const std::size_t count = recording.Frames();
    const std::size_t reach = std::min(FramesIn(0.01f, recording.rate), count / 2);
    float worst = 0;
    for (const Samples& channel : recording.channels) {
        // Bend at one frame, 0 on a straight line. Indices wrap, so frame 0 has the last frame as
        // its neighbour; this needs at least one frame.
        const auto kink = [&](std::size_t i) {
            return std::abs(channel[(i + count - 1) % count] - 2 * channel[i] +
                            channel[(i + 1) % count]);
        };
        // The floor keeps silence around the join from dividing by zero.
        float sharpest = 1e-4f;
        for (std::size_t i = 1; i < reach; ++i) {
            sharpest = std::max({sharpest, kink(i), kink(count - 1 - i)});
        }
        worst = std::max(worst, std::max(kink(0), kink(count - 1)) / sharpest);
    }
    return worst;
}

Image Portrait(const Recording& recording, int width, int height) {
    const std::vector<Vec3> heat = {Rgb(0x000004), Rgb(0x3B0F70), Rgb(0xB5367A), Rgb(0xFB8861),
                                    Rgb(0xFCFDBF)};
    const Samples& samples = recording.channels.front();
    const int waveHeight = height / 4;
    Image portrait(width, height, Rgba(0x101418));
    ParallelFor(width, [&](std::size_t column) {
        const auto x = static_cast<int>(column);
        const std::ptrdiff_t first = std::ssize(samples) * x / width;
        const std::ptrdiff_t last = std::ssize(samples) * (x + 1) / width;
        // With fewer samples than columns a range can be empty, so at least one sample is taken.
        const auto [low, high] = std::minmax_element(samples.begin() + first,
                                                     samples.begin() + std::max(last, first + 1));
        const auto row = [&](float sample) {
            return static_cast<int>((1 - sample) / 2 * static_cast<float>(waveHeight));
        };
        for (int y = row(*high); y <= row(*low); ++y) portrait.At(x, y) = Rgba(0x8FD05A);

        for (int y = waveHeight; y < height; ++y) {
            const float share =
                static_cast<float>(height - y) / static_cast<float>(height - waveHeight);
            // Equal steps in height are equal ratios: halfway up, 40 * sqrt(400) gives 800 Hz.
            const float hertz = kLowestShown * std::pow(kHighestShown / kLowestShown, share);
            if (hertz * 2 > static_cast<float>(recording.rate)) continue;
            const float level =
                ToDecibels(Strength(samples, recording.rate, (first + last) / 2, hertz));
            portrait.At(x, y) = Vec4(Spline(heat, 1 + level / kShownDecibels), 1);
        }
    });
    return portrait;
}

}  // namespace forge::sounds
