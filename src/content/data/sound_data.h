#pragma once

#include <string>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// A call that one of a weapon's clips makes, to play a sound at the right moment.
struct AnimationEventData {
    static void Describe(Description<AnimationEventData>& type);

    /// A gear table's name.
    std::string OwnerName;
    std::string ClipName;
    std::string FunctionName;
    float TrigerTime = 0;

    /// The call's argument: "LoadIn", "LoadOut", "Load" or "Chamber".
    std::string AnimationEventType;
};

/// The names of a weapon's sounds.
struct WeaponAudioData {
    static void Describe(Description<WeaponAudioData>& type);

    std::string WeaponAudioName;
    std::string shotAudio;
    std::string shotEndAudio;
    std::string reloadInAudio;
    std::string reloadOutAudio;
    std::string reloadAudio;
    std::string rechamber;
    std::string hitAudio;
};

/// The names of a species' sounds.
struct AnimalAudioData {
    static void Describe(Description<AnimalAudioData>& type);

    std::string AnimalAudioName;
    std::string animalRunAudio;
    std::string animalDieAudio;
    std::string animalfallAudio;
};

}  // namespace kestrova
