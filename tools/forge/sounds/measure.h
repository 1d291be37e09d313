#pragma once

#include "forge/core/image.h"
#include "forge/sounds/signal.h"

namespace forge::sounds {

/// The highest sample, in decibels below full scale.
float Peak(const Recording& recording);

/// The level of the loudest fifth of a second, in decibels, leaving out the deep bass that the ear
/// hardly counts.
float Loudness(const Recording& recording);

/// The kink where the end meets the start, against the sharpest within a hundredth of a second on
/// either side. Up to about 1 nobody hears it.
float Seam(const Recording& recording);

/// The waveform above a spectrogram that rises by octaves from 40 Hz to 16 kHz.
Image Portrait(const Recording& recording, int width, int height);

}  // namespace forge::sounds
