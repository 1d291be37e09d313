/*
 * Plays a list of alpha tweens in turn and repeats it after a pause, driven by one due time that
 * OnFrame compares with the real clock.
 */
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

// Each enabling starts the cycle over; a delay of zero or less skips the waiting phase.
void WeaponSaleFlash::OnEnable() {
    index = 0;
    type = delayTime > 0 ? Phase::Waiting : Phase::Playing;
    time = Now() + std::max(delayTime, 0.0f);
}

void WeaponSaleFlash::OnFrame() {
    // The pause begins as the last flash starts.
    if (type == Phase::Playing && index >= AlphlaTweens.size()) {
        type = Phase::Pausing;
        time = Now() + waitTime;
        return;
    }
    if (Now() < time) return;
    if (type != Phase::Playing) {
        type = Phase::Playing;
        index = 0;
        time = Now();
        return;
    }
    // The check at the top of OnFrame keeps the index in range here. An empty reference is skipped
    // but still takes up its time.
    if (engine::ui::AlphaTween* tween = AlphlaTweens[index].Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // A tween without an entry in nextTimes is followed on the next frame.
    time = Now() + (index < nextTimes.size() ? nextTimes[index] : 0);
    ++index;
}

}  // namespace kestrova
