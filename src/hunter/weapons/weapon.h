#pragma once

#include <optional>
#include <vector>

#include "content/data/sound_data.h"
#include "content/data/weapon_data.h"
#include "engine/render/renderer.h"
#include "framework/core/state_machine.h"
#include "hunter/weapons/sight.h"
#include "hunter/weapons/sight_reticle.h"
#include "hunter/weapons/weapon_clips.h"

namespace kestrova {

class Player;
struct LevelData;

/// The states of a firearm. `Stopped` is that of one which is about to be destroyed.
enum class WeaponState {
    Stopped = -1,
    None,
    Idle,
    Load,
    Rechamber,
    OneShot,
    MoreShot,
    In,
    Walk,
    Out,
    ThrowGrenade,
    NightVisionUse,
    Count,
};

/// What the hands are freed for when the firearm is put away.
enum class WeaponErrand { None, Grenade, Goggles };

/// The firearm in the hunter's hands, on the root of its model. The hunter adds it and calls
/// `InitWeapon` at once; the records that it is given last for the run.
class Weapon final : public Component {
public:
    using State = WeaponState;
    enum class EventState { None, Shoot, Load, WalkOne, WalkTwo, WeaponIn };

    void OnWake() override;
    void OnFrame() override;

    void InitWeapon(Player& owner, const WeaponData& weaponData);

    /// Null once the hunter is gone.
    Player* CurrentPlayer() const { return mPlayer.Get(); }

    // Records, with the player's upgrades. The vehicle is the one that the mission rides.
    const WeaponData& CurrentWeaponData() const { return *mWeaponData; }
    const WeaponData& CurrentNightVisionData() const { return *nightVisionData_; }
    const WeaponData& CurrentCarData() const { return *carData_; }
    const WeaponAudioData& CurrentWeaponAudioData() const { return audioData_; }
    WeaponData::WeaponType CurrentWeaponType() const { return mWeaponData->weaponType; }
    WeaponData::MagazineType CurrentMagazineType() const { return mWeaponData->magazinType; }
    bool HasScope() const { return mWeaponData->sightType == SightType::Scope; }

    /// One pull of the trigger may fire several rounds.
    bool IsAutomatic() const;

    /// The speed of the clips that reload, rechamber and idle.
    float GetLoadSpeed() const { return mWeaponData->loadSpeed > 0 ? mWeaponData->loadSpeed : 1; }

    kestrova::Sight& Sight() { return *mSight; }
    WeaponClips& Clips() { return clips_; }

    /// Null in a scene without a crosshair.
    SightReticle* CurrentSightReticle() const { return mSightReticle; }

    // The state machine, and the one input that is queued for it in a frame.
    State CurrentFSMState() const { return State{mStateMchine.CurrentStateId().value}; }
    bool IsWeaponCanSightChange() const { return CurrentFSMState() == State::Idle; }
    bool IsFiring() const;
    void SetState(State id) { mStateMchine.SetState(id); }
    void SetState(State id, const Arguments& list) { mStateMchine.SetState(id, list); }

    /// Lets the present state give back what it has borrowed.
    void StopMachine() { mStateMchine.Stop(); }
    EventState CurrentState() const { return nowState; }
    void SetCurrentState(EventState state);

    // The magazine.
    int BulletCount() const { return bulletsNum; }
    int MaxBullet() const { return mWeaponData->magazineCapacity; }
    bool isBulletEmpty() const { return bulletsNum <= 0; }
    void AddBullet(int num) { bulletsNum = std::min(bulletsNum + num, MaxBullet()); }
    void AddBulletFull() { bulletsNum = MaxBullet(); }

    /// One round: pellets that strike at once, or a rocket. Only in a firing state.
    void Shoot();
    void SpecialShoot();

    /// The radius, in pixels, over which pellets spread; 0 while aiming.
    float GetReticleRadius() const;

    // The model.
    void SetWeaponVisual(bool visual);

    /// From 0 at the hip to 1 at the eye.
    void SetPose(float amount);
    void ReturnShotPosition() { SetPose(0); }

    /// Freezes it at the moment of firing.
    void SetWeaponOriginPosition();

    /// Where shots start: the model's origin when it has no muzzle.
    SceneObject& BulletTransform() const { return muzzle_ ? *muzzle_ : Object(); }
    void SetBulletTransform(SceneObject* muzzle) { muzzle_ = muzzle; }

    /// The goggles' model, made on first use. Null on the lowest tier.
    SceneObject* SightVisionObject();

    /// From the start of raising the sight until lowering starts.
    bool IsScopeEnable = false;

    /// The last shot started the kill camera, which ends a burst.
    bool isNeedStopShot = false;

    /// Of one pellet of the last shot.
    float damge = 0;

private:
    bool TakeBullet();
    std::vector<engine::Ray> PelletRays(int count) const;
    void KickBack() const;

    Ref<Player> mPlayer;
    const WeaponData* mWeaponData = nullptr;
    const WeaponData* nightVisionData_ = nullptr;
    const WeaponData* carData_ = nullptr;
    WeaponAudioData audioData_;

    std::optional<kestrova::Sight> mSight;
    Ref<SightReticle> mSightReticle;
    WeaponClips clips_;
    std::vector<Ref<engine::Renderer>> skins;
    Ref<SceneObject> muzzle_;
    Ref<SceneObject> goggles_;

    StateMachine<Weapon> mStateMchine{*this, static_cast<int>(State::Count)};
    EventState nowState = EventState::None;
    int bulletsNum = 0;
};

}  // namespace kestrova
