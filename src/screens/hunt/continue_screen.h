#pragma once

#include "engine/ui/label.h"
#include "screens/hunt/hunt_context.h"

namespace kestrova {

/// Offers to play a lost mission again with its kills kept: for a summoner, for gold, or once for a
/// video. Giving up leads to the result.
class UIUseSummonerObject final : public ScreenPanel {
public:
    static void Describe(Description<UIUseSummonerObject>& type);

    /// The video button calls it by name.
    void AdsUse();

    Ref<engine::ui::Label> LevelInfo;

    /// The part for a player who has summoners, with their number.
    Ref<SceneObject> UiContainer1;
    Ref<engine::ui::Label> Container1LabelInfo;

    /// The part for one who has none. The video button may be null.
    Ref<SceneObject> UiContainer2;
    Ref<engine::ui::Label> showPriceLable;
    Ref<SceneObject> AdsObject;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;
    void Click(std::string_view name) override;
    void UpdateAdsState() const;
    void ClickUse();
    void ClickBuyUse();
    void UseSummoner(std::string_view event);
};

}  // namespace kestrova
