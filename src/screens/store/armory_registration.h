#pragma once

namespace kestrova {

/// Lets templates name the components of the loadout, the last screen before a hunt and the bench.
void RegisterArmoryComponents();

}  // namespace kestrova
