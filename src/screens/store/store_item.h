#pragma once

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "framework/ui/widgets/ui_particle_system.h"

namespace kestrova {

class UIStoreObject;
class WeaponTableData;

/// One item of the weapon store's list: its name, and a badge that says whether the player owns
/// it, uses it, or may have it for less.
class WeaponStoreItem final : public Component {
public:
    static void Describe(Description<WeaponStoreItem>& type);

    /// The cell follows the store's selection and purchases until it is disabled.
    void InitWeaponItem(int index, const WeaponTableData& table, UIStoreObject& store);
    void UpdateState();
    void SelectIndex(int index) const;
    void OnClick();

    /// A sale item sparkles again after `true`, and no item after `false`.
    void SetPlayParticleSystem(bool enable);

    void OnLateFrame() override;
    void OnDisable() override;

    /// The position in the list; -1 until the cell is filled.
    int currentIndex = -1;

    Ref<engine::ui::Label> WeaponNameLabel;
    Ref<engine::ui::Label> WeaponStateLabel;
    Ref<engine::ui::Sprite> WeaponStateBkSprite;
    Ref<SceneObject> SelectFlagObject;

    /// Both may be null. The glint shows only on a sale's badge.
    Ref<UIParticleSystem> particleSystem;
    Ref<SceneObject> saleGlint;

private:
    void StopSparkle() const;

    const WeaponTableData* table_ = nullptr;
    Ref<UIStoreObject> uiStoreObectScript;

    /// The list's clip, found when first needed.
    Ref<engine::ui::Panel> clipPanel;
    bool isSpecialOffer = false;
};

}  // namespace kestrova
