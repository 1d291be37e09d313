/*
 * Lends one hand model to each weapon in turn, by looking up on the weapon the bone names that
 * Init recorded from the model's own mesh.
 */
#include "hunter/hand.h"

#include "engine/scene/template.h"
#include "hunter/effects/infrared_manager.h"

namespace kestrova {

void Hand::Init(SceneObject& camera) {
    if (mHand) return;
    mHand = engine::Instantiate("NeedRecord/Weapon/juji_hand", &camera);
    if (!mHand) return;
    mHand->GetOrAddComponent<InfraredManager>();

    mSkinedMeshRender = mHand->GetComponentInChildren<engine::SkinnedRenderer>();
    if (!mSkinedMeshRender) return;
    boneNames_.clear();
    for (const SceneObject* bone : mSkinedMeshRender->bones) {
        // A null bone still takes a place, so that the later names keep their indices.
        boneNames_.push_back(bone ? bone->name : "");
    }
}

void Hand::DestroyModel() {
    if (mHand) mHand->Destroy();
    mHand = nullptr;
    mSkinedMeshRender = nullptr;
}

void Hand::SetVisual(bool flag) {
    if (mSkinedMeshRender) mSkinedMeshRender->SetEnabled(flag);
}

void Hand::AttachToWeapon(SceneObject& weapon) {
    if (!mSkinedMeshRender) return;
    SetVisual(true);

    // Filled aside in the order of boneNames_ and moved in only once complete, so a failed lookup
    // cannot leave a half-bound mesh.
    std::vector<Ref<SceneObject>> bones;
    for (const std::string& name : boneNames_) {
        SceneObject* bone = weapon.Find(name);
        if (!bone) return Log::Error("The weapon {} lacks the bone \"{}\"", weapon.name, name);
        bones.emplace_back(bone);
    }
    mSkinedMeshRender->bones = std::move(bones);
}

}  // namespace kestrova
