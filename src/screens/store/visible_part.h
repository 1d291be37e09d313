#pragma once

#include "content/data/gear_state.h"
#include "content/data/weapon_table_data.h"

namespace kestrova {

/// The muzzle, magazine or sight of the previewed model, which upgrades of one kind replace.
class VisiblePart {
public:
    /// A part that slides in starts `slideStart` from its place.
    VisiblePart(WeaponData::WeaponDataType upgrade, const Vec3& slideStart)
        : upgrade_(upgrade), slideStart_(slideStart) {}

    /// Shows the level that `state` holds. The model's own part can come back only if it was
    /// replaced with `slides`.
    void Fit(const SceneObject& model, const WeaponTableData& table, GearState state, bool slides);

    /// For a model that is going.
    void Forget();

    /// What the part hangs from; the model itself when that has no anchor for it.
    Ref<SceneObject> anchor;

private:
    void ClearAnchor(bool keepsOwnPart);

    /// `part` may be null.
    void Mount(SceneObject* part, const Vec3& scale, bool slides);

    WeaponData::WeaponDataType upgrade_;
    Vec3 slideStart_;
    int level_ = 0;
    Ref<SceneObject> mounted_;

    /// The model's own part, hidden at the top of the scene.
    Ref<SceneObject> setAside_;
};

}  // namespace kestrova
