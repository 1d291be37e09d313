/*
 * Lets the player try a weapon at a fixed spot on a camera path, and floats short words up the
 * screen from pooled labels. `PreEnter` starts the camera's flight, then `Open` puts a
 * `PlayerCamera` on the same path, creates the hunter and sets `isStart`, without which the
 * buttons and `OnFrame` do nothing to him. The button handlers either send him a touch event or
 * store a held flag that `OnFrame` reads. `Close` undoes all this while the hunter still exists.
 * The word display is separate: messages fill one list, and `OnFrame` moves it to a queue and
 * shows one word at a time.
 */
#include "screens/hunt/range_screen.h"

#include <algorithm>

#include "content/data/data_manager.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/core/performance_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/ui/ui_event_handler.h"
#include "hunter/effects/view_manager.h"
#include "hunter/player.h"
#include "missions/game_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/backdrop.h"
#include "screens/hunt/firing_controls.h"

namespace kestrova {
namespace {

using engine::ui::Button;
using TouchEvent = Player::TouchEvent;

/// The middle of the range's walk, where the hunter stands at first.
constexpr float kStandingPoint = 0.5f;
// Must stay below the second between `PreEnter` and `Enter`, so that the flight has ended before
// `PlayerCamera` takes the camera over.
constexpr float kFlightSeconds = 0.9f;
constexpr float kWeaponDelay = 0.2f;

// A label lives five times as long as the gap, so up to about five words are on the screen
// together.
constexpr float kWordGap = 0.2f;
constexpr float kWordSeconds = 1;

/// In real time, for nothing pauses the menus.
Routine FlyCamera(Ref<SceneObject> camera, Vec3 position, Quat rotation) {
    // The start pose is read once, so the blend runs between two fixed poses and does not build on
    // its own result.
    const Vec3 fromPosition = camera->Position();
    const Quat fromRotation = camera->Rotation();
    for (float time = 0; time < kFlightSeconds && camera;) {
        co_await engine::NextFrame();
        time += engine::Time::Get().RealDelta();
        const float t = engine::SmoothStep(0, kFlightSeconds, time);
        // The camera may be destroyed during the wait above, so it is tested again before it is
        // moved.
        if (!camera) break;
        camera->SetPosition(engine::Lerp(fromPosition, position, t));
        camera->SetRotation(engine::Slerp(fromRotation, rotation, t));
    }
}

// Without a view manager the thermal view counts as off.
bool IsThermalOn() {
    const ViewManager* view = ViewManager::Instance();
    return view && view->CurrentViewMode() == ViewManager::ViewMode::Infrared;
}

}  // namespace

void UIShootObject::Describe(Description<UIShootObject>& type) {
    using Range = UIShootObject;
    type.Field("cameraPathName", &Range::cameraPathName)
        .Field("ScopeSight", &Range::ScopeSight)
        .Field("LeftGoGameObject", &Range::LeftGoGameObject)
        .Field("RightGoGameObject", &Range::RightGoGameObject)
        .Field("ShotButtonGameObject", &Range::ShotButtonGameObject)
        .Field("SightButtonGameObject", &Range::SightButtonGameObject)
        .Field("UIInfraredGameObject", &Range::UIInfraredGameObject)
        .Field("UIReloadButton", &Range::UIReloadButton)
        .Field("UICurrentBulletLabel", &Range::UICurrentBulletLabel)
        .Field("AlphaTweener", &Range::AlphaTweener);
    // These take no argument and are bound by name. The shot and walk buttons are wired in
    // `OnWake` instead, because their handlers need to know press from release.
    type.Method("ClickSightButton", &Range::ClickSightButton)
        .Method("ClickLoadButton", &Range::ClickLoadButton)
        .Method("ClickUseDrink", &Range::ClickUseDrink)
        .Method("InfraredOnClick", &Range::InfraredOnClick)
        .Method("ClickPauseButton", &Range::ClickPauseButton);
}

void UIShootObject::OnWake() {
    ShotButton = ShotButtonGameObject->GetComponent<Button>();
    SightButton = SightButtonGameObject->GetComponent<Button>();

    // A button that is hidden while held reports a release, so no press outlasts its button.
    ShotButton->pressed.Add(this, &UIShootObject::ClickShotButton);
    // The walk handlers only store whether the button is held; `OnFrame` passes both flags to
    // `FiringControls::Walk`.
    LeftGoGameObject->GetComponent<Button>()->pressed.Add(this, &UIShootObject::ClickLeftGoButton);
    RightGoGameObject->GetComponent<Button>()->pressed.Add(this,
                                                           &UIShootObject::ClickRightGoButton);
}

// Searches anew on each call. It logs and gives null both when the object is missing and when it
// has no `CameraPath`, and both callers then give up.
CameraPath* UIShootObject::FindPath() const {
    SceneObject* found = engine::Scene::Get().Find(cameraPathName, engine::Search::All);
    auto* path = found ? found->GetComponent<CameraPath>() : nullptr;
    if (!path) Log::Error("The range has no camera path \"{}\"", cameraPathName);
    return path;
}

void UIShootObject::PreEnter(UIState*, const Arguments& objects) {
    SetTopMenu(objects);
    ShowBackdrop(Backdrop::Store);
    FadeScreen(true);
    HostBridge::DisableFeatureView();

    engine::Camera* camera = engine::Camera::Main();
    CameraPath* path = FindPath();
    if (!camera || !path) return;
    // Saved before `Open` sets the default field of view. If this line is not reached on a first
    // visit, the value stays 0 and `Close` restores nothing.
    menuFieldOfView = camera->fieldOfView;
    path->InitCurve(true);
    // The same point that `CreatePlayerCamera` sets, so the flight ends where the player's camera
    // begins.
    const CameraPath::Sample place = path->Evaluate(kStandingPoint);
    camera->StartRoutine(FlyCamera(&camera->Object(), place.position, place.rotation));
}

void UIShootObject::Open(UIState*, const Arguments& objects) {
    if (AlphaTweener) AlphaTweener->ResetToBeginning();
    CameraPath* path = FindPath();
    if (!path || !engine::Camera::Main()) return;
    CreatePlayerCamera(*path);

    std::string weapon = objects.Get<std::string>(0);
    // A name that the weapon table does not know falls back to the weapon in use, so the range
    // still opens with something to fire.
    if (!DataManager::GetWeaponTableData(weapon)) {
        Log::Error("The range was opened without a weapon (\"{}\")", weapon);
        weapon = PlayerDataManager::GetCurrentUseWeapon();
    }
    GameManger::Instance()->CreaterPlayer(weapon);
    player = GameManger::Instance()->Player();
    if (!player) return;

    isStart = true;
    // No cartridge count is -1, so this marks that none has been shown yet.
    currentBullet = -1;
    // On the lowest tier the thermal button is hidden here, and `ShowButtons` keeps it hidden on
    // every frame.
    thremaluse = !IsLowestTier();
    UIInfraredGameObject->SetActive(thremaluse);
    look_.Forget();
    player->SightObject = ScopeSight;
    StartRoutine(WaitShowWeapon(kWeaponDelay));
    PlayerCamera::Instance()->SetShake(0);
    PlayerCamera::Instance()->SetCurrentCamerFieldOfView();
}

void UIShootObject::CreatePlayerCamera(CameraPath& path) {
    // `Close` leaves this component on the camera in state `NONE`, so a later visit finds it there
    // and has to set it up again.
    auto& camera = engine::Camera::Main()->Object().GetOrAddComponent<PlayerCamera>();
    camera.SetDefaultDelta();
    camera.SetDefaultFov();
    camera.SetPathPosition(kStandingPoint, &path);
    camera.SetCameraState(PlayerCamera::State::Play);
}

Routine UIShootObject::WaitShowWeapon(float time) {
    co_await engine::Seconds(time);
    if (AlphaTweener) AlphaTweener->PlayForward();
    if (player) player->SetWeaponIn();
}

// The order matters: `isStart` falls first so that no handler acts on the hunter, and the thermal
// view and the held controls are ended through him before he is destroyed.
void UIShootObject::Close() {
    isStart = false;
    LetGo();
    StopRoutines();
    if (IsThermalOn() && player) player->UseNightVision(false);
    if (PlayerCamera* camera = PlayerCamera::Instance()) {
        // Zero means that `PreEnter` never saved a field of view.
        if (menuFieldOfView > 0) camera->SetFov(menuFieldOfView);
        camera->SetWeaponCamerFieldOfView();
        camera->SetDefaultDelta();
        camera->SetCameraState(PlayerCamera::State::NONE);
    }
    if (player) {
        player->DestroyWeapon();
        player->Object().Destroy();
    }
    player = nullptr;
    ScopeSight->SetActive(false);
}

void UIShootObject::LetGo() {
    leftFlag = rightFlag = isStartShot = false;
    look_.Forget();
    // Clearing the flags is not enough, as `OnFrame` no longer runs its walking step once
    // `isStart` is false.
    if (player) player->MoveSpeed = 0;
}

void UIShootObject::ClickSightButton() {
    if (isStart && player) player->SetTouchEvent(TouchEvent::Sight);
}

void UIShootObject::ClickLoadButton() {
    if (isStart && player) player->SetTouchEvent(TouchEvent::Load);
}

void UIShootObject::ClickShotButton(bool isDown) {
    // The flag is stored before any test, so a release counts even when there is no hunter. The
    // press itself sends one `Shoot`; holding on is left to `KeepFiring`.
    isStartShot = isDown;
    if (isDown && isStart && player) player->SetTouchEvent(TouchEvent::Shoot);
}

void UIShootObject::ClickUseDrink() {
    if (!isStart || !player || !player->isCanUseProp()) return;
    player->UseStunGrenade();
    PlayerCamera::Instance()->SetShake(0);
}

void UIShootObject::InfraredOnClick() {
    if (!isStart || !player || !player->isCanUseProp() || !player->Weapon()) return;
    // The state is read from the view manager, not kept here, so the button toggles whatever mode
    // is really on.
    if (IsThermalOn()) return player->UseNightVision(false);

    // The range's goggles never warm up.
    player->Weapon()->Sight().SetIsDraing(true);
    player->UseNightVision(true);
}

void UIShootObject::ClickPauseButton() {
    if (isStart) BackState();
}

void UIShootObject::OnFrame() {
    if (!isStart || !player || !player->Weapon() || !PlayerCamera::Instance()) return;
    Player& hunter = *player;
    Weapon& weapon = *hunter.Weapon();

    FiringControls::Walk(hunter, leftFlag, rightFlag);
    FiringControls::ShowCartridges(*UICurrentBulletLabel, weapon, currentBullet);
    // In development builds the A key goes through the same handler as the shot button, ahead of
    // `KeepFiring`, so that a press or release counts in the same frame.
    if (engine::System::Get().Info().isDevelopmentBuild) {
        if (engine::Input::Get().WentDown(engine::Key::A)) ClickShotButton(true);
        if (engine::Input::Get().WentUp(engine::Key::A)) ClickShotButton(false);
    }
    FiringControls::KeepFiring(hunter, weapon, isStartShot);
    // There is no step when the drag gives nothing for this frame, and the camera is then left
    // alone.
    if (const std::optional<Vec2> step = look_.Step())
        PlayerCamera::Instance()->OnTouchInput(*step);
    ShowButtons(hunter, weapon);
    FiringControls::Gate(hunter, weapon, *ShotButton, *SightButton, *UIReloadButton);
}

void UIShootObject::ShowButtons(const Player& hunter, const Weapon& weapon) {
    FiringControls::ShowWalkButtons(*LeftGoGameObject, *RightGoGameObject, hunter, weapon);
    UIInfraredGameObject->SetActive(thremaluse && !weapon.IsScopeEnable);
}

void TestShootShow::Describe(Description<TestShootShow>& type) {
    type.Field("name", &TestShootShow::name);
}

// Words left from an earlier showing are dropped, so the display starts empty.
void TestShootShow::OnEnable() {
    list.clear();
    tempList.clear();
    if (UIEventHandler* hub = UIEventHandler::Instance()) {
        hub->RegisterMessage(this, &TestShootShow::Message);
    }
}

void TestShootShow::OnDisable() {
    if (PoolManager* pool = PoolManager::Instance()) pool->DestroyUIGameObject();
    if (UIEventHandler* hub = UIEventHandler::Instance()) {
        hub->UnRegisterMessage(this, &TestShootShow::Message);
    }
}

void TestShootShow::Message(std::string_view messageType, const Arguments& objects) {
    if (messageType != "messageTestShoot") return;
    const std::string word = objects.Get<std::string>(0);
    // Only words that arrived since the last frame are compared. Three pellets in one zone in one
    // frame give one word, but the same zone struck a frame later gives a second.
    if (std::ranges::count(tempList, word) == 0) tempList.push_back(word);
}

void TestShootShow::OnFrame() {
    list.insert(list.end(), tempList.begin(), tempList.end());
    tempList.clear();

    const double now = engine::Time::Get().Now();
    PoolManager* pool = PoolManager::Instance();
    // With three words waiting at 10.0 s, the first shows at once and the others on the first
    // frames after 10.2 s and 10.4 s.
    if (list.empty() || now <= startTime || !pool) return;

    startTime = now + kWordGap;
    const std::string word = list.front();
    // The word leaves the queue before the label is fetched, so a template that yields no label
    // loses that word but cannot block the ones behind it.
    list.erase(list.begin());
    SceneObject* label = pool->ActiveGameObject(name);
    if (!label) return;
    if (auto* text = label->GetComponentInChildren<engine::ui::Label>()) text->text = word;
    label->SetParent(&Object());
    // A pooled label may still have the pose of its last use, so it is reset under the new parent.
    label->SetLocalPose(Vec3(0), Quat(), Vec3(1));
    label->SetActive(true);
    pool->Destory(label, name, kWordSeconds);
}

}  // namespace kestrova
