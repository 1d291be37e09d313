#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace engine {

/// The frame clocks. They move only when the frame loop advances them, so they hold still within a
/// frame and while the application is paused.
///
/// Game time runs at the time scale; real time ignores it. Both are seconds since launch, kept as
/// doubles because a paused game still runs, ten million times slower.
class Time : public Service<Time> {
public:
    static constexpr double kFixedStep = 0.02;

    double Now() const { return now_; }
    double RealNow() const { return realNow_; }

    /// Game seconds since the last frame, or the fixed step during a fixed step. Never 0.
    float Delta() const { return static_cast<float>(inFixedStep_ ? kFixedStep : delta_); }
    float RealDelta() const { return static_cast<float>(realDelta_); }
    std::int64_t Frame() const { return frame_; }

    /// A new scale shows in `Delta` from the next frame on.
    float Scale() const { return scale_; }
    void SetScale(float scale);

    /// Begins a frame. After a stall the game takes one bounded step instead of leaping ahead.
    void Advance(double realSeconds);

    /// Loop on this: it is true once for each fixed step that game time has passed.
    bool NextFixedStep();

private:
    double now_ = 0;
    double realNow_ = 0;
    double delta_ = 1.0 / 60;
    double realDelta_ = 1.0 / 60;
    double unstepped_ = 0;
    std::int64_t frame_ = 0;
    float scale_ = 1;
    bool inFixedStep_ = false;
};

}  // namespace engine
