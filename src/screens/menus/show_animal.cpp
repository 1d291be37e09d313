/*
 * Registers the renderers found under the model with the scene's shadow, or does nothing without
 * one.
 */
#include "screens/menus/show_animal.h"

#include "hunter/effects/character_shadow.h"

namespace kestrova {

void ShowAnimal::OnStart() {
    CharacterShadow* shadow = CharacterShadow::Instance();
    if (shadow) shadow->RegisterShadow(Object().GetComponentsInChildren<engine::Renderer>(), true);
}

}  // namespace kestrova
