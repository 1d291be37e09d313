#pragma once

#include <string>

#include "engine/ui/touch_router.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Turns a sideways swipe on its object into one call on `target`, at most once for each press.
class UIDrag final : public Component, public engine::ui::TouchListener {
public:
    static void Describe(Description<UIDrag>& type);

    void OnPress(bool pressed) override;
    void OnDrag(const Vec2&) override { TestSwipe(); }
    void OnPressLost() override { mPressed = false; }

    Ref<SceneObject> target;

    /// For a swipe to the left, which brings in what lies to the right; and the other way round.
    std::string funcNameOne = "ClickRight";
    std::string funcNameTwo = "ClickLeft";

private:
    void TestSwipe();

    bool mPressed = false;
    int mTouchID = -1;
    Vec2 prePosition{0};
};

}  // namespace kestrova
