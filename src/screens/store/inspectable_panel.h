#pragma once

#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "framework/ui/widgets/ui_particle_system.h"
#include "screens/screen_panel.h"

namespace kestrova {

class WeaponTableData;

/// A screen on the store's set whose gear can be tapped for a closer look. Meanwhile its controls
/// are away and deaf, and going back only ends the look.
class InspectablePanel : public AnimatedPanel {
public:
    static void Describe(Description<InspectablePanel>& type);

    void OnFrame() override;

    /// What fades during the look. The particles may be null.
    Ref<engine::ui::Widget> ContainerInfo;
    Ref<engine::ui::AlphaTween> ContainerAlpha;
    Ref<UIParticleSystem> ContainerSystem;

    /// The area that the layout keeps clear for the model.
    Ref<SceneObject> stage;

    /// The area that the model keeps to during the look, however it is turned; may be null.
    Ref<SceneObject> lookStage;

    /// The model's pose at rest, and during the look.
    Vec3 weaponPosition{1.934f, 1.0478f, 3.2f};
    Vec3 weaponAngel{0};
    Vec3 showWeaponPosition{1.749687f, 1.273266f, 3.2047f};
    Vec3 showWeaponAngel{0};

protected:
    /// A subclass calls these two from its own.
    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;

    /// Every click, except during the look.
    virtual void ClickControl(std::string_view name) = 0;

    void CreateWeapon(const WeaponTableData& table) const;

    bool IsInspecting() const { return isShowWeaponState; }

    /// When the look begins, and when it ends.
    virtual void OnInspect(bool /*isInspecting*/) {}

private:
    void Click(std::string_view name) final;
    void ClickShowWeapon();
    void StopShowWeapon();
    void SetInspecting(bool isInspecting);

    bool isShowWeaponState = false;
};

}  // namespace kestrova
