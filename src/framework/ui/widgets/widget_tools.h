#pragma once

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

/// Springs the list until `target`, which is `width` units wide, touches the view's left edge.
void LeftOn(engine::ui::CenterOnChild& centering, const SceneObject& target, float width);

inline void MyReset(engine::ui::SpriteAnimation& animation) {
    animation.Restart();
}

/// Plays one of the object's clips as if the game were not paused. Nothing without object or clip.
void PlayAtRealSpeed(const SceneObject* object, std::string_view clip);

}  // namespace kestrova::WidgetTools
