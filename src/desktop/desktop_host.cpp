/*
 * Answers the game's calls to its host on a Linux desktop. Handle replies at once to plain
 * questions and passes the rest to Perform, which opens a card, shows a toast, keeps a reminder or
 * writes a log line. Results of purchases and videos come later, as messages sent from a card's
 * callback. One card_ serves both, so a request made while a card is up is ignored. Reminders wait
 * in memory until BeginFrame or Idle finds them due.
 */
#include "desktop/desktop_host.h"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/root.h"
#include "profile/host/host_bridge.h"
#include "profile/stored_value.h"

namespace kestrova {
namespace {

/// Longer than the game waits for a splash, so it does not wait at all.
constexpr float kSplashShownMilliseconds = 60'000;

// A missing parameter or one of another type gives T's default value. The match is exact: an int
// is not found when std::int64_t is asked for.
template <class T>
T Take(std::span<const engine::Host::Parameter> parameters, std::size_t index) {
    const T* value = index < parameters.size() ? std::get_if<T>(&parameters[index]) : nullptr;
    return value ? *value : T();
}

std::string GoodsOf(const Product& product) {
    // Cash is named ahead of gold, and the pack only when the product has neither.
    if (product.cash > 0)
        return fmt::format("[sprite=icon_cash] {} cash", engine::FormatGrouped(product.cash));
    if (product.gold > 0)
        return fmt::format("[sprite=icon_gold] {} gold", engine::FormatGrouped(product.gold));
    return std::string(product.pack);
}

}  // namespace

void NotifyDesktop(const std::string& title, const std::string& text) {
    // "--" ends the options, so a title that starts with a dash is still read as text. The strings
    // are local and non-const because the argument list wants writable pointers, closed by a null.
    std::string words[] = {"notify-send", "--app-name=Kestrova", "--", title, text};
    char* const arguments[] = {words[0].data(), words[1].data(), words[2].data(),
                               words[3].data(), words[4].data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0) return;
    // A child that has exited stays a zombie until it is waited for. A detached thread does that,
    // so the frame does not stall.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

DesktopHost::Answer DesktopHost::Handle(std::string_view method, Parameters parameters) {
    // Dividing by one second gives a plain count, in whole seconds; the elapsed time below is in
    // milliseconds.
    if (method == "getServerTime")
        return std::int64_t{UtcNow().time_since_epoch() / std::chrono::seconds(1)};
    if (method == "getElapsedRealTime")
        return static_cast<std::int64_t>(engine::Time::Get().RealNow() * 1000);
    if (method == "getModel") return std::string("Linux desktop");
    if (method == "internalGetLeftTime") return kSplashShownMilliseconds;
    if (method == "canShowVelmorAds") return true;

    // What is left is an order, or a question about advertisements, to which no answer means no.
    Perform(method, parameters);
    return {};
}

void DesktopHost::Perform(std::string_view method, Parameters parameters) {
    if (method == "purchase") {
        OfferPurchase(Take<int>(parameters, 0));
    } else if (method == "internalShowVelmorAds") {
        PlayVideo();
    } else if (method == "internalShowTotal") {
        Toast(Take<std::string>(parameters, 0));
    } else if (method == "internalDirectToMarket") {
        Toast("The store page is not available here.");
    } else if (method == "internalMoreGames") {
        Toast("More games are not available here.");
    } else if (method == "SetNotification") {
        // The parameters are an id, a delay in milliseconds, a title and a text. Setting an id
        // again replaces its reminder.
        const engine::UtcTime due =
            UtcNow() + std::chrono::milliseconds(Take<std::int64_t>(parameters, 1));
        reminders_[Take<int>(parameters, 0)] = {due, Take<std::string>(parameters, 2),
                                                Take<std::string>(parameters, 3)};
    } else if (method == "CancelNotification") {
        // Removes the ids below the given one: with 1, 2 and 5 pending, a 3 removes 1 and 2 and
        // keeps 5.
        reminders_.erase(reminders_.begin(), reminders_.lower_bound(Take<int>(parameters, 0)));
    } else if (method.starts_with("flurry")) {
        Log::Info("{}", engine::FormatHostCall(method, parameters));
    }
}

void DesktopHost::OfferPurchase(int productId) {
    // The id is an index into IapItem, so it is checked against both ends before use.
    if (card_ || productId < 0 || productId >= std::ssize(IapItem)) return;
    const Product& product = IapItem[productId];
    card_ = HostCard::Open("Desktop/PurchaseCard", [this, &product] {
        Send(kHostCallbackObject, "onPurcaseSuccess", std::string(product.id));
    });
    if (card_) card_->subject->text = GoodsOf(product);
}

void DesktopHost::PlayVideo() {
    if (card_) return;
    card_ = HostCard::Open("Desktop/VideoCard",
                           [this] { Send(kHostCallbackObject, "onVideoCompleted", ""); });
    // The start is reported only once the card has opened, so a card that fails to open sends no
    // message.
    if (card_) Send(kHostCallbackObject, "onVideoStarted", "");
}

void DesktopHost::Toast(std::string_view text) {
    const engine::ui::Root* root = engine::ui::Root::First();
    // The toast is created under the first UI root and then reused. With neither a toast nor a
    // root, the text is dropped.
    if (!toast_ && root) toast_ = ToastDialog::Create(root->Object());
    // The duration follows the time scale: at 0.5 the toast is given half of kToastSeconds.
    if (toast_) toast_->Init(text, kToastSeconds * engine::Time::Get().Scale());
}

void DesktopHost::BeginFrame() {
    ShowDueReminders();

    // The back key is the card's, and must not also leave the screen behind it.
    if (card_ && engine::Input::Get().Swallow(engine::Key::Back)) card_->Cancel();
}

void DesktopHost::ShowDueReminders() {
    for (auto entry = reminders_.begin(); entry != reminders_.end();) {
        const Reminder& reminder = entry->second;
        const bool isDue = reminder.due <= UtcNow();
        if (isDue) notify_(reminder.title, reminder.text);
        // The reminder is a reference into the map, so it has to be shown before its entry is
        // erased. erase() returns the next entry, which keeps the loop valid.
        entry = isDue ? reminders_.erase(entry) : std::next(entry);
    }
}

}  // namespace kestrova
