#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/resources/resource.h"

namespace engine {

/// A whole sound in memory, mono or stereo. Shared by whoever plays it, and never changed.
class SoundClip final : public Resource {
public:
    /// `samples` are interleaved.
    SoundClip(int channels, int framesPerSecond, std::vector<std::int16_t> samples)
        : channels_(channels), framesPerSecond_(framesPerSecond), samples_(std::move(samples)) {}

    int Channels() const { return channels_; }
    int FramesPerSecond() const { return framesPerSecond_; }
    std::span<const std::int16_t> Samples() const { return samples_; }

    /// Seconds at pitch 1.
    float Length() const {
        return static_cast<float>(samples_.size()) /
               static_cast<float>(channels_ * framesPerSecond_);
    }

private:
    int channels_;
    int framesPerSecond_;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
