#pragma once

namespace kestrova {

/// Names the components of effects, thermal vision, shadows and scene quality.
void RegisterEffectComponents();

}  // namespace kestrova
