#pragma once

#include <vector>

#include "forge/core/job.h"

namespace forge::sounds {

/// Times are in beats.
struct Note {
    float start = 0;
    float length = 0;
    float semitones = 0;  ///< Above the A of 440 Hz.
    float gain = 0;
};

struct Phrase {
    std::vector<Note> notes;
    float length = 0;
};

/// Reads words such as `D4`, `F#3:1.5` (with its beats; otherwise `step`), `D3+A3+F4` (a chord),
/// `x` and `o` (a hard and a soft stroke) and `.` (a rest). A `|` must fall on a bar line.
Phrase ReadPhrase(const DataNode& text, float step, float beatsPerBar);

}  // namespace forge::sounds
