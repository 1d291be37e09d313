#include "app/wiring/wiring.h"
#include "hunter/animal_answers.h"

namespace kestrova {
namespace {

class AnimalWiring final : public HunterAnswers {};

}  // namespace

void ConnectAnimals() {
    // The animals' own tests bring a stand-in for the hunter and the mission.
    if (AnimalServices::Exists()) return;
    static AnimalWiring wiring;
}

}  // namespace kestrova
