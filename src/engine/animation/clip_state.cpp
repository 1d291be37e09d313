/*
 * Tracks the time, weight and events of one playing clip. `Advance` moves the fade, then the time,
 * collects the events in between and records the frame to show, which the player then poses. For
 * repeating clips `time` runs on without wrapping, even below 0, and `TimeInClip` folds it into
 * the clip.
 */
#include "engine/animation/clip_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Whether going from `from` to `to` passes `moment`, or one of its repeats `period` apart. The
/// start counts and the end does not, so that consecutive steps pass it exactly once.
bool PassesRepeat(double from, double to, double moment, double period) {
    const double way = to < from ? -1 : 1;
    return std::ceil(way * (from - moment) / period) < std::ceil(way * (to - moment) / period);
}

}  // namespace

ClipState::ClipState(std::string name, std::shared_ptr<AnimationClip> clip)
    : wrap(clip->Wrap()), name_(std::move(name)), clip_(std::move(clip)) {}

float ClipState::NormalizedTime() const {
    // Not folded, so a loop halfway through its second round gives 1.5.
    return Length() > 0 ? static_cast<float>(time / Length()) : 1;
}

void ClipState::AddEvent(ClipEvent event) {
    // Events at the same time keep the order in which they were added.
    const auto place = std::ranges::upper_bound(events_, event.time, {}, &ClipEvent::time);
    events_.insert(place, std::move(event));
}

void ClipState::Advance(double seconds, std::vector<ClipEvent>& passed) {
    if (weight_ != targetWeight_) {
        due_ = true;
        // The share is of what remains, which makes the fade even: from 0 to 1 over 0.5 seconds,
        // steps of 0.1 give 0.1 / 0.5 = 0.2, then 0.2 + 0.8 * 0.1 / 0.4 = 0.4. The last step sets
        // the target exactly, so the comparisons of weights hold.
        const float share = fadeSeconds_ > seconds ? static_cast<float>(seconds) / fadeSeconds_ : 1;
        weight_ = share < 1 ? Lerp(weight_, targetWeight_, share) : targetWeight_;
        fadeSeconds_ -= static_cast<float>(seconds);
        if (weight_ == 0 && targetWeight_ == 0 && enabled_) Stop();
    }
    if (!enabled_) return;

    const double from = time;
    time += seconds * speed;
    if (!Repeats()) time = std::max(time, 0.0);
    CollectEvents(from, time, passed);
    Show();
    // Comes after `Show`, because stopping rewinds `time` and the end frame would be lost.
    if (wrap == WrapMode::Once && (speed < 0 ? time <= 0 : time >= Length())) Stop();
}

void ClipState::Show() {
    // A stopped clip that is still fading keeps the frame it last showed.
    if (enabled_) shownTime_ = TimeInClip();
    due_ = due_ || enabled_ || weight_ != targetWeight_;
}

void ClipState::CollectEvents(double from, double to, std::vector<ClipEvent>& passed) const {
    const double length = Length();
    if (!Repeats()) {
        from = std::clamp(from, 0.0, length);
        to = std::clamp(to, 0.0, length);
    }
    if (from == to || length == 0) return;

    // Without repeats, twice the length keeps the ends apart. With a period of one length, an
    // event at the end would also be passed at the start.
    const double period = wrap == WrapMode::Loop ? length : 2 * length;
    // `PassesRepeat` leaves out the end of a step, and a clip that does not repeat takes no
    // further step from there.
    const bool arrived = !Repeats() && (to == 0 || to == length);
    const std::ptrdiff_t first = std::ssize(passed);
    for (const ClipEvent& event : events_) {
        const double moment = std::clamp<double>(event.time, 0, length);
        if (PassesRepeat(from, to, moment, period) || (arrived && moment == to) ||
            (wrap == WrapMode::PingPong && PassesRepeat(from, to, -moment, period))) {
            passed.push_back(event);
        }
    }
    // Playing backwards meets later events first. Those that other states collected before `first`
    // keep their place.
    if (to < from) std::reverse(passed.begin() + first, passed.end());
}

void ClipState::FadeTo(float weight, float seconds) {
    targetWeight_ = weight;
    fadeSeconds_ = seconds;
    // A weight already at its goal goes on, so that a playing clip of weight 0 is stopped at once.
    if (seconds > 0 && weight_ != weight) return;

    // Even a clip that has lost all its weight takes part in one more pose, to undo its work.
    due_ = due_ || weight_ > 0;
    weight_ = weight;
    if (weight == 0 && enabled_) Stop();
}

void ClipState::Stop() {
    enabled_ = false;
    time = 0;
}

float ClipState::TimeInClip() const {
    const double length = Length();
    if (!Repeats() || length == 0) return static_cast<float>(std::clamp(time, 0.0, length));
    const double period = wrap == WrapMode::Loop ? length : 2 * length;
    // Rounding down keeps the phase positive for times below 0: ping-pong at length 2 and time
    // -0.5 gives phase 3.5, which is shown as 0.5.
    const double phase = time - std::floor(time / period) * period;
    return static_cast<float>(phase <= length ? phase : period - phase);
}

}  // namespace engine
