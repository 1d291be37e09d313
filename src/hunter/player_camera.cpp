/*
 * Steers the main camera, and the weapon's camera with it, by one state that OnFrame reads every
 * frame: play rides the path, the show-case swings, a charge turns the view and the kill camera
 * takes over. In play, UpdateTransform samples the path at mPathT, sets the eye above the ground
 * and adds the aim, sway and recoil gathered so far, then a vehicle's bob. Aim and sway move on
 * after that, so they show in the next placement. Without a path nothing is placed. While the kill
 * camera runs SetCameraState is ignored, and EndLastShow leads back to play.
 */
#include "hunter/player_camera.h"

#include "animals/animal.h"
#include "animals/animal_factory.h"
#include "content/data/data_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/image_effect.h"
#include "engine/scene/template.h"
#include "framework/core/layers.h"
#include "framework/core/math_util.h"
#include "framework/ui/ui_manager.h"
#include "hunter/auto_shooting.h"
#include "hunter/effects/infrared_manager.h"
#include "hunter/effects/view_manager.h"
#include "hunter/kill_camera.h"
#include "hunter/services.h"

namespace kestrova {
namespace {

constexpr float kEyeHeight = 1.6f;
// At the default field of view of 50 degrees the weapon's camera gets 40.
constexpr float kWeaponFovShare = 0.8f;

/// A leaping animal comes nearer than anything else does.
constexpr float kNearPlane = 0.3f;
constexpr float kLeapNearPlane = 0.1f;

/// Metres a second; then how quickly the pace follows the buttons, each a rate per second.
constexpr float kWalkSpeed = 2.5f;
// These weigh a blend: at 60 frames a second a start closes 10/60, a sixth, of the gap to full
// pace in a frame, and a stop a quarter.
constexpr float kStartRate = 10;
constexpr float kReverseRate = 25;
constexpr float kStopRate = 15;

// With a jolt pace of 1 a whole cycle takes about 1.4 seconds.
constexpr float kBobsPerSecond = 0.7f;

float FrameTime() {
    return engine::Time::Get().Delta();
}

}  // namespace

void PlayerCamera::Describe(Description<PlayerCamera>& type) {
    type.Field("BoatMotionCurvePX", &PlayerCamera::BoatMotionCurvePX)
        .Field("BoatMotionCurvePY", &PlayerCamera::BoatMotionCurvePY)
        .Field("BoatMotionCurvePZ", &PlayerCamera::BoatMotionCurvePZ)
        .Field("BoatMotionCurveAX", &PlayerCamera::BoatMotionCurveAX)
        .Field("BoatMotionCurveAY", &PlayerCamera::BoatMotionCurveAY)
        .Field("BoatMotionCurveAZ", &PlayerCamera::BoatMotionCurveAZ);
}

// Both are defined here because the header only declares KillCamera, and a unique_ptr needs the
// whole type to destroy it.
PlayerCamera::PlayerCamera() = default;
PlayerCamera::~PlayerCamera() = default;

void PlayerCamera::OnWake() {
    SingletonVelmor::OnWake();
    // Without this the first frame's velocity would be measured from the origin.
    prePosition = Object().Position();
    InitCameras();
    if (!IsLowestTier()) Object().AddComponent<engine::MotionBlur>().SetEnabled(false);
    CreateVehicle();
}

void PlayerCamera::OnDestroy() {
    SingletonVelmor::OnDestroy();

    // The next scene must not begin in slow motion.
    if (killCamera_) engine::Time::Get().SetScale(1);
}

void PlayerCamera::InitCameras() {
    mCamera = Object().GetOrAddComponent<engine::Camera>();
    mCamera->nearPlane = kNearPlane;
    // Takes one layer out of the mask and keeps the rest, leaving the weapon to its own camera.
    mCamera->cullingMask = mCamera->cullingMask & ~engine::LayerMask{layer::kWeapon};

    if (SceneObject* second = engine::Instantiate("WeaponBullets/Camera", &Object())) {
        weaponCamera = second->GetComponent<engine::Camera>();
    }
    // Comes last, since it writes through mCamera and gives the weapon's camera its share as well.
    SetDefaultFov();
}

void PlayerCamera::CreateVehicle() {
    const LevelData* mission = MissionInScene();
    if (!mission || !mission->IsRide()) return;

    // The two flags pick one of four templates: a boat in a reserve is "Vehicle/ship_reserve", a
    // plain ride "Vehicle/car".
    carTransform =
        engine::Instantiate(fmt::format("Vehicle/{}{}", mission->motionBoat ? "ship" : "car",
                                        mission->isReserve ? "_reserve" : ""));
    if (carTransform) carTransform->GetOrAddComponent<InfraredManager>();
}

void PlayerCamera::OnFixedStep() {
    // Unlike aim and sway, which stand still outside play, the recoil settles in every state.
    recoil_.Step(FrameTime());
}

void PlayerCamera::OnFrame() {
    const float seconds = FrameTime();
    const Vec3 position = Object().Position();
    // The exchange yields the last position while storing this one. It runs before the switch, so
    // it measures the move made since the last frame's check: 0.05 m in 0.02 s is 2.5 m/s.
    velocity_ = (position - std::exchange(prePosition, position)) / seconds;

    // Attack has no case, because its turn is driven from outside by UpdateLookAtAnimalPart.
    switch (currentCameraState) {
        case State::StartShow:
            if (swing_) swing_->Update(Object(), seconds);
            break;
        case State::Play: UpdatePlay(seconds); break;
        case State::LastShow:
            if (killCamera_ && !killCamera_->Update()) EndLastShow();
            break;
        case State::AttackRun: TurnToward(destDir); break;
        default: break;
    }
}

void PlayerCamera::SetCameraState(State state) {
    // A charge that begins or ends during the kill camera must not take the view from it.
    if (IsDoingLastShow()) return;
    currentCameraState = state;

    if (state == State::Play || state == State::NONE) aim_.ClearDrag();
    if (state == State::Attack) SetCameraNearClipPlane(kLeapNearPlane);
    if (state == State::Play) {
        // Undoes the nearer plane of Attack, which the other states leave as they find it.
        SetCameraNearClipPlane(kNearPlane);

        // The clip of a lost counter holds its last frame, which would undo every placement.
        if (auto* clips = Object().GetComponent<engine::ClipPlayer>()) clips->Stop();
    }
}

Vec2 PlayerCamera::ScreenCenter() {
    // Rounds down to a whole pixel: a width of 1125 gives 562.
    return glm::floor(engine::Screen::Get().Size() / 2.0f);
}

void PlayerCamera::SetFov(float fov) {
    // A power of 4 asks for 12.5 degrees, and the weapon's camera then gets 10. A power below 1
    // counts as 1 and gives 50.
    mCamera->fieldOfView = mFov = std::clamp(fov, MinFov(), MaxFov());
    SetCurrentCamerFieldOfView();
}

void PlayerCamera::SetWeaponCamerFieldOfView() {
    if (weaponCamera) weaponCamera->fieldOfView = mCamera->fieldOfView;
}

void PlayerCamera::SetCurrentCamerFieldOfView() {
    if (weaponCamera) weaponCamera->fieldOfView = mCamera->fieldOfView * kWeaponFovShare;
}

void PlayerCamera::SetPathPosition(float t, CameraPath* cameraPath) {
    mCameraPath = cameraPath;
    if (cameraPath) cameraPath->InitCurve(true);
    SetPathPosition(t);
}

void PlayerCamera::SetPathPosition(float t) {
    mPathT = t;
    UpdateTransform();
    // Must follow the placement, which loads the look limits that belong to the new point.
    aim_.ClampView(lookFourAngel);
    // Keeps a jump along the path from counting as the hunter's speed.
    prePosition = Object().Position();
}

void PlayerCamera::Move(int direction) {
    const auto wanted = static_cast<float>(std::clamp(direction, -1, 1));
    // A negative product means a push against the present motion: at a pace of 0.5, wanting -1
    // gives -0.5 and so the faster rate. From rest the product is 0, an ordinary start.
    const float pushRate = wanted * mPathVel < 0 ? kReverseRate : kStartRate;
    mPathVel =
        engine::Lerp(mPathVel, wanted, (direction == 0 ? kStopRate : pushRate) * FrameTime());

    // The pace above follows the buttons even without a path; a length of zero would be divided by
    // below.
    if (!mCameraPath || mCameraPath->PathLength() <= 0) return;
    // Turns metres into a share of the path: at full pace a path of 50 m advances t by 0.05 a
    // second, end to end in 20 seconds.
    mPathT =
        engine::Clamp01(mPathT + kWalkSpeed / mCameraPath->PathLength() * mPathVel * FrameTime());
}

void PlayerCamera::UpdatePlay(float seconds) {
    mStartTime += seconds;
    UpdateTransform();
    aim_.Update(Zoom(), seconds);
    // Clamps after the drag is taken in, so the next placement never reads an aim beyond the
    // limits of this point.
    aim_.ClampView(lookFourAngel);
    sway_.Update(Zoom(), seconds);
}

void PlayerCamera::UpdateTransform() {
    if (!mCameraPath) return;
    const CameraPath::Sample sample = mCameraPath->Evaluate(mPathT);
    lookFourAngel = sample.limits;

    Vec3 position = sample.position;
    const auto ground = engine::Physics::Get().Raycast({position, -engine::kUp}, engine::kUnlimited,
                                                       {layer::kGround});
    // With the path 5 m above the ground this adds 1.6 - 5 = -3.4, leaving the eye 1.6 m up. Where
    // the ray meets no ground, the path's own height stands.
    if (ground) position.y += kEyeHeight - ground->distance;

    weaponView = engine::ToEuler(sample.rotation) +
                 Vec3(aim_.Offset() + sway_.Offset() + recoil_.Offset(), 0);
    if (carTransform) AddVehicleBob(position, weaponView);

    Object().SetPosition(position);
    // Automatic shooting keeps its own rotation, while the position and weaponView are still
    // brought up to date.
    if (!AutoShooting::IsActive()) Object().SetEulerAngles(weaponView);
}

void PlayerCamera::AddVehicleBob(Vec3& position, Vec3& angles) {
    // After 2 seconds at a pace of 1 the product is 1.4, which wraps to 0.4. In a reserve that
    // becomes 0.6, so the cycle runs backwards.
    float phase = engine::Repeat(mStartTime * kBobsPerSecond * joltAmoutx, 1);
    if (const LevelData* mission = MissionInScene(); mission && mission->isReserve) {
        phase = 1 - phase;
    }

    position +=
        joltAmoutY * Vec3(BoatMotionCurvePZ.Evaluate(phase), BoatMotionCurvePY.Evaluate(phase),
                          BoatMotionCurvePX.Evaluate(phase));
    angles +=
        joltAmoutY * Vec3(BoatMotionCurveAX.Evaluate(phase), BoatMotionCurveAY.Evaluate(phase),
                          BoatMotionCurveAZ.Evaluate(phase));
    // The vehicle takes the bobbed position but no rotation, so it rises and falls with the eye
    // while the view tilts against it.
    carTransform->SetPosition(position);
    carTransform->SetRotation({});
}

void PlayerCamera::ApplyJolt(float amoutx, float amouty) {
    joltAmoutx = amoutx;
    joltAmoutY = amouty;
}

void PlayerCamera::SetDefaultDelta() {
    aim_.Reset();
    sway_.Reset();
    recoil_.Reset();
}

void PlayerCamera::StartShowCase(ShowCaseBand band) {
    const ShowCase* marker = ShowCase::Instance();
    const LevelData* mission = MissionInScene();
    if (!marker || !mission) return;

    const AnimalData* species = DataManager::GetAnimData(mission->target);
    Animal* animal = AnimalFactroy::Instance().CreateAnim(species);
    if (!animal) return;
    animal->SetAnimalData(species);
    animal->isShowCaseAnimal = true;
    animal->SetPosition(marker->Object().Position());
    animal->Object().SetRotation(marker->Object().Rotation());
    animal->InitGround();

    SetCameraState(State::StartShow);
    // The swing measures the animal's position and bounds when it is built, so the animal must
    // stand in place by now. Updating by 0 seconds frames it at once, from the middle of the
    // swing.
    swing_.emplace(*marker, *animal, Camera(), band).Update(Object(), 0);
    // Replacing an earlier night destroys it first, which gives the lights back, so a second start
    // does not dim them twice.
    night_.emplace();
}

void PlayerCamera::EndShowCase() {
    night_.reset();
    AnimalFactroy::Instance().DestroyAllAnimal();
    SetCameraState(State::Play);
    // The swing has carried the camera off, so it is put back at the mission's start on the path
    // already set.
    if (const LevelData* mission = MissionInScene()) SetPathPosition(mission->startPostion);
}

void PlayerCamera::LookAttackAnimal(const Vec3& pos, float time) {
    // Only records the turn. Its start stays fixed, so TurnToward can ease from there even while
    // the target moves.
    destDir = engine::LookRotation(pos - Object().Position());
    srcDir = Object().Rotation();
    attackAllTime = time;
    attackStartTime = 0;
}

void PlayerCamera::UpdateLookAtAnimalPart(const Vec3& headPos) {
    // Takes the direction anew at each call, so the turn ends on the head wherever it has moved.
    if (!IsDoingLastShow()) TurnToward(engine::LookRotation(headPos - Object().Position()));
}

void PlayerCamera::TurnToward(const Quat& rotation) {
    attackStartTime += FrameTime();
    // attackStartTime counts the seconds gone by. A turn of zero length takes the 1 without
    // dividing, and a finished one stays on its target.
    const float progress = attackStartTime < attackAllTime ? attackStartTime / attackAllTime : 1;
    Object().SetRotation(engine::Slerp(srcDir, rotation, MathUtil::SmoothLerpTo(0, 1, progress)));
}

void PlayerCamera::StartLastShow(Animal& animal, const std::vector<Ref<Animal>>& list,
                                 const ShotInfo& shotInfo) {
    if (auto* autoShooting = AutoShooting::Instance()) autoShooting->StopAutoShoooting();

    // The wound is chosen as the hunter sees it, so before the camera leaves.
    const Vec3 wound = Animal::GetShowBloodHitPoint(shotInfo.hitResultList);
    killCamera_ = std::make_unique<KillCamera>(*this, animal, wound);
    killCamera_->CurrentHitAnimalList = list;
    // Set directly, so the near plane and any drag stay as they were.
    currentCameraState = State::LastShow;

    if (auto* views = ViewManager::Instance()) views->SetDefaultMode();
    if (auto* screens = UIManager::Instance()) screens->GoNext("GameLastShowObject");
}

void PlayerCamera::SetLastShowAnimals(std::vector<Ref<Animal>> list) {
    if (killCamera_) killCamera_->CurrentHitAnimalList = std::move(list);
}

void PlayerCamera::EndLastShow() {
    killCamera_.reset();
    // Gives the weapon's camera its narrower share of the main one again.
    SetCurrentCamerFieldOfView();
    // SetCameraState would refuse, as the state is still LastShow.
    currentCameraState = State::Play;
}

Vec3 PlayerCamera::GetStartPoint() const {
    return killCamera_ ? killCamera_->StartPoint() : Object().Position();
}

void PlayerCamera::DetachChildren() {
    for (SceneObject* child : Object().Children()) {
        if (!weaponCamera || child != &weaponCamera->Object()) child->SetParent(nullptr);
    }
}

}  // namespace kestrova
