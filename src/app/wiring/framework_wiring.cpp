/*
 * Passes the framework tier's requests up to the player data, audio, scene, menu, tutorial and
 * host code. The overrides keep no state of their own. Those that need a live manager look for its
 * instance first, so a sound, a colour change or a menu entry asked for while there is none is
 * dropped without an error.
 */
#include "app/wiring/wiring.h"
#include "content/data/data_manager.h"
#include "framework/services.h"
#include "hunter/effects/scene_quality.h"
#include "profile/audio_manager.h"
#include "profile/host/host_calls.h"
#include "profile/player_data_manager.h"
#include "screens/menus/top_bar.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

class FrameworkWiring final : public FrameworkServices {
    void InitPerformanceParm() override { PlayerDataManager::InitPerformanceParm(); }
    void SetShowFiveStarState(int index) override {
        PlayerDataManager::SetShowFiveStarState(index);
    }

    void FlurrySend(std::string_view event, std::string_view key, std::string_view value) override {
        HostCalls::FlurrySend(event, key, value);
    }

    void PlaySound(std::string_view name) override {
        if (AudioManager::Instance()) Sounds().PlaySound(name);
    }

    std::optional<WeaponEffects> EffectsOfWeaponInUse() override {
        // A weapon without a table row gives null here, and the caller then gets an empty
        // optional, not default effects.
        const auto* weapon =
            DataManager::GetWeaponTableData(PlayerDataManager::GetCurrentUseWeapon());
        return weapon ? std::optional(weapon->CurrentData().Effects()) : std::nullopt;
    }

    void SetAmbientColor(bool open) override {
        if (LightCullMask::Instance()) LightCullMask::Instance()->SetAmbientColor(open);
    }
    void EnterTopMenu(std::string_view name, const Arguments&) override {
        if (auto* bar = UITopMenuObject::Instance()) bar->Enter(name);
    }
    bool IsGuideRunning() override { return Tutorial::IsRunning(); }
};

}  // namespace

void ConnectFramework() {
    // Built on the first call and kept until the process ends; a second call changes nothing.
    static FrameworkWiring wiring;
}

}  // namespace kestrova
