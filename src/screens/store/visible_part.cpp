/*
 * Swaps one part of the previewed model whenever its upgrade level changes. `Fit` removes what
 * hangs from the anchor, mounts the new level's part or the model's own, and remembers the level;
 * `Forget` resets it all for the next model.
 */
#include "screens/store/visible_part.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/scene/template.h"

namespace kestrova {
namespace {

constexpr float kSlideSeconds = 0.6f;

}  // namespace

void VisiblePart::Fit(const SceneObject& model, const WeaponTableData& table, GearState state,
                      bool slides) {
    const int kind = WeaponData::KindOf(upgrade_);
    const int level = state.Level(kind);
    // `level_` starts at 0, so a fresh model at level 0 keeps its own part untouched.
    if (!table.GetUpdatePartState(kind) || level == level_ || !anchor) return;
    const WeaponData* row = table.GetUpdateWeaponData(kind, level);

    // What lies under a model that stands in for its anchor is the whole gun.
    if (anchor.Get() != &model) {
        // Only the first replacement meets the model's own part; later ones find a mounted
        // upgrade, which can go.
        ClearAnchor(row && level_ == 0 && slides);
    } else if (mounted_) {
        mounted_->Destroy();
    }

    if (row) {
        const bool isMuzzle = upgrade_ == WeaponData::WeaponDataType::QualityUpgrade;
        Mount(engine::Instantiate("WeaponUpdate/" + row->weaponName),
              isMuzzle ? row->muzzleScale() : Vec3(1), slides);
    } else {
        Mount(std::exchange(setAside_, nullptr).Get(), Vec3(1), slides);
    }
    level_ = level;
}

void VisiblePart::ClearAnchor(bool keepsOwnPart) {
    if (keepsOwnPart && anchor->ChildCount() > 0) {
        // Detached before the loop below, which destroys every remaining child.
        setAside_ = &anchor->Child(0);
        setAside_->SetActive(false);
        setAside_->SetParent(nullptr);
    }
    for (SceneObject* child : anchor->Children()) child->Destroy();
}

void VisiblePart::Mount(SceneObject* part, const Vec3& scale, bool slides) {
    mounted_ = part;
    if (!part) return;

    part->SetParent(anchor.Get());
    part->SetLocalPose(slides ? slideStart_ : Vec3(0), engine::FromEuler(Vec3(0)), scale);
    part->SetActive(true);
    if (slides) engine::tween::MoveLocalTo(*part, Vec3(0), kSlideSeconds);
}

void VisiblePart::Forget() {
    // The part set aside has no parent, so it would outlive the model.
    if (setAside_) setAside_->Destroy();
    *this = VisiblePart(upgrade_, slideStart_);
}

}  // namespace kestrova
