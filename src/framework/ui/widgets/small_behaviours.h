#pragma once

#include <string>
#include <vector>

#include "engine/ui/hit_area.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "framework/core/vocabulary.h"

/// Behaviours of a line or two that templates put on interface objects.
namespace kestrova {

/// Hides its object on the lowest tier.
class DisableUI final : public Component {
public:
    void OnEnable() override;
};

/// Plays its object's tweens from the beginning whenever it is shown.
class UIAnimControl final : public Component {
public:
    static void Describe(Description<UIAnimControl>& type);

    void OnWake() override;
    void OnEnable() override;

    /// Those of the children too.
    bool isNeedChild = true;

private:
    std::vector<Ref<engine::ui::Tween>> array;
};

/// Turns its object slowly clockwise.
class UIRation final : public Component {
public:
    void OnFrame() override;
};

/// Lets a template switch off the anchor on this object, as when a tween has brought it in.
class AnchorControl final : public Component {
public:
    static void Describe(Description<AnchorControl>& type);

    void AnchorFinish();
};

/// Plays a sound when its object is clicked.
class MyUIPlaySound final : public Component, public engine::ui::TouchListener {
public:
    static void Describe(Description<MyUIPlaySound>& type);

    void OnClick() override;

    std::string audioName = "UI_beep";
};

/// Runs its object clockwise round the edge of a sprite, from the top left.
class QuadMove final : public Component {
public:
    static void Describe(Description<QuadMove>& type);

    void OnStart() override;
    void OnFrame() override;

    /// In units a second.
    float speed = 100;
    Ref<engine::ui::Widget> spriteParent;

private:
    /// Clockwise from the bottom left.
    std::array<Vec3, 4> corners;
    std::size_t nextCorner_ = 2;
    Vec3 currentPos{0};
};

}  // namespace kestrova
