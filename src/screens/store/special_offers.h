#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/data/package_data.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "screens/screen_panel.h"

namespace kestrova {

/// The packs on offer, a card each, in a list that scrolls sideways. The cards are made afresh on
/// every entry and resume, so a pack that has been bought or has run out meanwhile is gone.
class UISpecialMenuObject final : public AnimatedPanel {
public:
    static void Describe(Description<UISpecialMenuObject>& type);

    Ref<engine::ui::Grid> uiGrid;
    Ref<engine::ui::ScrollView> uiScrollView;
    Ref<engine::ui::CenterOnChild> uiCenterOnChild;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;
    void InitItem();

    std::vector<Ref<SceneObject>> ItemList;
};

/// One pack's card: its picture, name, contents, price and time left, with a button that shows its
/// weapon in the store and one that buys it.
class SpecialItemObject final : public Component {
public:
    static void Describe(Description<SpecialItemObject>& type);

    void InitItems(const PackageData& packageData);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ClickView();

    /// A real-money pack is only asked for; a gold one is paid and granted at once.
    void ClickBuy();

    PackageData currentPackageData;

    Ref<engine::ui::Picture> showTexture;
    Ref<engine::ui::Label> packagTitleLabel;

    /// May be null.
    Ref<engine::ui::Label> contentsLabel;

    /// Shown for a pack of 4.99 dollars or more, whose purchase also removes the advertisements.
    Ref<SceneObject> adFreeFlag;
    Ref<engine::ui::Label> TimeLimitLabel;

    /// The price in dollars, and in gold, each with the former price.
    Ref<SceneObject> priceObejct1;
    Ref<engine::ui::Label> priceLabel;
    Ref<engine::ui::Label> orginalPriceLabel;
    Ref<SceneObject> priceObejct2;
    Ref<engine::ui::Label> priceLabel1;
    Ref<engine::ui::Label> orginalPriceLabel1;

    Ref<engine::ui::Button> ClickButton;

    /// Shown only for a pack with a weapon. May be null.
    Ref<SceneObject> viewButton;

private:
    static bool IsStill();
    void OnPuscaseSuccess(std::string_view item);
    void BuyForGold();

    std::optional<engine::UtcTime> finishTime;
};

}  // namespace kestrova
