/*
 * Keeps one cell of the store's list in step with what the player owns, and sparkles while it
 * shows a sale. Filling the cell ties it to its gear table and to two events of the store, one for
 * changes of state and one for the selection. UpdateState decides whether the gear counts as a
 * special offer, and OnLateFrame starts or stops the particles from that flag. Taps go back to the
 * store, which does the selecting.
 */
#include "screens/store/store_item.h"

#include "content/data/weapon_table_data.h"
#include "framework/ui/widgets/ui_particle.h"
#include "profile/owned_gear.h"
#include "screens/store/gear_shortfall.h"
#include "screens/store/weapon_store.h"

namespace kestrova {
namespace {

/// An item with nothing to say keeps a trace of its badge's plate.
constexpr float kQuietBadgeAlpha = 0.05f;

}  // namespace

void WeaponStoreItem::Describe(Description<WeaponStoreItem>& type) {
    type.Field("WeaponNameLabel", &WeaponStoreItem::WeaponNameLabel)
        .Field("WeaponStateLabel", &WeaponStoreItem::WeaponStateLabel)
        .Field("WeaponStateBkSprite", &WeaponStoreItem::WeaponStateBkSprite)
        .Field("SelectFlagObject", &WeaponStoreItem::SelectFlagObject)
        .Field("particleSystem", &WeaponStoreItem::particleSystem)
        .Field("saleGlint", &WeaponStoreItem::saleGlint)
        .Method("OnClick", &WeaponStoreItem::OnClick);
}

// The table is kept by pointer and must outlive the cell's use of it. It is set before
// UpdateState, which does nothing without one.
void WeaponStoreItem::InitWeaponItem(int index, const WeaponTableData& table,
                                     UIStoreObject& store) {
    currentIndex = index;
    table_ = &table;
    uiStoreObectScript = &store;
    WeaponNameLabel->text = table.CurrentData().weaponDisplayName;
    SelectFlagObject->SetActive(false);
    UpdateState();
    store.updateShowState.Add(this, &WeaponStoreItem::UpdateState);
    store.selectIndex.Add(this, &WeaponStoreItem::SelectIndex);
}

void WeaponStoreItem::UpdateState() {
    if (!table_) return;
    const WeaponData& gear = table_->CurrentData();
    // Full alpha is restored first, because an earlier pass may have left the badge nearly
    // transparent.
    WeaponStateBkSprite->alpha = 1;
    isSpecialOffer = false;
    // Ownership is tested before the discount, so gear that the player has shows no sale even
    // while one runs.
    if (OwnedGear::OwnsGear(gear.tableName)) {
        const bool isInUse = IsGearInUse(gear);
        WeaponStateLabel->text = isInUse ? "Equiped" : "Owned";
        WeaponStateBkSprite->sprite = isInUse ? "EF_equiped" : "EF_owned";
    } else if (gear.discountType < 0) {
        WeaponStateLabel->text.clear();
        WeaponStateBkSprite->alpha = kQuietBadgeAlpha;
    } else {
        isSpecialOffer = true;
        WeaponStateBkSprite->sprite = "EF_saleoff";
        // discountAmount is the share of the price still to pay: 0.8 gives (1 - 0.8) * 100, or 20%
        // OFF. Rounding matters because the product can come out just under 20.
        WeaponStateLabel->text =
            fmt::format("{}% OFF", std::lround((1 - gear.discountAmount) * 100));
    }
    if (saleGlint) saleGlint->SetActive(isSpecialOffer);
}

void WeaponStoreItem::SelectIndex(int index) const {
    SelectFlagObject->SetActive(index == currentIndex);
}

void WeaponStoreItem::OnClick() {
    if (uiStoreObectScript) uiStoreObectScript->FinishSelect(currentIndex);
}

// Turning it off only clears the flag, and OnLateFrame then stops the particles. Turning it on
// works the flag out again, so an item without a sale stays quiet.
void WeaponStoreItem::SetPlayParticleSystem(bool enable) {
    if (enable) {
        UpdateState();
    } else {
        isSpecialOffer = false;
    }
}

void WeaponStoreItem::OnLateFrame() {
    if (!particleSystem) return;
    if (!clipPanel) clipPanel = Object().GetComponentInParents<engine::ui::Panel>();
    // The particles run only while their position lies inside the list's clip, so a cell that is
    // scrolled out stops sparkling. Testing IsPlaying limits the calls below to the moments of
    // change.
    const bool isShown =
        isSpecialOffer && clipPanel && clipPanel->IsVisible(particleSystem->Object().Position());
    if (isShown && !particleSystem->IsPlaying) particleSystem->ResetSystem();
    if (!isShown && particleSystem->IsPlaying) StopSparkle();
}

void WeaponStoreItem::StopSparkle() const {
    particleSystem->StopSystem();
    // The loop runs over a copy, so that removing particles from the system cannot upset the
    // iteration.
    for (const Ref<UIParticle>& particle : std::vector(particleSystem->Particles)) {
        if (particle) particleSystem->RemoveParticle(*particle);
    }
}

// A cell that was never filled has no store to leave. Enabling the cell again does not restore the
// subscriptions; only InitWeaponItem does.
void WeaponStoreItem::OnDisable() {
    if (!uiStoreObectScript) return;
    uiStoreObectScript->updateShowState.RemoveAll(this);
    uiStoreObectScript->selectIndex.RemoveAll(this);
}

}  // namespace kestrova
