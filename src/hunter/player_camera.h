#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "framework/core/singleton.h"
#include "hunter/show_case.h"
#include "hunter/view_offsets.h"

namespace kestrova {

class KillCamera;
struct ShotInfo;

/// The hunter's eye: the main camera of a hunt or of the range, and the one that draws the weapon.
///
/// In play it rides a `CameraPath` and adds aim, sway, recoil and a vehicle's bob. The other states
/// hand it to the show-case, a charging animal or the kill camera.
class PlayerCamera final : public SingletonVelmor<PlayerCamera> {
public:
    enum class State { StartShow, Play, Play_Debug, LastShow, AttackRun, Attack, NONE };

    static void Describe(Description<PlayerCamera>& type);

    PlayerCamera();
    ~PlayerCamera() override;

    void OnWake() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnDestroy() override;

    State CurrentState() const { return currentCameraState; }

    /// Ignored while the kill camera runs.
    void SetCameraState(State state);
    bool AllowMove() const { return currentCameraState == State::Play; }

    // The lens.
    engine::Camera& Camera() const { return *mCamera; }
    static Vec2 ScreenCenter();
    static constexpr float DefaultFov() { return 50; }
    static constexpr float MinFov() { return 1; }
    static constexpr float MaxFov() { return DefaultFov(); }
    static constexpr float CalcFovFromPower(float power) {
        return DefaultFov() / std::max(1.0f, power);
    }
    float Fov() const { return mFov; }
    void SetFov(float fov);
    void SetFovFromPower(float power) { SetFov(CalcFovFromPower(power)); }
    void SetDefaultFov() { SetFov(DefaultFov()); }

    /// The field of view as a share of the default one.
    float Zoom() const { return mFov / DefaultFov(); }

    /// The weapon's camera sees as wide as the main one, or, as in play, a little narrower.
    void SetWeaponCamerFieldOfView();
    void SetCurrentCamerFieldOfView();
    void SetCameraNearClipPlane(float v) { mCamera->nearPlane = v; }

    // The path. `t` runs from 0 to 1.
    void SetPathPosition(float t, CameraPath* cameraPath);
    void SetPathPosition(float t);
    /// Null until one is set.
    const CameraPath* Path() const { return mCameraPath; }
    float PathPosition() const { return mPathT; }
    bool CanMoveLeft() const { return mCameraPath && mPathT > 0; }
    bool CanMoveRight() const { return mCameraPath && mPathT < 1; }

    /// For rides: the camera is there from its next frame on.
    void MoveSpeed(float pathT) { mPathT = pathT; }

    /// One frame's walking toward -1 or +1; with 0 the hunter slows to a stop.
    void Move(int direction);

    /// Over the last frame.
    const Vec3& PlayerSpeed() const { return velocity_; }

    // Aim and motion.
    /// One step of a drag, in pixels, y up.
    void OnTouchInput(const Vec2& delta) { aim_.AddDrag(delta); }
    void OnTouchInput(float x, float y) { OnTouchInput({x, y}); }
    float Shake() const { return sway_.Strength(); }
    void SetShake(float strength) { sway_.SetStrength(strength); }
    void ApplyWeaponVelocity(float amount) { recoil_.Kick(amount); }

    /// Scales the pace and the size of the vehicle's bob.
    void ApplyJolt(float amoutx, float amouty);

    /// Clears aim, sway and recoil.
    void SetDefaultDelta();

    /// Euler angles: the recoil alone, and the whole of the last placement.
    Vec3 WeaponOffset() const { return {recoil_.Offset(), 0}; }
    const Vec3& WeaponView() const { return weaponView; }

    // The show-case. Starting does nothing in a scene without a `ShowCase`. The animal is framed
    // whole within `band`, which the screen's panels leave free.
    void StartShowCase(ShowCaseBand band = {});
    void EndShowCase();

    // A charge. The first two start a turn of `time` seconds; the second's is driven by the third.
    void LookAttackAnimal(const Vec3& pos, float time);
    void LookAtAnimalPart(const Vec3& pos, float time) { LookAttackAnimal(pos, time); }
    void UpdateLookAtAnimalPart(const Vec3& headPos);

    // The kill camera. It applies the hits of the animals in `list` when the bullet arrives.
    void StartLastShow(Animal& animal, const std::vector<Ref<Animal>>& list,
                       const ShotInfo& shotInfo);

    /// Replaces that list, for a shot whose later pellets struck more animals.
    void SetLastShowAnimals(std::vector<Ref<Animal>> list);
    bool IsDoingLastShow() const { return currentCameraState == State::LastShow; }
    const KillCamera* LastShow() const { return killCamera_.get(); }
    void EndLastShow();

    /// Where the hunter stands, also while the kill camera is elsewhere.
    Vec3 GetStartPoint() const;

    /// Leaves all that hangs below the camera where it is, but for the weapon's camera.
    void DetachChildren();

    /// One cycle of a vehicle's bob, in metres and degrees. PZ moves x, and PX moves z.
    engine::Curve BoatMotionCurvePX, BoatMotionCurvePY, BoatMotionCurvePZ;
    engine::Curve BoatMotionCurveAX, BoatMotionCurveAY, BoatMotionCurveAZ;

    /// The vehicle of a ride; without one nothing bobs.
    Ref<SceneObject> carTransform;

private:
    void InitCameras();
    void CreateVehicle();
    void UpdatePlay(float seconds);
    void UpdateTransform();
    void AddVehicleBob(Vec3& position, Vec3& angles);
    void TurnToward(const Quat& rotation);

    State currentCameraState = State::Play;

    Ref<engine::Camera> mCamera;
    Ref<engine::Camera> weaponCamera;
    float mFov = DefaultFov();

    Ref<CameraPath> mCameraPath;
    float mPathT = 0;
    float mPathVel = 0;
    LookLimits lookFourAngel;
    Vec3 prePosition{0};
    Vec3 velocity_{0};

    AimOffset aim_;
    Sway sway_;
    RecoilSpring recoil_;
    Vec3 weaponView{0};

    /// Seconds spent in play.
    float mStartTime = 0;
    float joltAmoutx = 1;
    float joltAmoutY = 1;

    Quat srcDir;
    Quat destDir;
    float attackAllTime = 0;
    float attackStartTime = 0;

    std::optional<ShowCaseSwing> swing_;
    std::optional<ShowCaseNight> night_;
    std::unique_ptr<KillCamera> killCamera_;
};

}  // namespace kestrova
