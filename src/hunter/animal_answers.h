#pragma once

#include "animals/services.h"

namespace kestrova {

/// What the animals ask of the hunter and of its camera, either of which a scene may lack.
class HunterAnswers : public AnimalServices {
public:
    engine::Camera* HuntersCamera() override;
    Vec3 GetStartPoint() override;
    bool IsDoingLastShow() override;
    void StartLastShow(Animal& victim, const std::vector<Ref<Animal>>& struck,
                       const ShotInfo& kill) override;

    void HandOverCamera(const Vec3& head, float time) override;
    void PutWeaponAway(float time) override;
    void FaceLeap(const Vec3& head, float time) override;
    void UpdateLookAtAnimalPart(const Vec3& head) override;
    void SwingNearWeapon(bool succeeds) override;
    float KillHunter(Animal& animal) override;
    void ResumeCamera() override;
    void AbandonCharge() override;
};

}  // namespace kestrova
