#pragma once

#include "content/data/sound_data.h"
#include "content/data/weapon_data.h"

namespace kestrova {

/// Turns the events of a weapon's clips into its reloading sounds, which so keep pace with the
/// clips. It stands on the object that plays them.
class WeaponAudioControl final : public Component {
public:
    static void Describe(Description<WeaponAudioControl>& type);

    /// Adds the weapon's rows of the event table to its clips.
    void InitAnimationEvent(const WeaponData& weaponData, const WeaponAudioData& weaponAudioData);

    /// "LoadIn", "LoadOut", "Load" or "Chamber"; anything else is silent.
    void PlayAudio(const std::string& type);

private:
    WeaponAudioData CurrentWeaponAudioData;
};

}  // namespace kestrova
