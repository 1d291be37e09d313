#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/scene_loader.h"
#include "framework/ui/ui_manager.h"
#include "profile/import_update_manager.h"

namespace kestrova {

/// The screens of the menu scene. It brings that scene up, leads the back key through it, and
/// announces packs that have been paid for and parts that have arrived.
class UIMainMenuManager final : public UIManager {
public:
    /// Builds the model of the weapon in use, hidden, so that later screens show it at once.
    static void PreLoadWeapon();
    static void HideGearPreview();

    void OnWake() override;
    void OnFrame() override;

    /// A screen that the scene opened with has none before it, and goes to the one that would
    /// usually lead there. On the main menu it asks whether to leave the game.
    void Back(const Arguments& objects = {}) override;

private:
    void Init() override;

    /// Null on the lowest tier, which has no landscape behind its menus.
    static std::shared_ptr<const engine::SceneLoad> LoadScene();
    Routine MyStart(std::shared_ptr<const engine::SceneLoad> async);

    void OnPuscaseSuccess(std::string_view packName);
    void AnnounceArrival();
    void UpdateWeaponWaitTimeOk(const ImportUpdateManager::UpdateWeaponInfo& part);

    /// No arrival is announced before this real time.
    double waitOpenDialogTime = 0;
};

}  // namespace kestrova
