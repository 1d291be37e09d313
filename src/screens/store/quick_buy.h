#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// The four items that are sold just before a hunt, each paid at a tap.
class QuickBuyShelf final : public Component {
public:
    static void Describe(Description<QuickBuyShelf>& type);

    /// Writes the prices and the stocks.
    void UpdateProp() const;

    /// Buys the item whose button has this name, if any. `mission` is for the analytics.
    void Click(std::string_view name, std::string_view mission) const;

    /// The stun grenade, the coolant and aim-and-shoot: the stock and the price of each.
    Ref<engine::ui::Label> PropOneNumLabel, PropOneValueLabel;
    Ref<engine::ui::Label> PropTwoNumLabel, PropTwoValueLabel;
    Ref<engine::ui::Label> PropThirdNumLabel, PropThirdValueLabel;

    Ref<engine::ui::Button> BuyDoubleCashButton;
    Ref<engine::ui::Sprite> BuyDoubelCashBkSprite;
    Ref<engine::ui::Label> BUyDoubelCashValueLabel;

    /// Shows once double cash is bought.
    Ref<engine::ui::Label> BuyDoubelCashTipsLabel;
};

}  // namespace kestrova
