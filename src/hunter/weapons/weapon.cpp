/*
 * Sets a firearm up and ties its records, state machine, sight, crosshair, clips and sounds
 * together. OnWake registers the states and prepares the model; InitWeapon then supplies the owner
 * and the records, which the pose, the firing mode and the goggles read without a check. On each
 * frame the state machine runs first, then the sight, and last the queued input is dropped,
 * whether or not a state has used it.
 */
#include "hunter/weapons/weapon.h"

#include "content/assets/asset_manager.h"
#include "content/data/data_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "hunter/effects/infrared_manager.h"
#include "hunter/player.h"
#include "hunter/services.h"
#include "hunter/weapons/weapon_audio_control.h"
#include "hunter/weapons/weapon_states.h"
#include "profile/owned_gear.h"

namespace kestrova {
namespace {

/// Half screen heights a second.
constexpr float kReticleSettleSpeed = 0.25f;

/// A default record stands in for gear that the table lacks.
const WeaponData* RecordOf(std::string_view tableName) {
    // Static, because the weapon keeps the pointer it is given. The result is never null, so
    // InitWeapon can dereference it at once.
    static const WeaponData kMissing;
    const WeaponTableData* table = DataManager::GetWeaponTableData(tableName);
    return table ? &table->CurrentData() : &kMissing;
}

SightReticle* FindReticle() {
    SceneObject* object = engine::Scene::Get().Find("SightReticle", engine::Search::All);
    return object ? object->GetComponent<SightReticle>() : nullptr;
}

}  // namespace

void Weapon::OnWake() {
    clips_ = WeaponClips(Object().GetComponentInChildren<engine::ClipPlayer>());
    AddHandlingStates(mStateMchine);
    AddErrandStates(mStateMchine);
    SetState(State::None);

    // The collider is there to trip a ride's zones, not to push anything.
    if (auto* hull = Object().GetComponent<engine::MeshCollider>()) hull->convex = true;
    if (auto* collider = Object().GetComponent<engine::Collider>()) collider->isTrigger = true;
    Object().GetOrAddComponent<InfraredManager>();
}

void Weapon::InitWeapon(Player& owner, const WeaponData& weaponData) {
    mPlayer = owner;
    mWeaponData = &weaponData;
    nightVisionData_ = RecordOf(OwnedGear::GetCurrentUseVision());
    const LevelData* mission = MissionInScene();
    // Without a mission the truck's record is used, as it is in a mission without a boat.
    carData_ = RecordOf(mission && mission->motionBoat ? OwnedGear::GetCurrentUseBoat()
                                                       : OwnedGear::GetCurrentUseTruck());
    mSight.emplace(weaponData, *nightVisionData_);
    // Reads the capacity from the record, so the record must be set before this.
    AddBulletFull();
    for (auto* skin : Object().GetComponentsInChildren<engine::Renderer>())
        skins.emplace_back(skin);

    mSightReticle = FindReticle();
    if (mSightReticle) {
        mSightReticle->InitReticle(weaponData.minReticleRadius, weaponData.maxReticleRadius);
        mSightReticle->SetDeccSpeed(kReticleSettleSpeed);
    }

    if (const auto* sounds = DataManager::GetWeaponAudioData(weaponData.WeaponAudioName)) {
        // Without a row for this name the sounds keep their default values. This comes before the
        // audio control is set up, which is handed the same data.
        audioData_ = *sounds;
    }
    // The control goes on the object that holds the clip player, since it looks for the player on
    // its own object.
    if (SceneObject* holder = clips_.Holder()) {
        holder->AddComponent<WeaponAudioControl>().InitAnimationEvent(weaponData, audioData_);
    }
}

void Weapon::OnFrame() {
    // InitWeapon is what sets the hunter, so this check also keeps the sight from being used
    // before it exists. An input queued during a skipped frame waits for the next full one.
    if (!mPlayer || !PlayerCamera::Instance()) return;
    mStateMchine.Update();
    mSight->Update();
    nowState = EventState::None;
}

bool Weapon::IsFiring() const {
    return CurrentFSMState() == State::OneShot || CurrentFSMState() == State::MoreShot;
}

bool Weapon::IsAutomatic() const {
    return mWeaponData->weaponAction == WeaponData::WeaponAction::Auto ||
           mWeaponData->weaponAction == WeaponData::WeaponAction::Burst;
}

void Weapon::SetCurrentState(EventState state) {
    // The first input of a frame wins: Shoot followed by Load leaves Shoot. Passing None changes
    // nothing, so an input cannot be withdrawn this way.
    if (nowState == EventState::None) nowState = state;
}

void Weapon::SetWeaponVisual(bool visual) {
    for (engine::Renderer* skin : skins) {
        if (skin) skin->SetEnabled(visual);
    }
}

// Blends position and rotation by the same amount. With a hip x of 0.2 and an eye x of 0, an
// amount of 0.25 gives 0.15, while the hip's turn fades toward the default rotation.
void Weapon::SetPose(float amount) {
    const WeaponData& data = *mWeaponData;
    const Vec3 hip{data.onePosX, data.onePosY, data.onePosZ};
    const Vec3 eye{data.twoPosX, data.twoPosY, data.twoPosZ};
    const Quat hipTurn = engine::FromEuler({data.oneEulerX, data.oneEulerY, data.oneEulerZ});
    Object().SetLocalPosition(engine::Lerp(hip, eye, amount));
    Object().SetLocalRotation(engine::Slerp(hipTurn, {}, amount));
}

void Weapon::SetWeaponOriginPosition() {
    clips_.Freeze(IsAutomatic() ? WeaponAnimType::DartlenStart : WeaponAnimType::Shoot);
}

SceneObject* Weapon::SightVisionObject() {
    // On the lowest tier nothing is loaded, so this gives back null. Elsewhere a model made
    // earlier is reused; a failed load is not remembered, and the next call tries again.
    if (goggles_ || IsLowestTier()) return goggles_;

    const WeaponTableData* table = DataManager::GetWeaponTableData(nightVisionData_->tableName);
    if (!table) return nullptr;
    const std::string& name = table->BaseData().weaponName;
    AssetBase* asset = AssetManager::Instance()->GetAsset(name);
    if (const auto original = AssetManager::LoadAsset<engine::Template>(asset, name)) {
        goggles_ = engine::Instantiate(*original, &Object());
        asset->UnLoad(false);
    }
    return goggles_;
}

}  // namespace kestrova
