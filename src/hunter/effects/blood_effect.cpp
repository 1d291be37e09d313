/*
 * Plays the stains in four timed stages. OnEnable puts the tweens back to their beginning and
 * zeroes the clock; OnFrame then starts the next stage once its time has come. The stages are
 * built anew from the fields on each frame, so times given through SetTime apply at once, even
 * while the effect runs.
 */
#include "hunter/effects/blood_effect.h"

#include "engine/core/time.h"
#include "engine/ui/tween.h"

namespace kestrova {

void BloodEffect::Describe(Description<BloodEffect>& type) {
    type.Field("FirstTweener1", &BloodEffect::FirstTweener1)
        .Field("FirstTweener2", &BloodEffect::FirstTweener2)
        .Field("SecondTweener1", &BloodEffect::SecondTweener1)
        .Field("SecondTweener2", &BloodEffect::SecondTweener2)
        .Field("SecondTweener3", &BloodEffect::SecondTweener3)
        .Field("ThirdTweener1", &BloodEffect::ThirdTweener1)
        .Field("ThirdTweener2", &BloodEffect::ThirdTweener2)
        .Field("UIWidgerTweener", &BloodEffect::UIWidgerTweener)
        .Field("firstTime", &BloodEffect::firstTime)
        .Field("secondTime", &BloodEffect::secondTime)
        .Field("thirdTime", &BloodEffect::thirdTime)
        .Field("fourTime", &BloodEffect::fourTime);
}

void BloodEffect::SetTime(float time1, float time2, float time3, float time4) {
    firstTime = time1;
    secondTime = time2;
    thirdTime = time3;
    fourTime = time4;
}

std::vector<BloodEffect::Stage> BloodEffect::Stages() const {
    return {{firstTime, {FirstTweener1, FirstTweener2}},
            {secondTime, {SecondTweener1, SecondTweener2, SecondTweener3}},
            {thirdTime, {ThirdTweener1, ThirdTweener2}},
            {fourTime, {UIWidgerTweener}}};
}

void BloodEffect::OnEnable() {
    // A tween that was cut short when the overlay last went away must not run on by itself.
    for (const Stage& stage : Stages()) {
        for (const Ref<engine::ui::Tween>& tween : stage.tweens) {
            if (!tween) continue;
            tween->SetEnabled(false);
            tween->ResetToBeginning();
        }
    }
    state = 0;
    currentTime = 0;
}

void BloodEffect::OnFrame() {
    currentTime += engine::Time::Get().Delta();
    const std::vector<Stage> stages = Stages();
    // The count is tested first, since after the fourth stage there is no entry left to read. The
    // times must not fall from stage to stage, or a later one waits for those before it.
    if (state == stages.size() || currentTime < stages[state].time) return;

    for (const Ref<engine::ui::Tween>& tween : stages[state].tweens) {
        if (tween) tween->PlayForward();
    }
    // At most one stage begins in a frame. With times 1 and 2, a clock that jumps to 2.5 starts
    // the first stage now and the second on the next frame.
    ++state;
}

}  // namespace kestrova
