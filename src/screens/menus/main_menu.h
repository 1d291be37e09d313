#pragma once

#include "screens/screen_panel.h"

namespace kestrova {

/// The title screen. Once in a run it offers the login bonus and then the free spin by itself.
class UIMainMenuObject final : public AnimatedPanel {
public:
    static void Describe(Description<UIMainMenuObject>& type);

    /// After the loading screen it is simply there, without an animation.
    void Enter(UIState* state, const Arguments& objects) override;
    /// True hides the panel, and false shows it again.
    void Reset(bool isEnable) override { Object().SetActive(!isEnable); }
    void OnFrame() override;

    /// The badges of the buttons that can have something waiting.
    Ref<SceneObject> UIAchievementTipsObject;
    Ref<SceneObject> UIDailyBounsTipsObject;
    Ref<SceneObject> UILotteryTipsObject;
    Ref<SceneObject> UIMoreGameTips;

    /// The pulse round the play button, and the group that the tutorial lifts with that button.
    Ref<SceneObject> OutLineEffectObject;
    Ref<SceneObject> PlayButtonParentObject;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override { SetAmbientColor(false); }
    void Click(std::string_view name) override;
    void PlayAnim(Move move) override;
    void PlayOutLineEffect() { OutLineEffectObject->SetActive(true); }

    void InitMainMenu();
    static void CheckNecessaryData();
    void ShowLottery();

    void ClickPlay();
    void ClickBouns();
    void ClickSale();

    /// The game time of the last entry or return, and whether that started a tutorial.
    double time = 0;
    bool isHelp = false;

    static inline bool isShowBouns = false;
    static inline bool isFreeTimesShow = false;
};

/// Leads from `from` to the login bonus, if today's can be claimed.
bool ShowSevenDayBouns(UIObject& from);

}  // namespace kestrova
