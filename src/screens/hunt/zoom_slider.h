#pragma once

#include <optional>

#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// The thumb of the zoom slider. It follows one finger up and down, keeping the point of the grab
/// under it. Its object needs a `HitArea`.
class UISightSlider final : public Component, public engine::ui::TouchListener {
public:
    static void Describe(Description<UISightSlider>& type);

    /// 0 at the top end and 1 at the bottom.
    float value() const { return value_; }
    void SetValue(float value);

    /// The interface's scale changes with the window, so the thumb is put in its place anew.
    void OnLateFrame() override { SetValue(value_); }

    void OnPress(bool pressed) override;
    void OnDrag(const Vec2& delta) override;
    void OnPressLost() override { OnPress(false); }
    bool TakesTouches() const override { return IsEnabled(); }

    /// The world heights of the top and the bottom end. The screen reaches from -1 to 1.
    float mMinHeight = 0.472f;
    float mMaxHeight = -0.12f;

private:
    float FingerHeight() const;

    float value_ = 0;
    std::optional<int> mTouchID;
    float mTouchOffset = 0;
};

/// Gives the hunter's sight the zoom of the thumb in every frame, and shows the power. It belongs
/// below the scope's overlay, so that it leaves other sights alone.
class GameInSightUIControl final : public Component {
public:
    static void Describe(Description<GameInSightUIControl>& type);

    /// Moves the thumb to the sight's zoom, so that nothing jumps.
    void OnEnable() override;
    void OnFrame() override { UpdateZoomSlider(); }

    Ref<UISightSlider> uiSightSlider;

    /// Null for the first label below the thumb.
    Ref<engine::ui::Label> showZoomLabel;

private:
    void UpdateZoomSlider();
};

}  // namespace kestrova
