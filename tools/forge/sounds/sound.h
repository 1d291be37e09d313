#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forge/sounds/reverb.h"
#include "forge/sounds/voice.h"

namespace forge::sounds {

/// A voice, or the patch named by `play`, and when and how it sounds. In a sound's own layers `at`,
/// `every` and `scatter` are beats; in a patch they are seconds.
struct Layer : Voice {
    static void Describe(Description<Layer>& type);

    DataNode play;
    float at = 0;
    float gain = 0;
    float pan = 0;  ///< -1 is left.
    float speed = 1;
    float stretch = 1;

    int times = 1;
    float every = 0;
    float fade = 0;     ///< Gain added with each repeat.
    float scatter = 0;  ///< Each sounding is up to this much late,
    float vary = 0;     ///< and differs by up to this fraction in speed, and more in level and pan.

    DataNode notes;  ///< See `ReadPhrase`.
    float step = 1;
    std::vector<float> keys{0};  ///< The notes are played once for each, so many semitones up.
};

/// Instruments, calls and noises by name, for any sound to play.
using Patches = std::map<std::string, std::vector<Layer>>;

/// The recipe of one clip.
struct Sound {
    static void Describe(Description<Sound>& type);

    /// `seed` settles everything that is random.
    Recording Render(const Patches& patches, std::uint64_t seed) const;

    std::vector<Layer> layers;
    float loudness = -20;  ///< What `Loudness` is to measure.
    int rate = 32000;
    bool stereo = false;
    float tempo = 60;
    float beatsPerBar = 4;
    float loop =
        0;  ///< Beats after which it repeats; what rings on past them is heard at the start.
    std::optional<Reverb> reverb;
    std::vector<std::string> aliases;
};

}  // namespace forge::sounds
