#pragma once

#include <vector>

#include "animals/animal.h"
#include "screens/hunt/attack_ring.h"
#include "screens/hunt/hunt_context.h"

namespace kestrova {

class Attack;

/// The screen of a charge: a few rings, one after another. Tapping them all kills the animal and
/// brings the hunting screen back; one miss loses the mission.
///
/// Its argument is the animal, as a `Ref<Animal>`.
class GameInAttackObject final : public ScreenPanel {
public:
    static void Describe(Description<GameInAttackObject>& type);

    /// May be null.
    Animal* AttackAnimal() const { return animal; }

    // What the rings report. A hit makes the first two calls.
    void ButtonClick();
    void AttackSucceed();
    void AttackFailure();
    void ReleaseLeap() const;

    /// At least four, used in this order.
    std::vector<Ref<UIAttackButton>> uiAttackButtons;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void ShowClickButton(float time);
    void CloseRings() const;
    void EndLesson() const;

    /// Null unless the animal is in its leap.
    Attack* Leap() const;

    Ref<Animal> animal;

    /// Rings still to be tapped.
    int numButton = 0;
    bool isHelp = false;
};

}  // namespace kestrova
