#pragma once

#include "forge/animals/creature.h"

/// What the game needs to know about a creature beyond its model.
namespace forge::animals {

/// Holds the creature in every pose in which it can be shot, even with a boss's horns: the centre,
/// and the radius in w.
Vec4 EnclosingSphere(const Creature& creature);

/// The template that the game instantiates: the model with its layer, colliders and components.
Yaml Wrapper(const Creature& creature);

/// For a ground animal: the columns of its species row that the clips were made for.
Yaml Measurements(const Creature& creature);

/// For a charger: the template whose clip moves the camera on its head after a lost fight.
Yaml AttackCamera(const Creature& creature);

}  // namespace forge::animals
