/*
 * Gives the animal states their frame time, their bearing to the hunter and the shared turn
 * towards it.
 */
#include "animals/states/states.h"

#include "animals/navigation/adjustors.h"
#include "animals/services.h"
#include "engine/core/time.h"

namespace kestrova::behaviour {

float State::Delta() {
    return engine::Time::Get().Delta();
}

Vec3 State::ToHunter() const {
    return AnimalServices::Get().HunterPosition() - animal.Position();
}

std::unique_ptr<Adjustor> State::Separation() const {
    // Grows with the animal: a width radius of 0.6 gives 1.2.
    return std::make_unique<ObjectAdjustor>(2 * animal.WidthRadius);
}

TurnToHunter::TurnToHunter(const Animal& animal)
    : srcQot(animal.Object().Rotation()),
      desQot(engine::LookRotation(AnimalServices::Get().HunterPosition() - animal.Position())) {}

void TurnToHunter::Show(Animal& animal, float progress) const {
    animal.Object().SetRotation(engine::Slerp(srcQot, desQot, progress));
    animal.UpdateGround();
}

}  // namespace kestrova::behaviour
