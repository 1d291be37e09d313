/*
 * Attaches a weapon's rows of the event table to its clips, then turns the text that an event
 * carries into a sound. InitAnimationEvent has to come first, as it also stores the sounds that
 * PlayAudio reads.
 */
#include "hunter/weapons/weapon_audio_control.h"

#include "content/data/data_manager.h"
#include "engine/animation/clip_player.h"
#include "profile/audio_manager.h"

namespace kestrova {

void WeaponAudioControl::Describe(Description<WeaponAudioControl>& type) {
    // The table names its functions as text, so this name must stay in step with the rows that
    // refer to it.
    type.Method("PlayAudio", &WeaponAudioControl::PlayAudio);
}

void WeaponAudioControl::InitAnimationEvent(const WeaponData& weaponData,
                                            const WeaponAudioData& weaponAudioData) {
    // Stored before the early return, so the sounds are set even when the clip player or the rows
    // are absent.
    CurrentWeaponAudioData = weaponAudioData;
    const auto* clips = Object().GetComponent<engine::ClipPlayer>();
    const auto* events = DataManager::GetAnimationEventData(weaponData.tableName);
    if (!clips || !events) return;

    for (const auto& [clipName, rows] : *events) {
        engine::ClipState* clip = clips->Find(clipName);
        // Rows for a clip that the model lacks are passed over; the other clips still get theirs.
        if (!clip) continue;
        for (const AnimationEventData& row : rows) {
            clip->AddEvent({row.TrigerTime, row.FunctionName, row.AnimationEventType});
        }
    }
}

void WeaponAudioControl::PlayAudio(const std::string& type) {
    const WeaponAudioData& sounds = CurrentWeaponAudioData;
    if (type == "LoadIn") Sounds().PlaySound(sounds.reloadInAudio);
    if (type == "LoadOut") Sounds().PlaySound(sounds.reloadOutAudio);
    if (type == "Load") Sounds().PlaySound(sounds.reloadAudio);
    if (type == "Chamber") Sounds().PlaySound(sounds.rechamber);
}

}  // namespace kestrova
