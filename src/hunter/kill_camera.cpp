/*
 * Runs the slow-motion showing of one shot as a chain of phases that Update steps through:
 * leaving, flying, one hand-over frame and settling. The constructor slows time, borrows the
 * weapon and props, places them with the camera and starts the effects. Two clocks run side by
 * side: the bullet's travel counts scaled game seconds, while the time ramp, the spin and the
 * camera's easing in flight and over the body count real ones. The hunter and weapon are optional;
 * without them the camera's own starting point serves as the muzzle and no props appear.
 */
#include "hunter/kill_camera.h"

#include "animals/animal.h"
#include "engine/core/time.h"
#include "engine/particles/particle_emitter.h"
#include "framework/core/layers.h"
#include "framework/core/math_util.h"
#include "hunter/effects/bullet_visuals.h"
#include "hunter/effects/pooled_effects.h"
#include "hunter/effects/view_manager.h"
#include "hunter/player.h"
#include "hunter/services.h"
#include "profile/audio_manager.h"

namespace kestrova {
namespace {

// The time scale at the start and at the bullet's arrival, and its way back to 1 in real seconds.
constexpr float kSlowestScale = 0.05f;
constexpr float kArrivalScale = 0.3f;
constexpr float kSpeedUpDelay = 1;
constexpr float kSpeedUpTime = 1;

// The bullet, in metres and game seconds.
constexpr float kFlightSpeed = 30;
// At 30 metres a second these bounds hold up to 6 m and from 15 m on; a shot of 9 m takes 0.3 s.
// The lower bound outlasts kLeavingTime, so that 0.125 s remain for the flight itself.
constexpr float kShortestFlight = 0.2f;
constexpr float kLongestFlight = 0.5f;
constexpr float kLeavingTime = 0.075f;
constexpr float kLeavingAcceleration = 28;
constexpr float kBulletDepth = 0.04f;
constexpr float kFlashDepth = 0.007f;
constexpr float kSpin = 500;
constexpr float kFlightSpinGain = 2.5f;

/// Further from the camera than this it would be a speck, so it is drawn as large as it is here.
constexpr float kLifeSizeReach = 0.6f;

// The camera behind the muzzle and a little above and to its left, in the bullet's space, so that
// the bullet and the animal are in view together from the first frame; and how it drifts from
// there.
constexpr Vec3 kCameraOffset{-0.16f, 0.1f, -0.5f};
constexpr float kCreepSpeed = 1;
constexpr float kEscortSpeed = 0.5f;

// The camera in flight. Rates are per real second, and most grow as the flight goes on.
constexpr float kLeastStandOff = 3;
constexpr float kSwingAngle = -90;
// Holds until share passes 0.3, where kAnchorRate times share overtakes it. At 60 frames a second
// it closes a tenth of the gap in a frame.
constexpr float kLeastAnchorRate = 6;
constexpr float kAnchorRate = 20;
constexpr float kDistanceRate = 25;
constexpr float kTurnRate = 5;
constexpr float kFullBlur = 0.8f;
constexpr float kBlurFadeShare = 0.1f;

// Over the body, in the animal's radii.
constexpr float kSettleTime = 3.5f;
constexpr float kLeastRadius = 1.5f;
constexpr float kSettleDistance = 2;
constexpr float kSettleHeight = 1.3f;
constexpr float kCenterRate = 8;
constexpr float kSettleRate = 4;

struct BulletLook {
    const char* flash;
    const char* bullet;
};

BulletLook LookOf(WeaponData::WeaponType type) {
    switch (type) {
        case WeaponData::WeaponType::Shotgun:
        case WeaponData::WeaponType::Other:
            return {"WeaponBullets/Gunshoot_Shotgun", "WeaponBullets/Bullet_ball"};
        case WeaponData::WeaponType::Pistol:
            return {"WeaponBullets/Gunshoot_Pistol", "WeaponBullets/Bullet_pistol"};
        default: return {"WeaponBullets/Gunshoot_Rifle", "WeaponBullets/Bullet"};
    }
}

SceneObject* TakeProp(std::string_view name, int layer) {
    SceneObject* object = TakeFromPool(name);
    if (object) object->SetLayerWithChildren(layer);
    return object;
}

void Place(SceneObject* object, const Vec3& position, const Quat& rotation) {
    if (!object) return;
    object->SetPosition(position);
    object->SetRotation(rotation);
}

}  // namespace

void TimeScaleRamp::Arm(float speed, float delay, float time) {
    gameSpeedCurrent = engine::Time::Get().Scale();
    gameSpeedTarget = speed;
    gameSpeedTime = time;
    timeDelay = delay;
    elapsed_ = 0;
}

void TimeScaleRamp::Update(float realSeconds) {
    if (timeDelay > 0) {
        timeDelay -= realSeconds;
    } else if (elapsed_) {
        *elapsed_ += realSeconds;
        // A time of zero or less gives a share of 1 at once, without a division. The exact 1 also
        // marks the end, after which the ramp leaves the scale alone.
        const float share = *elapsed_ < gameSpeedTime ? *elapsed_ / gameSpeedTime : 1;
        engine::Time::Get().SetScale(engine::Lerp(gameSpeedCurrent, gameSpeedTarget, share));
        if (share == 1) elapsed_.reset();
    }
}

// The order matters: InitBullet turns the weapon and finds the muzzle, LineUp measures from it and
// moves the camera, the flight time needs LineUp's start point, and Launch passes that time to a
// pellet cloud.
KillCamera::KillCamera(PlayerCamera& rig, Animal& victim, const Vec3& wound)
    : rig_(rig),
      camera_(rig.Object()),
      motionBlur(camera_.GetComponent<engine::MotionBlur>()),
      currentAnimal(victim),
      animalRadius_(victim.Radius),
      cameraStartLastShowPosition(camera_.Position()),
      firstFrame_(engine::Time::Get().Frame()),
      BulletMotionCurve(HunterServices::Get().BulletMotionCurve()),
      BulletEndPosition(wound),
      animalBoundsCenterPos(wound) {
    for (Animal* animal : Animal::ALL()) animal->StartLastShow();
    engine::Time::Get().SetScale(kSlowestScale);

    InitBullet();
    rig_.DetachChildren();
    rig_.SetDefaultFov();
    rig_.SetWeaponCamerFieldOfView();
    LineUp();
    bulletAllTime = std::clamp(glm::distance(BulletStartPosition, wound) / kFlightSpeed,
                               kShortestFlight, kLongestFlight);
    Launch();

    if (motionBlur) {
        motionBlur->blurAmount = 0;
        motionBlur->SetEnabled(true);
    }
}

void KillCamera::InitBullet() {
    Player* player = Player::Current();
    Weapon* weapon = player ? player->Weapon() : nullptr;
    if (!weapon) return;

    player->LastShowStart();
    muzzle_ = weapon->BulletTransform();
    // Turning the weapon also shifts its muzzle, which is why LineUp reads the position afresh.
    weapon->Object().SetRotation(engine::LookRotation(BulletEndPosition - muzzle_->Position()));

    const BulletLook look = LookOf(weapon->CurrentWeaponType());
    // The flash must line up with the muzzle, which the weapon's camera draws. The bullet flies far
    // beyond that camera's reach, and goes with the world, behind whatever is in its way.
    LastShowEffectObject = TakeProp(look.flash, layer::kWeapon);
    bulletGameObject = TakeProp(look.bullet, 0);
    isPelletCloud_ = weapon->CurrentWeaponType() == WeaponData::WeaponType::Shotgun;
}

void KillCamera::LineUp() {
    const Vec3 muzzle = muzzle_ ? muzzle_->Position() : StartPoint();
    dir = engine::Normalized(BulletEndPosition - muzzle);
    bulletPosition_ = BulletStartPosition = muzzle - dir * (isPelletCloud_ ? 0 : kBulletDepth);
    // Twice the radius short of the wound, but at least 3 m: a radius of 1 gives 3 m, one of 2
    // gives 4 m.
    CameraEndPosition = BulletEndPosition - dir * std::max(2 * animalRadius_, kLeastStandOff);

    const Quat along = engine::LookRotation(dir);
    Place(LastShowEffectObject, muzzle - dir * kFlashDepth, along);
    Place(bulletGameObject, bulletPosition_, along);
    camera_.SetPosition(bulletPosition_ + along * kCameraOffset);
    camera_.SetRotation(Framing());
}

bool KillCamera::Update() {
    const engine::Time& time = engine::Time::Get();

    // The frame of the shot still runs at full speed.
    if (time.Frame() == firstFrame_) return true;

    const float realSeconds = time.RealDelta();
    realTime += realSeconds;
    bulletMotionTime += time.Delta();
    ramp_.Update(realSeconds);

    switch (phase_) {
        case Phase::Leaving: UpdateLeaving(time.Delta(), realSeconds); break;
        // The frame that finishes the flight only sets hasArrived_, so its last view is shown
        // before Arrive removes the bullet in the next.
        case Phase::Flying: hasArrived_ ? Arrive() : UpdateFlight(realSeconds); break;
        case Phase::HandOver: StartSettling(); break;
        case Phase::Settling: return UpdateSettling(realSeconds);
    }
    return true;
}

// Activates the props only now that LineUp has placed them. The emitters are gathered from the
// whole tree, so each is played without its children.
void KillCamera::Launch() {
    for (SceneObject* object : {LastShowEffectObject.Get(), bulletGameObject.Get()}) {
        if (!object) continue;
        object->SetActive(true);
        for (auto* emitter : object->GetComponentsInChildren<engine::ParticleEmitter>()) {
            emitter->Play(engine::ParticleEmitter::Reach::Alone);
        }
        if (auto* cloud = object->GetComponent<ShotGunBullets>()) cloud->InitBullets(bulletAllTime);
    }
    Sounds().PlaySound(AudioManager::BulletTime);
}

void KillCamera::UpdateLeaving(float seconds, float realSeconds) {
    if (bulletMotionTime >= kLeavingTime) return StartFlight(realSeconds);

    bulletSpeed += seconds * kLeavingAcceleration;
    MoveBullet(bulletPosition_ + dir * bulletSpeed * seconds, kSpin * realSeconds);
    camera_.SetPosition(camera_.Position() +
                        (camera_.Forward() * kCreepSpeed + dir * kEscortSpeed) * seconds);
    camera_.SetRotation(Framing());
}

// Takes the present time, bullet position and camera offset as the zero of the flight, so that
// UpdateFlight carries on from the view that UpdateLeaving left.
void KillCamera::StartFlight(float realSeconds) {
    cameraStartGo = bulletMotionTime;
    BulletStartPosition = CameraStartPosition = bulletPosition_;
    dirdiff = bulletPosition_ - camera_.Position();
    TurnToFraming(realSeconds);
    Sounds().PlaySound(AudioManager::BulletFly);

    // The ramp lasts as long as the rest of the flight would at the slowest scale.
    ramp_.Arm(kArrivalScale, 0, bulletAllTime / kSlowestScale - realTime);
    phase_ = Phase::Flying;
}

void KillCamera::UpdateFlight(float realSeconds) {
    const float share = engine::InverseLerp(cameraStartGo, bulletAllTime, bulletMotionTime);
    const float progress = BulletMotionCurve.Evaluate(share);
    // The clock ends the flight too, in case the curve stays below 1.
    hasArrived_ = progress >= 1 || bulletMotionTime >= bulletAllTime;

    // The camera swings a quarter turn round the bullet's line on the way.
    anchorProgress_ = engine::Lerp(anchorProgress_, progress,
                                   std::max(kLeastAnchorRate, kAnchorRate * share) * realSeconds);
    const Vec3 anchor = engine::Lerp(CameraStartPosition, CameraEndPosition, anchorProgress_);
    const Vec3 toAnchor = engine::AxisAngle(dir, kSwingAngle * progress) * dirdiff;
    // Measured from the camera's place in the last frame, so the camera lags as the anchor runs
    // ahead, and is drawn back to its first distance harder as share grows.
    const float distance = engine::Lerp(glm::distance(camera_.Position(), anchor),
                                        glm::length(dirdiff), share * kDistanceRate * realSeconds);
    camera_.SetPosition(anchor - engine::Normalized(toAnchor) * distance);
    TurnToFraming(realSeconds);

    // Rises over the first tenth of the flight and falls over the last: a share of 0.05 or 0.95
    // gives 0.4, the middle the full 0.8.
    if (motionBlur) {
        motionBlur->blurAmount =
            kFullBlur * engine::Clamp01(std::min(share, 1 - share) / kBlurFadeShare);
    }
    // Comes after the camera's move, since the bullet's size depends on its distance from the
    // camera. The spin grows from 1250 to 5000 degrees a second as progress goes from 0 to 1.
    MoveBullet(engine::Lerp(BulletStartPosition, BulletEndPosition, progress),
               kSpin * realSeconds * (progress + 1) * (progress + 1) * kFlightSpinGain);
}

void KillCamera::Arrive() {
    if (motionBlur) motionBlur->SetEnabled(false);
    if (bulletGameObject) bulletGameObject->Destroy();
    if (LastShowEffectObject) LastShowEffectObject->Destroy();
    camera_.SetParent(nullptr);

    for (Animal* animal : Animal::ALL()) animal->EndLastShow();
    for (Animal* animal : CurrentHitAnimalList) {
        if (animal) animal->ProcessingHit(true);
    }
    Animal::NotifyAll(Animal::kAlarm);
    if (Player* player = Player::Current()) player->LastShowFinish();

    // Set outright, because the rising scale uses up the flight's game time before the ramp is
    // through: a flight of 0.5 s arms a ramp of about 8.5 real seconds but ends after about 4. It
    // must precede Arm, which starts from the current scale.
    engine::Time::Get().SetScale(kArrivalScale);
    ramp_.Arm(1, kSpeedUpDelay, kSpeedUpTime);
    phase_ = Phase::HandOver;
}

void KillCamera::StartSettling() {
    animalBoundsCenterPos = BodyCenter();
    animalStartPosition = CameraEndPosition;
    phase_ = Phase::Settling;
}

// Eases both the watched point and the camera by the real clock, so that neither speeds up while
// the ramp brings the scale back to 1.
bool KillCamera::UpdateSettling(float realSeconds) {
    animalBoundsCenterPos =
        MathUtil::SmoothStep(animalBoundsCenterPos, BodyCenter(), realSeconds * kCenterRate);
    const Vec3 away =
        MathUtil::HeadingToVector3(MathUtil::Heading(camera_.Position() - animalBoundsCenterPos));
    // A radius of 2 puts the goal 4 m away and 2.6 m up; anything below 1.5 counts as 1.5, giving
    // 3 m and 1.95 m.
    const Vec3 goal =
        animalBoundsCenterPos + std::max(animalRadius_, kLeastRadius) *
                                    (away * kSettleDistance + engine::kUp * kSettleHeight);
    animalStartPosition =
        MathUtil::SmoothStep(animalStartPosition, goal, realSeconds * kSettleRate);
    camera_.SetPosition(animalStartPosition);
    camera_.LookAt(animalBoundsCenterPos);

    settledTime_ += realSeconds;
    if (settledTime_ <= kSettleTime) return true;

    engine::Time::Get().SetScale(1);
    if (auto* views = ViewManager::Instance()) views->DisableShadows();
    return false;
}

void KillCamera::MoveBullet(const Vec3& position, float spinDegrees) {
    bulletPosition_ = position;
    if (!bulletGameObject) return;
    bulletGameObject->SetPosition(position);
    // At 1.5 m from the camera the model is drawn 2.5 times as large; within 0.6 m it keeps its
    // own size.
    bulletGameObject->SetLocalScale(
        Vec3(std::max(glm::distance(position, camera_.Position()) / kLifeSizeReach, 1.0f)));
    if (!isPelletCloud_) bulletGameObject->Rotate({0, 0, spinDegrees});
}

Quat KillCamera::Framing() const {
    // Halfway between the two directions, so that each is as far from the middle of the view.
    const Vec3 toBullet = engine::Normalized(bulletPosition_ - camera_.Position());
    const Vec3 toBody = engine::Normalized(BulletEndPosition - camera_.Position());
    const Vec3 between = toBullet + toBody;
    // Directions more than about 174 degrees apart nearly cancel out, and their sum would give no
    // steady view, so the body wins.
    return engine::LookRotation(glm::length(between) > 0.1f ? between : toBody);
}

void KillCamera::TurnToFraming(float realSeconds) {
    // The cap matters in frames longer than 0.2 s, where the turn would otherwise exceed a full
    // share.
    camera_.SetRotation(
        engine::Slerp(camera_.Rotation(), Framing(), std::min(kTurnRate * realSeconds, 1.0f)));
}

Vec3 KillCamera::BodyCenter() const {
    // Once the animal is gone the last known centre serves, which is the wound until StartSettling
    // has run.
    return currentAnimal ? currentAnimal->LookViewPosition() : animalBoundsCenterPos;
}

}  // namespace kestrova
