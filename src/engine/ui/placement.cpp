#include "engine/ui/placement.h"

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/toolkit.h"

namespace engine::ui {
namespace {

void EnterPanel(Placement& placement, const Panel& panel, const Root& root) {
    if (panel.depth > placement.panelDepth) {
        placement.panelDepth = panel.depth;
        placement.depth = 0;
    }
    placement.alpha *= Clamp01(panel.alpha);
    if (!panel.clips) return;

    const Rect exact = Transformed(panel.ClipRect(), root.LocalToScreen(panel.Object()));
    const Rect rect = Rect::FromCorners(glm::round(exact.Min()), glm::round(exact.Max()));
    placement.clip = Clip{placement.clip ? Intersection(rect, placement.clip->rect) : rect,
                          panel.softness * root.PixelsPerUnit()};
}

void EnterWidget(Placement& placement, Widget& widget) {
    placement.widget = &widget;
    placement.depth += widget.depth;
    placement.alpha *= Clamp01(widget.alpha);
    if (widget.keepsColor) placement.contentColor.reset();
}

/// `placement` comes in holding what the parent hands down.
void Place(SceneObject& object, Placement placement, const Root& root,
           std::vector<Placement>& all) {
    if (!object.IsLive()) return;
    placement.object = &object;
    const auto* panel = object.GetComponent<Panel>();
    if (panel && panel->IsEnabled()) EnterPanel(placement, *panel, root);
    if (auto* widget = object.GetComponent<Widget>()) EnterWidget(placement, *widget);
    if (const auto* button = object.GetComponent<Button>()) placement.look = button->CurrentLook();
    if (placement.look) placement.tint = placement.tint * placement.look->tint;
    all.push_back(placement);

    placement.widget = nullptr;
    if (const ButtonLook* look = std::exchange(placement.look, nullptr)) {
        placement.contentColor = look->contentColor;
        placement.drop += look->drop;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Place(object.Child(i), placement, root, all);
}

Rect ScreenRectOf(const Placement& placement, const Root& root) {
    const SceneObject& object = *placement.object;
    const Mat4 toScreen = root.LocalToScreen(object);
    if (placement.widget) return Transformed(placement.widget->LocalRect(), toScreen);
    if (const auto* area = object.GetComponent<HitArea>()) {
        return Transformed(area->LocalRect(), toScreen);
    }
    const std::optional<Rect> content = object.Parent() ? ContentBounds(object) : std::nullopt;
    return content ? Transformed(*content, root.LocalToScreen(*object.Parent()))
                   : Transformed(Rect(), toScreen);
}

}  // namespace

std::vector<Placement> PlaceAll(const Root& root) {
    std::vector<Placement> all;
    Place(root.Object(), {}, root, all);
    std::ranges::stable_sort(all, {}, [](const Placement& placement) {
        return std::pair(placement.panelDepth, placement.depth);
    });
    return all;
}

std::vector<Sighting> SurveyScreen() {
    const Rect screen = Rect::FromCorners(Vec2(0), Screen::Get().Size());
    std::vector<Sighting> sightings;
    for (const Root* root : Toolkit::Get().Roots()) {
        for (const Placement& placement : PlaceAll(*root)) {
            const Rect rect = ScreenRectOf(placement, *root);
            const Rect window =
                placement.clip ? Intersection(placement.clip->rect, screen) : screen;
            const bool enabled = !placement.widget || placement.widget->IsEnabled();
            sightings.push_back(
                {placement.object, rect,
                 enabled && placement.alpha > 0 && HasArea(Intersection(rect, window))});
        }
    }
    return sightings;
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Sighting& sighting : SurveyScreen()) {
        const auto* label = sighting.object->GetComponent<Label>();
        if (label && sighting.isShown && !label->text.empty()) texts.push_back(label->PlainText());
    }
    return texts;
}

}  // namespace engine::ui
