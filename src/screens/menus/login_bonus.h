#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "screens/screen_panel.h"

namespace kestrova {

/// One day of the login bonus, on the object that has the cell's background.
class BonusDayCell final : public Component {
public:
    enum class Look { Claimed, Today, ToCome };

    static void Describe(Description<BonusDayCell>& type);

    void Show(int day, Look look);

    Ref<engine::ui::Label> dayLabel;
    Ref<engine::ui::Sprite> icon;
    Ref<engine::ui::Label> countLabel;
    Ref<SceneObject> claimedMark;

    /// Points at the next day; null at the end of a row.
    Ref<engine::ui::Sprite> arrow;
};

/// Ten days of gifts for playing on days in a row, the last of them a weapon. Its argument is the
/// day that can be claimed, from 0; with a negative one, or none, it only shows the streak.
class UIDailyBounsObject final : public ScreenPanel {
public:
    static void Describe(Description<UIDailyBounsObject>& type);

    std::vector<Ref<BonusDayCell>> Items;
    Ref<SceneObject> ClaimButton;
    Ref<engine::ui::Label> BounsNumLabel;

    /// The last cell's faces: the weapon, and the cash for a player who has it already.
    Ref<SceneObject> LastRewardWeapon;
    Ref<SceneObject> LastRewardGold;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Click(std::string_view name) override;

    void updateState(int day, bool isGet);
    void Claim();
    void ShowWeaponInStore();
    void Report(std::string_view name) const;

    int currentBounsDay = -1;
};

}  // namespace kestrova
