#pragma once

#include <string>

#include "forge/core/model.h"

namespace forge {

/// The bytes of a binary glTF file. glTF is right-handed, so x is negated and the winding flipped.
///
/// Throws, naming the culprit, if the model is unsound: a number that is not finite, a bone or
/// vertex that is not there, key times that do not rise.
std::string EncodeGlb(const Model& model);

}  // namespace forge
