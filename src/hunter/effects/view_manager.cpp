/*
 * Holds the current view mode and announces its changes, makes the thermal view flicker, and moves
 * animals in and out of the character shadows. The mode setters send a message only when the mode
 * really changes, and OnFrame flickers only in thermal view while `StartFlick` is set. The shadow
 * methods change the animals' layers and pass their renderers to CharacterShadow, if there is one.
 */
#include "hunter/effects/view_manager.h"

#include "animals/animal.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/core/layers.h"
#include "framework/core/messager.h"
#include "hunter/effects/character_shadow.h"

namespace kestrova {
namespace {

constexpr float kDimLuminance = 0.2f;
constexpr float kShortestFlicker = 0.02f;
constexpr float kLongestFlicker = 0.1f;

std::vector<engine::Renderer*> MoveRenderers(const Animal& animal, int toLayer) {
    auto renderers = animal.Object().GetComponentsInChildren<engine::Renderer>();
    for (const engine::Renderer* renderer : renderers) renderer->Object().SetLayer(toLayer);
    return renderers;
}

}  // namespace

void ViewManager::Describe(Description<ViewManager>& type) {
    type.Field("NeedLevel", &ViewManager::NeedLevel);
}

void ViewManager::SetInfrareMode() {
    if (mViewMode == ViewMode::Infrared || DeviceTier() < NeedLevel) return;
    // The mode is stored before the message goes out, so a listener that asks for thermal view
    // again changes nothing.
    mViewMode = ViewMode::Infrared;
    Messager::SetViewMode(true);
}

void ViewManager::SetDefaultMode() {
    if (mViewMode == ViewMode::Default) return;
    mViewMode = ViewMode::Default;
    Messager::SetViewMode(false);
}

void ViewManager::OnFrame() {
    if (mViewMode != ViewMode::Infrared || !StartFlick) return;
    waitTime -= engine::Time::Get().Delta();
    if (waitTime > 0) return;

    // Even counts dim to 0.2 and odd ones restore 1, each held for a random 0.02 to 0.1 seconds.
    SetThermalLuminance(index++ % 2 == 0 ? kDimLuminance : 1);
    waitTime = engine::Random::Get().Range(kShortestFlicker, kLongestFlicker);
}

void ViewManager::RegisterAnimalShadow(Animal* animal) {
    if (!animal || !isShowShadow) return;
    const auto renderers = MoveRenderers(*animal, layer::kShadowCaster);
    if (auto* shadow = CharacterShadow::Instance()) shadow->RegisterShadow(renderers, false);
}

void ViewManager::RemoveDieShadow(Animal* animal) {
    if (!animal) return;
    // This does not depend on `isShowShadow`, so an animal registered before shadows were turned
    // off still gets its layer back.
    const auto renderers = MoveRenderers(*animal, layer::kAnimal);
    if (auto* shadow = CharacterShadow::Instance()) shadow->RemoveShadow(renderers);
}

void ViewManager::DisableShadows() {
    if (auto* shadow = CharacterShadow::Instance()) shadow->RemoveShadow();
}

void ViewManager::DisableShadowsBeforeRegister() {
    if (DeviceTier() == PerformanceLevel::Hight) return;
    // Later calls to RegisterAnimalShadow then do nothing, while the next line clears the shadows
    // already there.
    isShowShadow = false;
    DisableShadows();
}

}  // namespace kestrova
