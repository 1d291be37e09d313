#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// What the desktop shows in place of a store's checkout or a video. As the phone's host would, it
/// holds the game still while it is up.
class HostCard final : public Component {
public:
    static void Describe(Description<HostCard>& type);

    /// Over the scene's interface; null when there is none. Cancelling calls nothing.
    static HostCard* Open(std::string_view templatePath, std::function<void()> onConfirmed);

    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Confirm();
    void Cancel() { Object().DestroyNow(); }

    /// What is being bought. Null on a video's card.
    Ref<engine::ui::Label> subject;

    /// With this bar, the card confirms itself after `seconds` of real time.
    Ref<engine::ui::Slider> progress;
    float seconds = 5;

private:
    std::function<void()> onConfirmed_;
    float scaleBefore_ = 1;
    float elapsed_ = 0;
};

}  // namespace kestrova
