#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

class Animal;

/// The health bar and the name of the struck part that float over an animal for a while after a
/// hit. It is the root of the template "AnimDisplay", which must set every field.
class AnimalDisplay final : public Component {
public:
    static void Describe(Description<AnimalDisplay>& type);

    /// A hidden one under the first interface root; null when there is no interface.
    static AnimalDisplay* Create();

    /// Once a frame.
    void UpdateAnimInfo(const Animal& animal);

    /// For an animal that comes back from the pool.
    void Reset();

    Ref<SceneObject> AnimHealthGameObject;
    Ref<SceneObject> AnimTextGameobject;

    /// The health that is left, and the bar that trails after it.
    Ref<engine::ui::Slider> AnimHealthOneSlider;
    Ref<engine::ui::Slider> AnimHealthTwoSlider;
    Ref<engine::ui::Label> AnimTextBodyNameLabel;

private:
    /// False when the animal is behind the camera.
    bool UpdateDisplayPosition(const Animal& animal);
    void UpdateBars(float health);
};

}  // namespace kestrova
