#pragma once

#include <optional>
#include <vector>

#include "content/data/weapon_data.h"
#include "engine/core/curve.h"
#include "engine/render/image_effect.h"

namespace kestrova {

class Animal;
class PlayerCamera;

/// Takes the time scale in a straight line to a new value, by the real clock.
class TimeScaleRamp {
public:
    /// From the scale as it is now. Both times are in real seconds.
    void Arm(float speed, float delay, float time);
    void Update(float realSeconds);

private:
    float gameSpeedCurrent = 1;
    float gameSpeedTarget = 1;
    float gameSpeedTime = 0;
    float timeDelay = 0;

    /// None while there is no ramp.
    std::optional<float> elapsed_;
};

/// The slow-motion view of the shot that decides a mission: the camera watches the bullet leave the
/// muzzle, flies with it, and settles over the body. It owns the time scale while it runs.
///
/// The rig makes one for each showing, and outlives it.
class KillCamera {
public:
    KillCamera(PlayerCamera& rig, Animal& victim, const Vec3& wound);

    /// False when the showing is over.
    bool Update();

    /// Where the hunter stood.
    const Vec3& StartPoint() const { return cameraStartLastShowPosition; }

    /// Where the bullet is, also when it has no model.
    const Vec3& BulletPosition() const { return bulletPosition_; }

    /// Their hits are applied when the bullet arrives.
    std::vector<Ref<Animal>> CurrentHitAnimalList;

private:
    enum class Phase { Leaving, Flying, HandOver, Settling };

    void InitBullet();
    void LineUp();
    void Launch();
    void UpdateLeaving(float seconds, float realSeconds);
    void StartFlight(float realSeconds);
    void UpdateFlight(float realSeconds);
    void Arrive();
    void StartSettling();
    bool UpdateSettling(float realSeconds);

    void MoveBullet(const Vec3& position, float spinDegrees);
    Quat Framing() const;
    void TurnToFraming(float realSeconds);
    Vec3 BodyCenter() const;

    PlayerCamera& rig_;
    SceneObject& camera_;
    Ref<engine::MotionBlur> motionBlur;
    Ref<Animal> currentAnimal;
    float animalRadius_;
    Vec3 cameraStartLastShowPosition;

    Phase phase_ = Phase::Leaving;
    std::int64_t firstFrame_;
    TimeScaleRamp ramp_;
    float realTime = 0;

    // The bullet. Its times are in game seconds, and its spin in degrees for each real second.
    Ref<SceneObject> muzzle_;
    Ref<SceneObject> bulletGameObject;
    Ref<SceneObject> LastShowEffectObject;
    bool isPelletCloud_ = false;
    engine::Curve BulletMotionCurve;
    Vec3 BulletStartPosition{0};
    Vec3 BulletEndPosition;
    Vec3 bulletPosition_{0};
    Vec3 dir{0};
    float bulletSpeed = 0;
    float bulletMotionTime = 0;
    float bulletAllTime = 0;
    float cameraStartGo = 0;
    bool hasArrived_ = false;

    // The camera trails an anchor that runs along the bullet's line, a little late.
    Vec3 CameraStartPosition{0};
    Vec3 CameraEndPosition{0};
    Vec3 dirdiff{0};
    float anchorProgress_ = 0;

    Vec3 animalBoundsCenterPos;
    Vec3 animalStartPosition{0};
    float settledTime_ = 0;
};

}  // namespace kestrova
