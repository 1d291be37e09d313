#pragma once

#include <memory>

#include "engine/audio/sound_clip.h"

namespace engine {

/// Decodes a mono or stereo WAV file of 8, 16, 24 or 32-bit whole samples, or of 32-bit floats.
/// Throws `DataError` on anything else.
std::shared_ptr<SoundClip> DecodeWav(const ResourceFile& file);

}  // namespace engine
