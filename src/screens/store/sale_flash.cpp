#include "screens/store/sale_flash.h"

#include "engine/core/time.h"

namespace kestrova {
namespace {

double Now() {
    return engine::Time::Get().RealNow();
}

}  // namespace

void WeaponSaleFlash::Describe(Description<WeaponSaleFlash>& type) {
    type.Field("delayTime", &WeaponSaleFlash::delayTime)
        .Field("nextTimes", &WeaponSaleFlash::nextTimes)
        .Field("waitTime", &WeaponSaleFlash::waitTime)
        .Field("AlphlaTweens", &WeaponSaleFlash::AlphlaTweens);
}

void WeaponSaleFlash::OnEnable() {
    index = 0;
    type = delayTime > 0 ? Phase::Waiting : Phase::Playing;
    time = Now() + std::max(delayTime, 0.0f);
}

void WeaponSaleFlash::OnFrame() {
    if (Now() < time) return;
    if (type != Phase::Playing) {
        type = Phase::Playing;
        index = 0;
        time = Now();
    } else if (index < AlphlaTweens.size()) {
        if (engine::ui::AlphaTween* tween = AlphlaTweens[index].Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        time = Now() + (index < nextTimes.size() ? nextTimes[index] : 0);
        ++index;
    } else {
        type = Phase::Pausing;
        time = Now() + waitTime;
    }
}

}  // namespace kestrova
