/*
 * Teaches the resource system to load atlases and fonts by file suffix, and registers each
 * interface component under the name given here. Once built, it serves two needs while the program
 * runs: arranging the tree of each enabled root, and lending out materials that are cached by
 * shader name.
 */
#include "engine/ui/toolkit.h"

#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "engine/ui/anchor.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/picture.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_animation.h"
#include "engine/ui/tween.h"

namespace engine::ui {
namespace {

// `T` must be constructible from a `ResourceFile`; the loader then wraps it in shared ownership.
template <class T>
void AddLoader(std::string suffix) {
    Resources::Get().AddLoader<T>(
        std::move(suffix), [](const ResourceFile& file) { return std::make_shared<T>(file); });
}

}  // namespace

Toolkit::Toolkit() {
    AddLoader<Atlas>(".atlas.yaml");
    AddLoader<Font>(".ttf");
    AddLoader<Font>(".otf");

    ComponentRegistry& types = ComponentRegistry::Get();
    types.Add<Root>("InterfaceRoot").Add<Panel>("Panel");
    types.Add<Widget>("Widget").Add<Sprite>("Sprite").Add<Label>("Label").Add<Picture>("Picture");
    types.Add<Anchor>("Anchor").Add<Stretch>("Stretch").Add<Grid>("Grid").Add<Table>("Table");
    types.Add<HitArea>("HitArea").Add<EventListener>("EventListener").Add<Button>("Button");
    types.Add<Slider>("Slider").Add<ScrollView>("ScrollView").Add<CenterOnChild>("CenterOnChild");
    types.Add<PositionTween>("PositionTween").Add<RotationTween>("RotationTween");
    types.Add<ScaleTween>("ScaleTween").Add<SizeTween>("SizeTween");
    types.Add<AlphaTween>("AlphaTween").Add<ColorTween>("ColorTween");
    types.Add<SpriteAnimation>("SpriteAnimation");
}

void Toolkit::Arrange() const {
    for (const Root* root : roots_) ArrangeTree(root->Object());
}

// The reference is to the cache's own entry, so a caller that keeps the material copies the
// pointer, as `Widget::SetShader` does.
const std::shared_ptr<Material>& Toolkit::MaterialFor(std::string_view shaderName) {
    auto found = materials_.find(shaderName);
    // Only the first request for a name makes a material. Later ones get the same pointer, without
    // which equal widgets could not share draws.
    if (found == materials_.end()) {
        found = materials_.emplace(shaderName, Material::Make(shaderName)).first;
    }
    return found->second;
}

}  // namespace engine::ui
