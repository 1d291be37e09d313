/*
 * Passes what the animals ask on to whatever hunter, camera rig, view manager or component the
 * scene has at that moment. No pointer is kept between calls: the singletons are looked up afresh
 * and tested for null, so a hunter or a rig may come and go without leaving a stale one behind.
 * Where the receiver is missing, a question gets a fallback answer and a command does nothing. The
 * heat view is reached through a component on the animal's own object, and the shadows through the
 * view manager.
 */
#include "hunter/animal_answers.h"

#include "animals/animal.h"
#include "hunter/effects/blood_effect.h"
#include "hunter/effects/view_manager.h"
#include "hunter/player.h"

namespace kestrova {

// Without a rig the base class answers, so a scene that has no hunter keeps whatever camera
// AnimalServices offers.
engine::Camera* HunterAnswers::HuntersCamera() {
    const PlayerCamera* rig = PlayerCamera::Instance();
    return rig ? &rig->Camera() : AnimalServices::HuntersCamera();
}

Vec3 HunterAnswers::GetStartPoint() {
    const PlayerCamera* rig = PlayerCamera::Instance();
    return rig ? rig->GetStartPoint() : HunterPosition();
}

bool HunterAnswers::IsDoingLastShow() {
    const PlayerCamera* rig = PlayerCamera::Instance();
    return rig && rig->IsDoingLastShow();
}

void HunterAnswers::StartLastShow(Animal& victim, const std::vector<Ref<Animal>>& struck,
                                  const ShotInfo& kill) {
    if (PlayerCamera* rig = PlayerCamera::Instance()) rig->StartLastShow(victim, struck, kill);
}

void HunterAnswers::HandOverCamera(const Vec3& head, float time) {
    if (Player* hunter = Player::Current()) hunter->StartAttack(head, time);
}

void HunterAnswers::PutWeaponAway(float time) {
    if (Player* hunter = Player::Current()) {
        hunter->AttackChangeSightTurnState(time);
        hunter->ChangeWeapon(time);
    }
}

void HunterAnswers::FaceLeap(const Vec3& head, float time) {
    if (Player* hunter = Player::Current()) hunter->FaceLeap(head, time);
}

void HunterAnswers::UpdateLookAtAnimalPart(const Vec3& head) {
    if (PlayerCamera* rig = PlayerCamera::Instance()) rig->UpdateLookAtAnimalPart(head);
}

void HunterAnswers::SwingNearWeapon(bool succeeds) {
    if (Player* hunter = Player::Current()) hunter->SwingNearWeapon(succeeds);
}

// The figure is the one that FallTo returns, and 0 when there is no hunter to fall.
float HunterAnswers::KillHunter(Animal& animal) {
    Player* hunter = Player::Current();
    return hunter ? hunter->FallTo(animal) : 0;
}

// Only the stage times change. The effect's clock and its count of begun stages stay as they are,
// so a stage that has already started is not played again.
void HunterAnswers::SetBloodEffectTimes(SceneObject& overlay, const std::array<float, 4>& times) {
    auto* blood = overlay.GetComponent<BloodEffect>();
    if (blood) blood->SetTime(times[0], times[1], times[2], times[3]);
}

void HunterAnswers::ResumeCamera() {
    if (PlayerCamera* rig = PlayerCamera::Instance())
        rig->SetCameraState(PlayerCamera::State::Play);
}

void HunterAnswers::AbandonCharge() {
    if (Player* hunter = Player::Current()) hunter->FinishAttackState();
}

bool HunterAnswers::IsInfrared() {
    const ViewManager* view = ViewManager::Instance();
    return view && view->CurrentViewMode() == ViewManager::ViewMode::Infrared;
}

// Asking twice leaves one InfraredManager: one that is already there is reused, and its shader
// type is set again.
void HunterAnswers::AddInfraredManager(SceneObject& animal) {
    animal.GetOrAddComponent<InfraredManager>().mCurrentShader =
        InfraredManager::ShaderType::AnimalShader;
}

void HunterAnswers::SetInfrared(Animal& animal, bool isThermal) {
    if (auto* heat = animal.Object().GetComponent<InfraredManager>()) heat->SetInfrared(isThermal);
}

void HunterAnswers::SetALlAnimalCover(Animal& animal, bool enable) {
    if (auto* heat = animal.Object().GetComponent<InfraredManager>()) {
        heat->SetALlAnimalCover(enable);
    }
}

void HunterAnswers::SetAnimalDie(Animal& animal) {
    if (auto* heat = animal.Object().GetComponent<InfraredManager>()) heat->SetAnimalDie();
}

void HunterAnswers::RegisterAnimalShadow(Animal& animal) {
    if (ViewManager* view = ViewManager::Instance()) view->RegisterAnimalShadow(&animal);
}

void HunterAnswers::RemoveDieShadow(Animal& animal) {
    if (ViewManager* view = ViewManager::Instance()) view->RemoveDieShadow(&animal);
}

}  // namespace kestrova
