/*
 * Lights the banner's stars, slides it in, holds it for the given time and then fades it out and
 * hides it.
 */
#include "screens/menus/achievement_toast.h"

namespace kestrova {
namespace {

constexpr double kFadeSeconds = 0.5;

}  // namespace

void ToastAchievementDialog::Describe(Description<ToastAchievementDialog>& type) {
    type.Field("gradeSprites", &ToastAchievementDialog::gradeSprites)
        .Field("tweenPosition", &ToastAchievementDialog::tweenPosition)
        .Field("tweenAlpha", &ToastAchievementDialog::tweenAlpha);
}

void ToastAchievementDialog::Init(const AchievementData& data, float time) {
    int grade = 0;
    for (engine::ui::Sprite* star : gradeSprites) {
        // Lights the stars up to one past `getGrade`: at -1 the first star is lit, at 0 the first
        // two.
        star->sprite = grade++ <= data.getGrade + 1 ? "UI_rate_star" : "star_em";
    }
    Object().SetActive(true);
    // An earlier `Show` still waiting would otherwise hide the new banner too soon.
    StopRoutines();
    StartRoutine(Show(time));
}

Routine ToastAchievementDialog::Show(float time) {
    // Holds the fade at its beginning until the wait is over, even if the last showing was cut off
    // halfway through it.
    tweenAlpha->SetEnabled(false);
    tweenAlpha->ResetToBeginning();
    tweenPosition->Restart();
    co_await engine::Seconds(time);

    tweenAlpha->Restart();
    co_await engine::Seconds(kFadeSeconds);
    Object().SetActive(false);
}

}  // namespace kestrova
