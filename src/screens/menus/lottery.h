#pragma once

#include <functional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "screens/screen_panel.h"

namespace kestrova {

class UIParticleSystem;

/// Turns its object about z, ever more slowly, to the sound of a wheel.
class TurnTableControl final : public Component {
public:
    using TurnEnd = std::function<void()>;

    static void Describe(Description<TurnTableControl>& type);

    /// By `angel` degrees in `time` game seconds. Ignored while it turns.
    void StartTurn(float angel, float time, TurnEnd turnEnd);

    /// 0..360.
    float CurrentAngel() const { return Object().LocalEulerAngles().z; }

    /// The share of the turn that is left, by the share of the time that is left.
    engine::Curve CurveAngelLerp;

private:
    Routine Turn(float angel, float time, TurnEnd turnEnd);

    engine::RoutineHandle turn_;
};

/// The prize wheel: one free spin a day, and more for gold. The prize is drawn as the wheel starts
/// and granted as it stops; in between, the screen cannot be left.
class UILotteryObject final : public AnimatedPanel {
public:
    static void Describe(Description<UILotteryObject>& type);

    /// The sector that wins with a roll of 0..99.
    static int PrizeFor(int roll);

    Ref<TurnTableControl> turnTableControl;
    Ref<engine::ui::Button> TurnButton;

    /// The button's two faces.
    Ref<SceneObject> FreeTurnObject;
    Ref<SceneObject> NeedBuyTurnObject;
    Ref<engine::ui::Label> BuyConisLabel;

    /// Every alpha tween below this blinks a lamp.
    Ref<SceneObject> PointLights;

    /// May be null.
    Ref<UIParticleSystem> PlayParticlesSystem;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Click(std::string_view name) override;

    void UpdateState();
    bool PayForTurn();
    void StartTurn();
    void TurnEnd(int prize);
    void SetTurning(bool isTurning);

    bool isFree_ = false;
};

}  // namespace kestrova
