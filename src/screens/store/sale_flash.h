#pragma once

#include <vector>

#include "engine/ui/tween.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Flashes a sale's badge: after `delayTime`, its tweens play one after another, each `nextTimes`
/// after the one before, and `waitTime` after the last has started they begin again.
class WeaponSaleFlash final : public Component {
public:
    static void Describe(Description<WeaponSaleFlash>& type);

    void OnEnable() override;
    void OnFrame() override;

    float delayTime = 0;
    std::vector<float> nextTimes;
    float waitTime = 1.5f;
    std::vector<Ref<engine::ui::AlphaTween>> AlphlaTweens;

private:
    enum class Phase { Waiting, Playing, Pausing };

    Phase type = Phase::Playing;

    /// Real seconds, at which the next step is due.
    double time = 0;
    std::size_t index = 0;
};

}  // namespace kestrova
