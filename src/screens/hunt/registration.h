#pragma once

namespace kestrova {

/// Makes the screens of a mission known to scenes and templates.
void RegisterHuntScreenComponents();

}  // namespace kestrova
