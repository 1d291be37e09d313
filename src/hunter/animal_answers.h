/*
 * Gives the AnimalServices interface its hunter's side, so that the player, the camera and the
 * heat view are named only in the source file and this header needs none of theirs. It adds no
 * fields, so there is no state to set up or to keep in step.
 */
#pragma once

#include "animals/services.h"

namespace kestrova {

/// What the animals ask of the hunter, its camera and its view, any of which a scene may lack.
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
    void SetBloodEffectTimes(SceneObject& overlay, const std::array<float, 4>& times) override;
    void ResumeCamera() override;
    void AbandonCharge() override;

    bool IsInfrared() override;
    void AddInfraredManager(SceneObject& animal) override;
    // This call and the two after it act on an InfraredManager that the animal already has and
    // skip an animal without one, so AddInfraredManager has to come first.
    void SetInfrared(Animal& animal, bool isThermal) override;
    void SetALlAnimalCover(Animal& animal, bool enable) override;
    void SetAnimalDie(Animal& animal) override;
    void RegisterAnimalShadow(Animal& animal) override;
    void RemoveDieShadow(Animal& animal) override;
};

}  // namespace kestrova
