/*
 * Advances the real and game clocks once per frame and deals out the gathered game time in fixed
 * steps.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kShortestFrame = 1e-5;
constexpr double kLongestGameStep = 0.25;
constexpr float kLowestScale = 1e-9f;

}  // namespace

void Time::SetScale(float scale) {
    scale_ = std::max(kLowestScale, scale);
}

void Time::Advance(double realSeconds) {
    realDelta_ = std::max(realSeconds, kShortestFrame);
    // The cap comes before the scale: a 3-second stall at scale 2 adds 0.5 game seconds, but 3
    // real ones.
    delta_ = std::min(realDelta_, kLongestGameStep) * scale_;
    realNow_ += realDelta_;
    now_ += delta_;
    unstepped_ += delta_;
    ++frame_;
}

bool Time::NextFixedStep() {
    // Must be called until it returns false, or Delta keeps reporting the fixed step; the
    // remainder carries over to the next frame.
    inFixedStep_ = unstepped_ >= kFixedStep;
    if (inFixedStep_) unstepped_ -= kFixedStep;
    return inFixedStep_;
}

}  // namespace engine
