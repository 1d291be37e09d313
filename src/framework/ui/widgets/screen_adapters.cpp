/*
 * Adapts sizes to the screen's aspect, and hit areas to a chosen scale. The root is refitted each
 * frame, while the widget width and the object scale are worked out once on waking. `ExtendButton`
 * prepares its hit area on waking and then resizes it through `WidgetTools`, either for a few
 * calls or for as long as it is enabled.
 */
#include "framework/ui/widgets/screen_adapters.h"

#include "engine/core/screen.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/root.h"
#include "framework/core/screen_metrics.h"
#include "framework/ui/widgets/widget_tools.h"

namespace kestrova {
namespace {

using MyGlobalDefine::STANDARD_SCREEN_HEIGHT;
using MyGlobalDefine::STANDARD_SCREEN_WIDTH;

// Counts calls of `Extend`, including the one from `OnStart`.
constexpr int kExtensions = 5;

}  // namespace

void UIRootExtend::Describe(Description<UIRootExtend>& type) {
    type.Field("ManualWidth", &UIRootExtend::ManualWidth)
        .Field("ManualHeight", &UIRootExtend::ManualHeight);
}

void UIRootExtend::Fit() const {
    auto* root = Object().GetComponent<engine::ui::Root>();
    const float heightForWidth =
        std::round(static_cast<float>(ManualWidth) / engine::Screen::Get().Aspect());
    // With 640 by 960, an aspect of 0.5625 needs a height of 1138, which wins. An aspect of 1.5
    // needs only 427, so 960 stays.
    if (root) root->height = std::max(static_cast<float>(ManualHeight), heightForWidth);
}

void UIWidgetControl::Describe(Description<UIWidgetControl>& type) {
    type.Field("uiWidget", &UIWidgetControl::uiWidget)
        .Field("originWidth", &UIWidgetControl::originWidth);
    type.Field("width", &UIWidgetControl::width).Field("height", &UIWidgetControl::height);
}

void UIWidgetControl::OnWake() {
    if (!uiWidget) uiWidget = Object().GetComponent<engine::ui::Widget>();
    const Vec2 screen = engine::Screen::Get().Size();
    // The screen's width in units when its height is the standard one, times the share the widget
    // takes. On a 2:1 screen with the default 800 of 800, that is twice the standard height.
    const float fitted = std::floor(screen.x * STANDARD_SCREEN_HEIGHT / screen.y *
                                    static_cast<float>(width) / originWidth);
    if (uiWidget && uiWidget->Size().x != fitted) uiWidget->size = {fitted, height};
}

void ScaleUI::OnWake() {
    // The factor is 1 at the standard aspect, above 1 on wider screens, and the same on all axes.
    Object().SetLocalScale(
        Vec3(engine::Screen::Get().Aspect() * STANDARD_SCREEN_HEIGHT / STANDARD_SCREEN_WIDTH));
}

void ExtendButton::Describe(Description<ExtendButton>& type) {
    type.Field("ExtendScale", &ExtendButton::ExtendScale)
        .Field("isOnlyOnce", &ExtendButton::isOnlyOnce);
}

void ExtendButton::OnWake() {
    if (Object().GetComponent<engine::ui::Widget>())
        Object().GetOrAddComponent<engine::ui::HitArea>().autoResize = false;
}

void ExtendButton::Extend() {
    WidgetTools::ExtendWidgetCollider(Object(), ExtendScale);
    // The fifth call disables the component. Without `isOnlyOnce` the count never moves and the
    // area follows the widget's size every frame.
    if (isOnlyOnce && ++index >= kExtensions) SetEnabled(false);
}

}  // namespace kestrova
