/*
 * Shows a health bar and the struck part's name over an animal until its newest shot is three
 * seconds old. Each update finds that shot's record, places the object on the screen and switches
 * its two halves on or off, so a failed placement hides both. A fresh or reset display stays
 * hidden until an update finds a recent shot.
 */
#include "animals/animal_display.h"

#include "animals/animal.h"
#include "animals/services.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/root.h"

namespace kestrova {
namespace {

constexpr double kShownSeconds = 3;
constexpr float kTrailSpeed = 0.25f;

/// The bar shrinks with distance beyond this.
constexpr float kFullSizeDepth = 6;

}  // namespace

void AnimalDisplay::Describe(Description<AnimalDisplay>& type) {
    type.Field("health", &AnimalDisplay::AnimHealthGameObject)
        .Field("text", &AnimalDisplay::AnimTextGameobject)
        .Field("bar", &AnimalDisplay::AnimHealthOneSlider)
        .Field("trail", &AnimalDisplay::AnimHealthTwoSlider)
        .Field("partName", &AnimalDisplay::AnimTextBodyNameLabel);
}

AnimalDisplay* AnimalDisplay::Create() {
    const engine::ui::Root* root = engine::ui::Root::First();
    SceneObject* object = root ? engine::Instantiate("AnimDisplay", &root->Object()) : nullptr;
    AnimalDisplay* display = object ? object->GetComponent<AnimalDisplay>() : nullptr;
    if (display) display->Reset();
    return display;
}

void AnimalDisplay::Reset() {
    AnimHealthGameObject->SetActive(false);
    AnimTextGameobject->SetActive(false);
    AnimHealthOneSlider->value = AnimHealthTwoSlider->value = 1;
    Object().SetActive(true);
}

void AnimalDisplay::UpdateAnimInfo(const Animal& animal) {
    // While the animal lives, killing records are passed over, so a shot marked lethal but not yet
    // processed does not show.
    const ShotInfo* shot = animal.GetLastShotInfo(animal.IsALive);
    const bool isRecent = shot && engine::Time::Get().Now() - shot->hitTime < kShownSeconds;
    const bool isShown = isRecent && UpdateDisplayPosition(animal);
    AnimHealthGameObject->SetActive(isShown && animal.IsALive);
    AnimTextGameobject->SetActive(isShown);
    // Past here `shot` is not null, because a missing record is not recent.
    if (!isRecent) return;

    if (animal.IsALive) UpdateBars(animal.HealthState());
    AnimTextBodyNameLabel->text = shot->bodyData->BodyName;
}

void AnimalDisplay::UpdateBars(float health) {
    AnimHealthOneSlider->value = health;
    float& trail = AnimHealthTwoSlider->value;
    // The trail loses a quarter of the bar per second and stops at the health: from 1 to 0.5 takes
    // two seconds.
    trail = std::max(health, trail - kTrailSpeed * engine::Time::Get().Delta());
}

bool AnimalDisplay::UpdateDisplayPosition(const Animal& animal) {
    const engine::Camera* camera = AnimalServices::Get().HuntersCamera();
    const auto* root = Object().GetComponentInParents<engine::ui::Root>();
    if (!camera || !root) return false;

    const Vec3 top = animal.Position() + engine::kUp * (animal.ColliderHeight * 2);
    const Vec3 onScreen = camera->WorldToScreen(top);
    if (onScreen.z <= 0) return false;

    Object().SetPosition(root->ScreenToWorld(Vec2(onScreen)));
    // At depth 12 the bar has half its size. The check above keeps the divisor positive.
    AnimHealthGameObject->SetLocalScale(Vec3(engine::Clamp01(kFullSizeDepth / onScreen.z)));
    return true;
}

}  // namespace kestrova
