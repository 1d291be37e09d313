#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "hunter/camera_path.h"
#include "screens/hunt/look_drag.h"
#include "screens/screen_panel.h"

namespace kestrova {

class Player;
class Weapon;

/// The range in the store's set, where a weapon is tried without a mission. It is opened with the
/// gear table's name; the main camera flies to the range, and the hunter comes with that weapon and
/// the controls of a hunt, but no clock, goal or stock of items.
///
/// Walking and shooting follow the buttons while they are held, and leaving lets go of both.
class UIShootObject final : public ScreenPanel {
public:
    static void Describe(Description<UIShootObject>& type);

    /// Called a second before `Enter`, while the camera flies there.
    void PreEnter(UIState* state, const Arguments& objects) override;

    void OnWake() override;
    void OnFrame() override;

    void ClickSightButton();
    void ClickLoadButton();
    void ClickUseDrink();
    void InfraredOnClick();
    void ClickPauseButton();

    /// Where the hunter walks: the scene's object of this name.
    std::string cameraPathName = "RangePath";

    Ref<SceneObject> ScopeSight;
    Ref<SceneObject> LeftGoGameObject, RightGoGameObject;
    Ref<SceneObject> ShotButtonGameObject, SightButtonGameObject;
    Ref<SceneObject> UIInfraredGameObject;
    Ref<engine::ui::Button> UIReloadButton;
    Ref<engine::ui::Label> UICurrentBulletLabel;

    /// Fades the buttons in as the weapon comes up.
    Ref<engine::ui::AlphaTween> AlphaTweener;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;

    CameraPath* FindPath() const;
    void CreatePlayerCamera(CameraPath& path);
    Routine WaitShowWeapon(float time);
    void ShowButtons(const Player& hunter, const Weapon& weapon);
    void LetGo();

    void ClickLeftGoButton(bool isDown) { leftFlag = isDown; }
    void ClickRightGoButton(bool isDown) { rightFlag = isDown; }
    void ClickShotButton(bool isDown);

    Ref<engine::ui::Button> ShotButton, SightButton;
    Ref<Player> player;
    LookDrag look_;
    engine::RoutineHandle flight_;

    /// The menu camera's own field of view, given back on leaving.
    float menuFieldOfView = 0;

    bool leftFlag = false;
    bool rightFlag = false;
    bool isStartShot = false;
    int currentBullet = -1;
    bool thremaluse = true;
    bool isStart = false;
};

/// Floats the words of the practice targets' struck zones up the screen, one every 0.2 s in the
/// order that they were struck. Several hits of one zone in a frame, as of a shotgun's pellets,
/// give one word.
class TestShootShow final : public Component {
public:
    static void Describe(Description<TestShootShow>& type);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// The label's template, which has a `Label` and lives for a second.
    std::string name = "UI/testShowLabel";

private:
    void Message(std::string_view messageType, const Arguments& objects);

    std::vector<std::string> list;
    std::vector<std::string> tempList;
    double startTime = 0;
};

}  // namespace kestrova
