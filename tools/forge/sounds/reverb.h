#pragma once

#include "forge/core/job.h"
#include "forge/sounds/signal.h"

namespace forge::sounds {

/// The place around a sound.
struct Reverb {
    static void Describe(Description<Reverb>& type);

    /// Adds the echoes, lengthening the recording to hold them.
    void Apply(Recording& recording) const;

    float seconds = 1.5f;  ///< To fall by 60 dB.
    float gain = -10;      ///< Against the direct sound.
    float size = 1;        ///< 1 is a hall, 4 a valley.
    float lowpass = 4000;
};

}  // namespace forge::sounds
