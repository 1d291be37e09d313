/*
 * Watches for refused saves and shows one toast when a screen can take it. The refusal handler
 * only raises a flag, and the frame update decides when to speak.
 */
#include "app/save_notice.h"

#include "engine/scene/scene_loader.h"
#include "engine/storage/preferences.h"
#include "framework/ui/toast_dialog.h"
#include "framework/ui/ui_manager.h"

namespace kestrova {
namespace {

/// Longer than other toasts, as the player should not miss this one.
constexpr float kNoticeSeconds = 2 * kToastSeconds;

}  // namespace

void SaveNotice::Install() {
    engine::Scene& scene = engine::Scene::Get();
    SceneObject& object = scene.Add(std::make_unique<SceneObject>("SaveNotice"));
    object.AddComponent<SaveNotice>();
    scene.KeepAcrossLoads(object);
}

void SaveNotice::OnWake() {
    engine::Preferences& preferences = engine::Preferences::Get();
    // No toast is made here, since a refusal can come while no screen is up.
    preferences.refused.Add(this, [this] { isOwed_ = true; });

    // Saving may have failed before the game began.
    isOwed_ = !preferences.Refusal().empty();
}

void SaveNotice::OnFrame() {
    const std::string& refusal = engine::Preferences::Get().Refusal();
    // A save that works again cancels a notice not yet shown.
    if (refusal.empty()) isOwed_ = false;
    UIManager* manager = UIManager::Instance();
    if (!isOwed_ || !manager || !manager->CurrentState() || engine::SceneLoader::Get().IsLoading())
        return;

    manager->Toast(
        fmt::format("Cannot save your progress ({}). It is kept until saving works again.",
                    refusal),
        kNoticeSeconds);
    // Cleared so the toast is not repeated every frame; the next refusal raises it again.
    isOwed_ = false;
}

}  // namespace kestrova
