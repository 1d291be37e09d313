#pragma once

#include "engine/ui/widget.h"
#include "framework/core/vocabulary.h"

/// Components that fit the interface to the shape of the screen, and to fingers.
namespace kestrova {

/// On a screen too narrow for the layout, makes the root on its object taller, so that the whole
/// width still fits.
class UIRootExtend final : public Component {
public:
    static void Describe(Description<UIRootExtend>& type);

    void OnWake() override { Fit(); }

    /// Not in the fixed step, which a paused game never reaches while its window is resized.
    void OnFrame() override { Fit(); }

    int ManualWidth = 640;
    int ManualHeight = 960;

private:
    void Fit() const;
};

/// Widens a widget with the screen, once.
class UIWidgetControl final : public Component {
public:
    static void Describe(Description<UIWidgetControl>& type);

    void OnWake() override;

    /// Null for the widget on this object.
    Ref<engine::ui::Widget> uiWidget;

    /// Its size on a screen that is `originWidth` units wide.
    int width = 800;
    int height = 480;
    float originWidth = 800;
};

/// Scales its object with the screen's aspect, once.
class ScaleUI final : public Component {
public:
    void OnWake() override;
};

/// Makes a button's hit area larger than it looks.
class ExtendButton final : public Component {
public:
    static void Describe(Description<ExtendButton>& type);

    void OnWake() override;
    void OnStart() override { Extend(); }
    void OnFrame() override { Extend(); }

    Vec2 ExtendScale{1};

    /// Stop after the first few frames, by when the layout has settled.
    bool isOnlyOnce = true;

private:
    void Extend();

    int index = 0;
};

}  // namespace kestrova
