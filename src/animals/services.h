#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "animals/shot_info.h"
#include "engine/core/service.h"

namespace engine {
class Camera;
}

namespace kestrova {

struct AnimalData;
struct LevelData;

/// What the animals need of the tiers that are built on them. Each default is the answer of a game
/// that lacks the part in question.
class AnimalServices : public engine::Service<AnimalServices> {
public:
    virtual ~AnimalServices() = default;

    // The mission. Its record is null before the first one.
    virtual const LevelData* CurrentLevelData() { return nullptr; }
    virtual float CurrentVigilanceTime() { return 1; }
    virtual void SetCurrentVigilanceTime(float /*level*/) {}
    virtual bool IsShotGoalPart(std::string_view /*partName*/) { return true; }

    /// Whether this kill, which is not in the animal's history yet, is to be shown in slow motion.
    virtual bool isNeedStartLastCamera(const AnimalData& /*species*/, const ShotInfo& /*kill*/) {
        return false;
    }
    virtual void LoseLevel(float /*afterSeconds*/) {}

    /// Draws the number of counter taps and opens their screen.
    virtual void StartAttack(Animal& /*animal*/) {}
    virtual int NumButton() { return 0; }

    // The camera rig. By default the main camera stands in for it; without one, the origin.
    virtual engine::Camera* HuntersCamera();
    virtual Vec3 HunterPosition();
    virtual Vec3 GetStartPoint() { return HunterPosition(); }
    virtual bool IsDoingLastShow() { return false; }
    virtual void StartLastShow(Animal& /*victim*/, const std::vector<Ref<Animal>>& /*struck*/,
                               const ShotInfo& /*kill*/) {}

    // A charge, in the order of its steps. A time may be 0.
    /// The camera turns to the charger and enters `AttackRun`; the hunter starts his attack mode.
    virtual void HandOverCamera(const Vec3& /*head*/, float /*time*/) {}

    /// The hunter leaves the sight and lowers the firearm.
    virtual void PutWeaponAway(float /*time*/) {}

    /// The camera turns to the head and enters `Attack`; the close-combat weapon comes up.
    virtual void FaceLeap(const Vec3& /*head*/, float /*time*/) {}
    virtual void UpdateLookAtAnimalPart(const Vec3& /*head*/) {}

    /// The close-combat weapon strikes, or fails.
    virtual void SwingNearWeapon(bool /*succeeds*/) {}

    /// The hunter dies, and the camera rides on the animal's head with its species' clip. Answers
    /// that clip's length, or 0 without it.
    virtual float KillHunter(Animal& /*animal*/) { return 0; }
    virtual void SetBloodEffectTimes(SceneObject& /*overlay*/, const std::array<float, 4>&) {}

    /// A charger died before it took the camera, which goes back to `Play`.
    virtual void ResumeCamera() {}

    /// The charger that had the camera, running or leaping, died of something other than the
    /// counter: camera, firearm and screen go back to the hunt.
    virtual void AbandonCharge() {}

    // Thermal view and shadows.
    virtual bool IsInfrared() { return false; }
    virtual void AddInfraredManager(SceneObject& /*animal*/) {}
    virtual void SetInfrared(Animal& /*animal*/, bool /*isThermal*/) {}
    virtual void SetALlAnimalCover(Animal& /*animal*/, bool /*enable*/) {}
    virtual void SetAnimalDie(Animal& /*animal*/) {}
    virtual void RegisterAnimalShadow(Animal& /*animal*/) {}
    virtual void RemoveDieShadow(Animal& /*animal*/) {}
};

}  // namespace kestrova
