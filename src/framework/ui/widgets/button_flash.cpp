/*
 * Runs a repeating cycle in which a texture offset slides from one end to the other and then
 * rests. `OnWake` starts the first sweep, and `OnFrame` moves between sweeping and waiting and
 * turns the elapsed time into a progress value. That value places the texture and is then passed
 * to `OnSweep`, where the two derived kinds add an alpha pulse or a colour change.
 */
#include "framework/ui/widgets/button_flash.h"

#include "engine/core/time.h"
#include "framework/core/shared_colors.h"

namespace kestrova {

void ButtonFlashControl::Describe(Description<ButtonFlashControl>& type) {
    using Self = ButtonFlashControl;
    type.Field("startPosition", &Self::startPosition).Field("endPosition", &Self::endPosition);
    type.Field("duratime", &Self::duratime).Field("waittime", &Self::waittime);
    type.Field("flashTexture", &Self::flashTexture).Field("isAwakeStart", &Self::isAwakeStart);
}

void ButtonFlashControl::OnWake() {
    if (isAwakeStart && flashTexture) phase_ = Phase::Sweeping;
}

void ButtonFlashControl::OnFrame() {
    const engine::Time& time = engine::Time::Get();
    // With the defaults a sweep lasts 0.5 s and the next starts once more than 1.5 s have passed.
    if (phase_ == Phase::Waiting && time.Now() > nextTime) {
        phase_ = Phase::Sweeping;
        currentTime = 0;
    }
    if (phase_ != Phase::Sweeping || !flashTexture) return;

    currentTime += time.Delta();
    // No return here: the frame that ends a sweep still places the texture and calls `OnSweep`.
    if (currentTime > duratime) {
        phase_ = Phase::Waiting;
        nextTime = time.Now() + waittime;
    }
    // At 0.25 s of a 0.5 s sweep `t` is 0.5, so offsets 1 and -1 give 0.
    const float t = engine::InverseLerp(0, duratime, currentTime);
    flashTexture->uvRect.x = engine::Lerp(startPosition, endPosition, t);
    OnSweep(t);
}

void ButtonFlashAlphaControl::Describe(Description<ButtonFlashAlphaControl>& type) {
    type.Inherit<ButtonFlashControl>();
    type.Field("buttonFlashSprite", &ButtonFlashAlphaControl::buttonFlashSprite);
    type.Field("Curve", &ButtonFlashAlphaControl::Curve);
}

void ButtonFlashAlphaControl::OnSweep(float t) {
    // Maps a curve value of 0 to alpha 0.5 and 1 to full, so a curve within that range never hides
    // the sprite.
    if (buttonFlashSprite) buttonFlashSprite->alpha = Curve.Evaluate(t) * 0.5f + 0.5f;
}

void ButtonFlashColorControl::Describe(Description<ButtonFlashColorControl>& type) {
    type.Inherit<ButtonFlashControl>();
    type.Field("ChanageColorWidget", &ButtonFlashColorControl::ChanageColorWidget);
}

void ButtonFlashColorControl::OnSweep(float t) {
    constexpr float kRamp = 0.2f;
    // Distance to the nearer end, which makes the ramp symmetrical: `t` of 0.1 and 0.9 both give
    // 0.1, halfway between the colours. From 0.2 to 0.8 nothing is written and the widget keeps
    // its last colour.
    const float fromEnd = std::min(t, 1 - t);
    if (ChanageColorWidget && fromEnd < kRamp) {
        ChanageColorWidget->color =
            engine::Lerp(MyColor::normalColor, MyColor::hightColor, fromEnd / kRamp);
    }
}

}  // namespace kestrova
