/*
 * Binds a `Vec2` tween to a member chosen at compile time, so one template serves both the
 * anchor's offset and the stretch's size. The component is looked up at each access.
 */
#pragma once

#include "engine/ui/anchor.h"
#include "engine/ui/tween.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Tweens one field of a layout component on its object, and does nothing without that.
template <class Layout, Vec2 Layout::*Field>
class LayoutTween final : public engine::ui::ValueTween<Vec2> {
public:
    Vec2 Current() const override {
        const Layout* layout = Object().template GetComponent<Layout>();
        return layout ? layout->*Field : Vec2(0);
    }
    void SetCurrent(const Vec2& value) override {
        if (Layout* layout = Object().template GetComponent<Layout>()) layout->*Field = value;
    }

    // These copy between the tween's ends and the live field. Without the component, `Current`
    // gives zero, and that is what `from` or `to` receives.
    void SetStartToCurrentValue() { from = Current(); }
    void SetEndToCurrentValue() { to = Current(); }
    void SetCurrentValueToStart() { SetCurrent(from); }
    void SetCurrentValueToEnd() { SetCurrent(to); }
};

using TweenAnchor = LayoutTween<engine::ui::Anchor, &engine::ui::Anchor::relativeOffset>;
using TweenStretch = LayoutTween<engine::ui::Stretch, &engine::ui::Stretch::relativeSize>;

}  // namespace kestrova
