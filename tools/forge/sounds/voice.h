#pragma once

#include <vector>

#include "forge/core/job.h"
#include "forge/sounds/signal.h"

namespace forge::sounds {

enum class Wave {
    Sine,
    Saw,
    Square,
    Noise,
    Crackle,  ///< Random clicks, `pitch` of them a second.
    Struck,   ///< The ringing `partials`.
    Plucked,  ///< A string.
};

/// Frequencies spread evenly over a voice's length; one number for a steady one.
struct Sweep {
    float At(float progress) const;

    std::vector<float> hertz;
};

/// A resonance, such as a throat's or a barrel's.
struct Band {
    static void Describe(Description<Band>& type);

    Sweep at{{1000}};
    float q = 4;
    float gain = 0;
};

/// How a voice is played on one occasion.
struct Touch {
    float pitch = 1;    ///< Scales the pitch alone, as a player's note does.
    float speed = 1;    ///< Scales the filters too, as a smaller body does.
    float stretch = 1;  ///< Scales every duration.
    float hold = 0;     ///< Seconds of the note, for a voice with no length of its own.
};

/// A source shaped by filters and an envelope. Times are seconds and gains decibels. Pairs such as
/// `vibrato` are a rate in hertz and a depth as a fraction.
struct Voice {
    static void Describe(Description<Voice>& type);

    /// Comes out at a level of 1 before the envelope, however much the filters take away.
    Samples Render(const Touch& touch, int rate, Generator& random) const;

    Wave wave = Wave::Noise;
    Sweep pitch{{440}};          ///< In an instrument, 440 stands for the note played.
    std::vector<Vec3> partials;  ///< Ratio to the pitch, gain, and seconds to die away.
    int unison = 1;              ///< Slightly detuned copies, like a section of players.
    float breath = 0;            ///< The share of noise in a tone.
    Vec2 vibrato{0};
    Vec2 jitter{0};  ///< Random changes of pitch.
    Vec2 tremolo{0};
    Vec2 flutter{0};  ///< Random changes of level.

    float drive = 0;  ///< Distortion before the filters.
    std::vector<Band> bands;
    Sweep lowpass;
    Sweep highpass;

    float length = 0;  ///< Until the release begins. If 0, `decay` or else the note's length.
    float attack = 0.001f;
    float decay = 0;  ///< To fall by 60 dB; 0 holds the level.
    float release = 0.01f;
};

}  // namespace forge::sounds

namespace engine {

template <>
struct Codec<forge::sounds::Sweep> {
    static void Read(forge::sounds::Sweep& sweep, const DataNode& node, const Linker*);
};

}  // namespace engine
