/*
 * Registers the screens of a mission as states and opens the preview as the scene starts. Most
 * screens get a plain panel state, while the stores, the result and the counterattack have state
 * classes of their own. While enabled, the manager also listens to the event hub for requests to
 * show or hide the black mask.
 */
#include "screens/hunt/hunt_ui_manager.h"

#include "engine/core/time.h"
#include "framework/ui/panel_state.h"
#include "screens/currency_store.h"
#include "screens/hunt/hunt_context.h"

namespace kestrova {
namespace {

class GameInAttackState final : public PlainPanelState {
public:
    GameInAttackState() : PlainPanelState(hunt::kCounterAttack) {}

private:
    void Enter(UIState* state, const Arguments& objects) override {
        Log::Info("GameInAttackState={}", objects.Size());
        PlainPanelState::Enter(state, objects);
    }
};

class GameOverState final : public AnimatedPanelState {
public:
    GameOverState() : AnimatedPanelState(hunt::kResult) {}

private:
    // Follows the game's speed: an animTime of 0.4 gives 0.2 at half speed, and 0 if time stands
    // still.
    float LeaveSeconds() const override { return animTime * engine::Time::Get().Scale(); }
};

}  // namespace

void UIGameManager::Describe(Description<UIGameManager>& type) {
    type.Field("AllTest", &UIGameManager::AllTest)
        .Field("BlackMaskObject", &UIGameManager::BlackMaskObject);
}

void UIGameManager::Init() {
    using namespace hunt;
    for (const char* key : {kPreview, kHud, kPause, kLastShot, kContinue, kQuickBuy}) {
        AddState(std::make_unique<PlainPanelState>(key));
    }
    AddState(std::make_unique<UIGoldMenuState>());
    AddState(std::make_unique<UIMoneyMenuState>());
    AddState(std::make_unique<GameOverState>());
    AddState(std::make_unique<GameInAttackState>());
}

void UIGameManager::OnWake() {
    UIManager::OnWake();
    if (!AllTest) return;
    AllTest->SetActive(false);
    AllTest->SetActive(true);
}

void UIGameManager::OnEnable() {
    // Paired with OnDisable, so a disabled manager receives no messages. A missing hub is passed
    // over in both places.
    if (auto* hub = UIEventHandler::Instance()) {
        hub->RegisterMessage(this, &UIGameManager::ProccessMessage);
    }
}

void UIGameManager::OnStart() {
    GoNext(hunt::kPreview);
}

void UIGameManager::OnDisable() {
    if (auto* hub = UIEventHandler::Instance()) {
        hub->UnRegisterMessage(this, &UIGameManager::ProccessMessage);
    }
}

void UIGameManager::ProccessMessage(std::string_view messageType, const Arguments& obejcts) {
    // The type is compared before the argument is read, since another message may carry something
    // else or nothing at all.
    if (messageType == BlackMaskEvent && BlackMaskObject) {
        BlackMaskObject->SetActive(obejcts.Get<bool>(0));
    }
}

}  // namespace kestrova
