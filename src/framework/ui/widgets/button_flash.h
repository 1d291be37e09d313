#pragma once

#include "engine/ui/picture.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Sweeps a shine across a button now and then, by sliding a picture's texture. Without the picture
/// it does nothing.
class ButtonFlashControl : public Component {
public:
    static void Describe(Description<ButtonFlashControl>& type);

    void OnWake() override;
    void OnFrame() override;

    /// The texture's offset at either end of a sweep.
    float startPosition = 1;
    float endPosition = -1;

    /// Seconds of a sweep, and between two.
    float duratime = 0.5f;
    float waittime = 1.5f;
    Ref<engine::ui::Picture> flashTexture;
    bool isAwakeStart = true;

protected:
    /// `t` runs from 0 to 1 in each sweep.
    virtual void OnSweep(float /*t*/) {}

private:
    enum class Phase { Off, Sweeping, Waiting };

    Phase phase_ = Phase::Off;
    float currentTime = 0;
    double nextTime = 0;
};

/// Also pulses a sprite's alpha.
class ButtonFlashAlphaControl final : public ButtonFlashControl {
public:
    static void Describe(Description<ButtonFlashAlphaControl>& type);

    Ref<engine::ui::Widget> buttonFlashSprite;
    engine::Curve Curve;

private:
    void OnSweep(float t) override;
};

/// Also lights a widget up for the middle of the sweep.
class ButtonFlashColorControl final : public ButtonFlashControl {
public:
    static void Describe(Description<ButtonFlashColorControl>& type);

    Ref<engine::ui::Widget> ChanageColorWidget;

private:
    void OnSweep(float t) override;
};

}  // namespace kestrova
