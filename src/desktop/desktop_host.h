#pragma once

#include <functional>
#include <map>
#include <string>

#include "desktop/host_card.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/host.h"
#include "framework/ui/toast_dialog.h"

namespace kestrova {

/// Shows a notification if the desktop has a way to.
void NotifyDesktop(const std::string& title, const std::string& text);

/// Stands in for the phone's host. It takes no money, shows no advertisements and sends nothing off
/// the machine; its server is the system's clock.
class DesktopHost final : public engine::Host {
public:
    using Notifier = std::function<void(const std::string& title, const std::string& text)>;

    explicit DesktopHost(Notifier notify = NotifyDesktop) : notify_(std::move(notify)) {}

    void BeginFrame() override;
    void Idle() override { ShowDueReminders(); }

private:
    using Parameters = std::span<const Parameter>;

    struct Reminder {
        engine::UtcTime due;
        std::string title;
        std::string text;
    };

    Answer Handle(std::string_view method, Parameters parameters) override;
    void Perform(std::string_view method, Parameters parameters);
    void OfferPurchase(int productId);
    void PlayVideo();
    void Toast(std::string_view text);
    void ShowDueReminders();

    Notifier notify_;
    std::map<int, Reminder> reminders_;
    Ref<HostCard> card_;
    Ref<ToastDialog> toast_;
};

}  // namespace kestrova
