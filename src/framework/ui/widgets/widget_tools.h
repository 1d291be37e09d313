#pragma once

#include <vector>

#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_animation.h"
#include "framework/core/vocabulary.h"

/// What the screens need of the toolkit beyond its own operations.
namespace kestrova::WidgetTools {

/// Puts `child` last under `parent`, on its layer, with no pose of its own. Either may be null.
SceneObject* AddMyChild(SceneObject* parent, SceneObject* child);

/// Fits the object's hit area to its widget, scaled about the middle.
void ExtendWidgetCollider(const SceneObject& object, const Vec2& scale);

/// Whether a point of the world lies above what the panel shows.
bool IsPanelUp(const engine::ui::Panel& panel, const Vec3& point);

/// Where a list's cell stands: a scene object, or the object of a component.
inline Vec3 PlaceOf(const SceneObject& cell) {
    return cell.Position();
}
inline Vec3 PlaceOf(const Component& cell) {
    return cell.Object().Position();
}

/// Of a scrolled list's `cells`, the one nearest to `selected` that `panel` shows: in list order,
/// the first shown when `selected` lies above the view, else the last. Null when `selected` is null
/// or shown itself, or no cell is shown. Cells that are gone are skipped.
template <class Cell>
const Cell* NearestInView(const engine::ui::Panel& panel, const Cell* selected,
                          const std::vector<Ref<Cell>>& cells) {
    if (!selected || panel.IsVisible(PlaceOf(*selected))) return nullptr;
    const bool isAbove = IsPanelUp(panel, PlaceOf(*selected));
    const Cell* nearest = nullptr;
    for (const Cell* cell : cells) {
        if (!cell || !panel.IsVisible(PlaceOf(*cell))) continue;
        nearest = cell;
        if (isAbove) break;
    }
    return nearest;
}

/// Scrolls `view` until `selected` stands where the nearest cell that `panel` shows stood. Nothing
/// while it is shown itself.
template <class Cell>
void ScrollIntoView(engine::ui::ScrollView& view, const engine::ui::Panel& panel,
                    const Cell* selected, const std::vector<Ref<Cell>>& cells) {
    if (const Cell* nearest = NearestInView(panel, selected, cells)) {
        view.MoveBy(PlaceOf(*nearest) - PlaceOf(*selected));
    }
}

/// Springs the list until `target`, which is `width` units wide, touches the view's left edge.
void LeftOn(engine::ui::CenterOnChild& centering, const SceneObject& target, float width);

inline void MyReset(engine::ui::SpriteAnimation& animation) {
    animation.Restart();
}

/// Plays one of the object's clips as if the game were not paused. Nothing without object or clip.
void PlayAtRealSpeed(const SceneObject* object, std::string_view clip);

}  // namespace kestrova::WidgetTools
