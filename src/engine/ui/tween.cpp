/*
 * Advances a factor by the frame's time and shows it through a curve or an easing, which a
 * subclass turns into a position, colour or other value. `OnEnable` restarts the delay, `OnFrame`
 * moves the factor and decides what happens at an end, and every change of the factor passes
 * through `Sample`.
 */
#include "engine/ui/tween.h"

#include "engine/core/time.h"
#include "engine/ui/panel.h"

namespace engine::ui {

void Tween::Describe(Description<Tween>& type) {
    type.Field("style", &Tween::style).Field("duration", &Tween::duration);
    type.Field("delay", &Tween::delay)
        .Field("easing", &Tween::easing)
        .Field("curve", &Tween::curve);
    type.Field("realTime", &Tween::realTime).Field("onFinished", &Tween::onFinished);
    type.Method("PlayForward", &Tween::PlayForward).Method("PlayReverse", &Tween::PlayReverse);
    type.Method("Restart", &Tween::Restart);
}

// The factor is kept, so turning round midway goes back from the value on show.
void Tween::Play(float direction) {
    direction_ = direction;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    waited_ = 0;
    Sample(0);
}

void Tween::Restart() {
    ResetToBeginning();
    PlayForward();
}

// Only the input is clamped; what the easing or curve returns is passed on as it is.
void Tween::Sample(float factor) {
    factor_ = Clamp01(factor);
    Apply(curve.IsEmpty() ? Ease(easing, factor_) : curve.Evaluate(factor_));
}

void Tween::OnEnable() {
    // Its first step is a frame away. One that waits leaves the value to whoever has it meanwhile.
    waited_ = 0;
    if (delay <= 0) Sample(factor_);
}

void Tween::OnFrame() {
    float seconds = realTime ? Time::Get().RealDelta() : Time::Get().Delta();
    if (waited_ < delay) {
        waited_ += seconds;
        // Time beyond the delay goes into the motion: with a delay of 0.5 and 0.48 waited, a frame
        // of 0.05 moves the tween by 0.03 seconds.
        seconds = waited_ - delay;
        if (seconds < 0) return;
    }

    // A duration of 0 steps by a whole 1, and so reaches the end at once.
    const float factor = factor_ + direction_ * (duration > 0 ? seconds / duration : 1);
    const bool atEnd = direction_ > 0 ? factor >= 1 : factor <= 0;
    if (!atEnd) {
        Sample(factor);
    } else if (style == Style::Loop) {
        Sample(Repeat(factor, 1));
    } else if (style == Style::PingPong) {
        direction_ = -direction_;
        // Reflects the overshoot: 1.1 becomes 0.9, and -0.1 becomes 0.1.
        Sample(2 * Clamp01(factor) - factor);
    } else {
        Sample(factor);
        // Disabled before anyone is told, so that a handler can play it again without being
        // overruled.
        SetEnabled(false);
        onFinished();
        finished.Raise();
    }
}

// A widget takes precedence over a panel, even when the object has both.
float& AlphaTween::Alpha() const {
    auto* widget = Object().GetComponent<Widget>();
    return widget ? widget->alpha : Object().GetOrAddComponent<Panel>().alpha;
}

Color ColorTween::Current() const {
    const auto* widget = Object().GetComponent<Widget>();
    return widget ? widget->color : kWhite;
}

void ColorTween::SetCurrent(const Color& value) {
    if (auto* widget = Object().GetComponent<Widget>()) widget->color = value;
}

Vec2 SizeTween::Current() const {
    const auto* widget = Object().GetComponent<Widget>();
    return widget ? widget->Size() : Vec2(0);
}

void SizeTween::SetCurrent(const Vec2& value) {
    if (auto* widget = Object().GetComponent<Widget>()) widget->Resize(value);
}

}  // namespace engine::ui
