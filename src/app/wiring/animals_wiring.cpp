#include "animals/services.h"
#include "animals/animal.h"
#include "app/wiring/wiring.h"
#include "hunter/player.h"

namespace kestrova {
namespace {

class AnimalWiring final : public AnimalServices {
    static PlayerCamera* Rig() { return PlayerCamera::Instance(); }
    static Player* Hunter() { return Player::Current(); }

    // The camera rig.
    engine::Camera* HuntersCamera() override {
        return Rig() ? &Rig()->Camera() : AnimalServices::HuntersCamera();
    }
    Vec3 GetStartPoint() override { return Rig() ? Rig()->GetStartPoint() : HunterPosition(); }
    bool IsDoingLastShow() override { return Rig() && Rig()->IsDoingLastShow(); }
    void StartLastShow(Animal& victim, const std::vector<Ref<Animal>>& struck,
                       const ShotInfo& kill) override {
        if (Rig()) Rig()->StartLastShow(victim, struck, kill);
    }
    void UpdateLookAtAnimalPart(const Vec3& head) override {
        if (Rig()) Rig()->UpdateLookAtAnimalPart(head);
    }
    void ResumeCamera() override {
        if (Rig()) Rig()->SetCameraState(PlayerCamera::State::Play);
    }

    // The hunter under a charge.
    void HandOverCamera(const Vec3& head, float time) override {
        if (Hunter()) Hunter()->StartAttack(head, time);
    }
    void PutWeaponAway(float time) override {
        if (!Hunter()) return;
        Hunter()->AttackChangeSightTurnState(time);
        Hunter()->ChangeWeapon(time);
    }
    void FaceLeap(const Vec3& head, float time) override {
        if (Hunter()) Hunter()->FaceLeap(head, time);
    }
    void SwingNearWeapon(bool succeeds) override {
        if (Hunter()) Hunter()->SwingNearWeapon(succeeds);
    }
    float KillHunter(Animal& animal) override { return Hunter() ? Hunter()->FallTo(animal) : 0; }
    void AbandonCharge() override {
        if (Hunter()) Hunter()->FinishAttackState();
    }
};

}  // namespace

void ConnectAnimals() {
    // The animals' own tests bring a stand-in for the hunter and the mission.
    if (AnimalServices::Exists()) return;
    static AnimalWiring wiring;
}

}  // namespace kestrova
