#include "desktop/key_map.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_router.h"

namespace kestrova {
namespace {

using engine::Input;
using engine::Key;

enum class Gesture {
    /// Down and up at once, as the key goes down.
    Tap,
    /// Down with the key, and up with it.
    Press,
    /// Down whenever the key is down and the button is there, even if that came later.
    Hold,
};

struct Control {
    const char* button;
    Gesture gesture;
    Key key;
    Key otherKey = key;
};

constexpr std::array kControls{
    Control{"ShotButton", Gesture::Press, Key::Space},
    Control{"SightButton", Gesture::Tap, Key::MouseRight},
    Control{"ReloadButton", Gesture::Tap, Key::R},
    Control{"LeftGoButton", Gesture::Hold, Key::A, Key::Left},
    Control{"RightGoButton", Gesture::Hold, Key::D, Key::Right},
    Control{"InfraredButton", Gesture::Tap, Key::T},
    Control{"DrinkButton", Gesture::Tap, Key::One},
    Control{"BatteryButton", Gesture::Tap, Key::Two},
    Control{"AutoButton", Gesture::Tap, Key::Three},
};

/// Well clear of the ids of real fingers. The controls' own follow it.
constexpr int kZoomFinger = 1000;

/// How far a notch of the wheel drags, as a share of the screen's height.
constexpr float kNotchDrag = 0.08f;

/// The pixel at which a finger would work this control; none when it would not.
std::optional<Vec2> Reach(std::string_view name) {
    const engine::ui::Root* root = engine::ui::Root::First();
    const SceneObject* control = root ? root->Object().Find(name) : nullptr;
    if (!control) return std::nullopt;
    const auto* button = control->GetComponent<engine::ui::Button>();
    if (button && !button->IsEnabled()) return std::nullopt;

    const Vec2 pixel = engine::TransformPoint(root->LocalToScreen(*control), Vec3(0));
    const engine::ui::HitArea* front = engine::ui::TouchRouter::Get().HitAt(pixel);
    return front && &front->Object() == control ? std::optional(pixel) : std::nullopt;
}

}  // namespace

void KeyMap::Install() {
    static_assert(kControls.size() <= kMostControls);
    engine::Scene& scene = engine::Scene::Get();
    SceneObject& object = scene.Add(std::make_unique<SceneObject>("KeyMap"));
    object.AddComponent<KeyMap>();
    scene.KeepAcrossLoads(object);
}

void KeyMap::OnFrame() {
    for (std::size_t index = 0; index < kControls.size(); ++index) UpdateControl(index);
    UpdateZoom();
}

void KeyMap::UpdateControl(std::size_t index) {
    Input& input = Input::Get();
    const Control& control = kControls[index];
    const int finger = kZoomFinger + 1 + static_cast<int>(index);
    const bool isDown = input.IsDown(control.key) || input.IsDown(control.otherKey);
    const bool isHold = control.gesture == Gesture::Hold;

    if (held_[index]) {
        const bool staysDown =
            isDown && control.gesture != Gesture::Tap && (!isHold || Reach(control.button));
        if (!staysDown) input.ReleaseFinger(finger);
        held_[index] = staysDown;
    } else if (isHold ? isDown : input.WentDown(control.key)) {
        const std::optional<Vec2> pixel = Reach(control.button);
        if (pixel) input.PressFinger(finger, *pixel);
        held_[index] = pixel.has_value();
    }
}

/// One drag takes three frames: down on the thumb, the move, and up.
void KeyMap::UpdateZoom() {
    Input& input = Input::Get();
    notches_ += input.Wheel();
    if (!zoomFinger_) {
        if (notches_ == 0) return;
        zoomFinger_ = Reach("ZoomThumb");
        if (zoomFinger_) return input.PressFinger(kZoomFinger, *zoomFinger_);
        notches_ = 0;
        return;
    }

    // The slider zooms in downwards.
    const float drag = std::exchange(notches_, 0) * kNotchDrag * engine::Screen::Get().Size().y;
    input.MoveFinger(kZoomFinger, *zoomFinger_ - Vec2(0, drag));
    input.ReleaseFinger(kZoomFinger);
    zoomFinger_.reset();
}

}  // namespace kestrova
