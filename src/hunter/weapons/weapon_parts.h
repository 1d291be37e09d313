#pragma once

#include "framework/core/vocabulary.h"

namespace kestrova {

class WeaponTableData;

/// Swaps a fresh model's muzzle, magazine and sight for those that the player has bought. Gives the
/// point at which shots then start, or null for a model without one.
SceneObject* FitUpgradeParts(SceneObject& model, const WeaponTableData& table);

}  // namespace kestrova
