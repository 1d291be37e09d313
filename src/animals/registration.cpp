/*
 * Enters the animal component types, with the navigation node among them, in the engine's
 * component registry, each under a text name spelled like its class.
 */
#include "animals/registration.h"

#include "animals/animal.h"
#include "animals/animal_display.h"
#include "animals/animal_load.h"
#include "animals/skinned_collision_helper.h"

namespace kestrova {

void RegisterAnimalComponents() {
    engine::ComponentRegistry::Get()
        .Add<Animal>("Animal")
        .Add<AnimalDisplay>("AnimalDisplay")
        .Add<AnimalLoad>("AnimalLoad")
        .Add<Node>("Node")
        .Add<SkinnedCollisionHelper>("SkinnedCollisionHelper");
}

}  // namespace kestrova
