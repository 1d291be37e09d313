#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_rig.h"
#include "engine/core/type_info.h"

namespace engine {

/// A call by name that a playing clip makes on its player's object when it passes `time`.
struct ClipEvent {
    float time = 0;
    std::string method;
    Argument argument;
};

/// Where one `ClipPlayer` stands in one clip. Its player owns it, and never moves or drops it.
///
/// The public fields may be changed at any moment, also in the middle of a fade.
class ClipState {
public:
    ClipState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }

    /// Seconds of one pass at speed 1.
    float Length() const { return clip_->Length(); }

    /// `time` in passes. A clip without length is always at the end of its first.
    float NormalizedTime() const;
    void SetNormalizedTime(float passes) { time = static_cast<double>(passes) * Length(); }

    /// Whether the clip is playing, at whatever speed.
    bool IsEnabled() const { return enabled_; }

    /// Its share of its layer, which fades move.
    float Weight() const { return weight_; }

    /// The event is this state's alone: other players of the clip do not get it.
    void AddEvent(ClipEvent event);

    /// Seconds. It grows past the length in every mode but `Once`, where the end resets it to 0.
    double time = 0;

    /// 0 holds the pose; below 0 plays backwards.
    float speed = 1;
    WrapMode wrap;

    /// Higher layers override lower ones, in what they key.
    int layer = 0;

private:
    friend class ClipPlayer;

    /// Moves the time and the weight on, and appends the events that were passed.
    void Advance(double seconds, std::vector<ClipEvent>& passed);
    void CollectEvents(double from, double to, std::vector<ClipEvent>& passed) const;

    /// Enters the next pose, if it is playing or fading.
    void Show();
    void FadeTo(float weight, float seconds);
    void Stop();

    /// `time` folded into one pass.
    float TimeInClip() const;
    bool Repeats() const { return wrap == WrapMode::Loop || wrap == WrapMode::PingPong; }

    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    std::vector<ClipEvent> events_;
    bool enabled_ = false;

    // A stopped clip keeps its weight and the time that it last showed, so that the next one can
    // fade from there.
    float weight_ = 0;
    float targetWeight_ = 0;
    float fadeSeconds_ = 0;
    float shownTime_ = 0;

    /// Whether the next pose includes this clip.
    bool due_ = false;

    /// Whether its object was switched off since it last played, which leaves nothing to fade from.
    bool forgotten_ = false;

    /// Made when the clip is first shown.
    std::optional<ClipRig::Binding> binding_;
};

}  // namespace engine
