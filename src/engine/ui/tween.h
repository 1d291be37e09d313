#pragma once

#include "engine/animation/easing.h"
#include "engine/core/event.h"
#include "engine/scene/method_call.h"

namespace engine::ui {

/// Moves a factor between 0 and 1 and applies it to something. It runs while it is enabled, and
/// disables itself when it is done; write `enabled: false` for one that waits to be played.
class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    static void Describe(Description<Tween>& type);

    /// Both go on from where it is.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }

    /// Shows the factor 0 at once. Whether it runs, and which way, stays as it is.
    void ResetToBeginning();
    void Restart();

    /// Jumps to a factor and shows it.
    void Sample(float factor);

    void OnEnable() override;
    void OnFrame() override;

    /// A change takes effect when an end is reached, so a loop set to `Once` finishes its cycle.
    Style style = Style::Once;
    float duration = 1;

    /// Waited each time that it is started or reset.
    float delay = 0;
    Easing easing = Easing::Linear;

    /// Takes the place of the easing unless it is empty.
    Curve curve;

    /// Whether it ignores the time scale, and so runs on in a paused game.
    bool realTime = true;

    MethodCall onFinished;
    Event<> finished;

protected:
    /// `amount` is the eased factor, which may overshoot 0..1.
    virtual void Apply(float amount) = 0;

private:
    void Play(float direction);

    float factor_ = 0;
    float direction_ = 1;
    float waited_ = 0;
};

/// A tween between two values of something that a subclass knows how to read and write.
template <class Value>
class ValueTween : public Tween {
public:
    static void Describe(Description<ValueTween>& type) {
        type.template Inherit<Tween>()
            .Field("from", &ValueTween::from)
            .Field("to", &ValueTween::to);
    }

    virtual Value Current() const = 0;
    virtual void SetCurrent(const Value& value) = 0;

    Value from{};
    Value to{};

protected:
    void Apply(float amount) override { SetCurrent(from * (1 - amount) + to * amount); }
};

/// In the space of the parent.
class PositionTween final : public ValueTween<Vec3> {
public:
    Vec3 Current() const override { return Object().LocalPosition(); }
    void SetCurrent(const Vec3& value) override { Object().SetLocalPosition(value); }
};

/// Euler angles, taken as they are: 0 to 360 is a full turn.
class RotationTween final : public ValueTween<Vec3> {
public:
    Vec3 Current() const override { return Object().LocalEulerAngles(); }
    void SetCurrent(const Vec3& value) override { Object().SetLocalEulerAngles(value); }
};

class ScaleTween final : public ValueTween<Vec3> {
public:
    Vec3 Current() const override { return Object().LocalScale(); }
    void SetCurrent(const Vec3& value) override { Object().SetLocalScale(value); }
};

/// Fades the widget on its object or else the panel, which it adds if need be.
class AlphaTween final : public ValueTween<float> {
public:
    float Current() const override { return Alpha(); }
    void SetCurrent(const float& value) override { Alpha() = value; }

private:
    float& Alpha() const;
};

/// These two do nothing on an object without a widget.
class ColorTween final : public ValueTween<Color> {
public:
    Color Current() const override;
    void SetCurrent(const Color& value) override;
};

class SizeTween final : public ValueTween<Vec2> {
public:
    Vec2 Current() const override;
    void SetCurrent(const Vec2& value) override;
};

}  // namespace engine::ui
