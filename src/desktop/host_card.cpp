#include "desktop/host_card.h"

#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/ui/root.h"

namespace kestrova {
namespace {

/// Not the game's own pause scale, so that a pause that it begins meanwhile can be told from ours.
constexpr float kHeldScale = 2e-7f;

}  // namespace

void HostCard::Describe(Description<HostCard>& type) {
    type.Field("subject", &HostCard::subject)
        .Field("progress", &HostCard::progress)
        .Field("seconds", &HostCard::seconds);
    type.Method("Confirm", &HostCard::Confirm).Method("Cancel", &HostCard::Cancel);
}

HostCard* HostCard::Open(std::string_view templatePath, std::function<void()> onConfirmed) {
    const engine::ui::Root* root = engine::ui::Root::First();
    const SceneObject* object = root ? engine::Instantiate(templatePath, &root->Object()) : nullptr;
    HostCard* card = object ? object->GetComponent<HostCard>() : nullptr;
    if (card) card->onConfirmed_ = std::move(onConfirmed);
    return card;
}

void HostCard::OnWake() {
    // A game that is paused already stays exactly as it is: its waits are scaled to that.
    scaleBefore_ = engine::Time::Get().Scale();
    engine::Time::Get().SetScale(std::min(scaleBefore_, kHeldScale));
}

void HostCard::OnDestroy() {
    if (engine::Time::Get().Scale() == kHeldScale) engine::Time::Get().SetScale(scaleBefore_);
}

void HostCard::OnFrame() {
    if (!progress) return;
    elapsed_ += engine::Time::Get().RealDelta();
    progress->value = engine::InverseLerp(0, seconds, elapsed_);
    if (elapsed_ >= seconds) Confirm();
}

void HostCard::Confirm() {
    Object().DestroyNow();
    if (const auto confirmed = std::exchange(onConfirmed_, {})) confirmed();
}

}  // namespace kestrova
