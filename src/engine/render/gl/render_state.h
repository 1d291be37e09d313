#pragma once

#include "engine/render/shader.h"

namespace engine::gl {

/// Sets all of it. The driver drops what is set already, so nothing is remembered here.
/// `isMirrored` says that front faces appear anticlockwise.
void Apply(const RenderState& state, bool isMirrored);

}  // namespace engine::gl
