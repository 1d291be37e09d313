#pragma once

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "framework/ui/panel_state.h"
#include "screens/screen_panel.h"

namespace kestrova {

class VideoAdsMoneyControl;

/// Six packs of one currency, sold through the host, and a rewarded video. It opens in the menus
/// and over a hunt alike.
class CurrencyStore : public AnimatedPanel {
public:
    static void Describe(Description<CurrencyStore>& type);

    /// A hunt's manager leaves the back key to its screens.
    void OnFrame() override;

    /// In the order of the buttons.
    std::vector<Ref<engine::ui::Label>> amountLabels;

    /// May be null.
    Ref<VideoAdsMoneyControl> videoAdsMoneyControl;

protected:
    enum class Currency { Cash, Gold };

    explicit CurrencyStore(Currency currency) : isGold_(currency == Currency::Gold) {}

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;
    void Click(std::string_view name) override;
    int ProductOf(int pack) const;

    bool isGold_;
};

class UIGoldMenuObject final : public CurrencyStore {
public:
    UIGoldMenuObject() : CurrencyStore(Currency::Gold) {}
};

class UIMoneyMenuObject final : public CurrencyStore {
public:
    UIMoneyMenuObject() : CurrencyStore(Currency::Cash) {}
};

/// Leaves in real time, for the hunt beneath it may be paused.
class CurrencyStoreState : public AnimatedPanelState {
public:
    using AnimatedPanelState::AnimatedPanelState;

private:
    float LeaveSeconds() const override { return animTime * engine::Time::Get().Scale(); }
};

class UIGoldMenuState final : public CurrencyStoreState {
public:
    UIGoldMenuState() : CurrencyStoreState("UIGoldMenu") {}
};

class UIMoneyMenuState final : public CurrencyStoreState {
public:
    UIMoneyMenuState() : CurrencyStoreState("UIMoneyMenu") {}
};

/// These pay `price`, or else open the store of that currency and give false. A negative price is
/// refused, and opens nothing.
bool PayCashOrOpenStore(int price);
bool PayGoldOrOpenStore(int price);

}  // namespace kestrova
