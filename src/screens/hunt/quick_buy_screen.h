#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "screens/hunt/hunt_context.h"

namespace kestrova {

/// Sells one item in the middle of a frozen hunt, and has the hunting screen use it.
///
/// Its argument is a `GameInObject::Item`, as an `int`. Without one it shows the last item again.
class UIGameInBuyObject final : public ScreenPanel {
public:
    static void Describe(Description<UIGameInBuyObject>& type);

    void Exit(UIState* state, const Arguments& objects) override;

    Ref<engine::ui::Sprite> iconSprite, moneyIconSprite;
    Ref<engine::ui::Label> titleLabel, priceLabel, showInfoLable, showInfoDetailInfoLabel;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Click(std::string_view name) override;
    void InitShow() const;
    void ClickBuy();

    int currentTyp = 0;
};

}  // namespace kestrova
