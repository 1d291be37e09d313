/*
 * Finds the installed upgrade for the magazine, sight and muzzle and, where it is to show,
 * replaces what hangs on the model's matching anchor with the upgrade's template. Fitting the
 * muzzle also settles the point where shots start, which goes back to the caller.
 */
#include "hunter/weapons/weapon_parts.h"

#include "content/data/weapon_table_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "profile/owned_gear.h"

namespace kestrova {
namespace {

using PartType = WeaponData::WeaponDataType;

/// Null when no upgrade of this type is installed, or when it does not show.
const WeaponData* VisibleUpgrade(const WeaponTableData& table, PartType type) {
    const int kind = WeaponData::KindOf(type);
    const std::int64_t state = OwnedGear::GetWeaponState(table.BaseData().tableName);
    // The state covers the weapon's upgrades together; the kind picks one of them, and then its
    // row in the table.
    const WeaponData* row = table.GetUpdateWeaponData(kind, OwnedGear::GetUpgrade(state, kind));
    return row && table.GetUpdatePartState(kind) ? row : nullptr;
}

/// Null, with the old part left in place, when there is nothing to fit or nowhere to fit it.
SceneObject* FitPart(SceneObject& model, std::string_view anchorName, const WeaponData* row) {
    if (!row) return nullptr;
    SceneObject* anchor = model.Find(anchorName);
    if (!anchor) Log::Error("The weapon {} has no \"{}\"", model.name, anchorName);
    const auto original = engine::LoadTemplate("WeaponUpdate/" + row->weaponName);
    if (!anchor || !original) return nullptr;

    // The anchor and the template are both known by now, so a failed lookup cannot leave the
    // anchor bare.
    for (SceneObject* old : anchor->Children()) old->DestroyNow();
    SceneObject& part = engine::Instantiate(*original, anchor);
    // The part sits exactly on its anchor but keeps the scale of its template, which FitMuzzle
    // then replaces with the record's.
    part.SetLocalPose(Vec3(0), {}, part.LocalScale());
    return &part;
}

// Falls back to the anchor itself when no part is fitted or the part has no mesh, and gives null
// when the model has no anchor.
SceneObject* FitMuzzle(SceneObject& model, const WeaponData* row) {
    constexpr std::string_view kAnchor = "muzzleParent";
    SceneObject* anchor = model.Find(kAnchor);
    SceneObject* part = FitPart(model, kAnchor, row);
    if (!part) return anchor;
    part->SetLocalScale(row->muzzleScale());

    const auto* skin = part->GetComponent<engine::MeshRenderer>();
    if (!skin || !skin->mesh) return anchor;
    // Added after FitPart, which clears the anchor's children. A fitted part implies that the
    // anchor exists, so it needs no check here.
    SceneObject& tip = anchor->AddChild("muzzleTip");
    tip.SetPosition(anchor->Position() + anchor->Forward() * skin->mesh->LocalBounds().Extents().z);
    return &tip;
}

}  // namespace

SceneObject* FitUpgradeParts(SceneObject& model, const WeaponTableData& table) {
    FitPart(model, "magazineParent", VisibleUpgrade(table, PartType::CapacityUpgrade));
    FitPart(model, "sightParent", VisibleUpgrade(table, PartType::ZoomUpgrade));
    return FitMuzzle(model, VisibleUpgrade(table, PartType::QualityUpgrade));
}

}  // namespace kestrova
