/*
 * Pairs a text name with a pointer to the member it stands for, for every field of the three sound
 * records. The string is separate from the identifier, so renaming a member leaves the name in the
 * description as it was, and odd spellings such as "TrigerTime" have to be kept on purpose.
 */
#include "content/data/sound_data.h"

namespace kestrova {

void AnimationEventData::Describe(Description<AnimationEventData>& type) {
    type.Field("OwnerName", &AnimationEventData::OwnerName);
    type.Field("ClipName", &AnimationEventData::ClipName);
    type.Field("FunctionName", &AnimationEventData::FunctionName);
    // The member pointer carries the type, so this field is described as a float while its
    // neighbours are strings.
    type.Field("TrigerTime", &AnimationEventData::TrigerTime);
    type.Field("AnimationEventType", &AnimationEventData::AnimationEventType);
}

void WeaponAudioData::Describe(Description<WeaponAudioData>& type) {
    type.Field("WeaponAudioName", &WeaponAudioData::WeaponAudioName);
    type.Field("shotAudio", &WeaponAudioData::shotAudio);
    type.Field("shotEndAudio", &WeaponAudioData::shotEndAudio);
    type.Field("reloadInAudio", &WeaponAudioData::reloadInAudio);
    type.Field("reloadOutAudio", &WeaponAudioData::reloadOutAudio);
    type.Field("reloadAudio", &WeaponAudioData::reloadAudio);
    type.Field("rechamber", &WeaponAudioData::rechamber);
    type.Field("hitAudio", &WeaponAudioData::hitAudio);
}

void AnimalAudioData::Describe(Description<AnimalAudioData>& type) {
    type.Field("AnimalAudioName", &AnimalAudioData::AnimalAudioName);
    type.Field("animalRunAudio", &AnimalAudioData::animalRunAudio);
    type.Field("animalDieAudio", &AnimalAudioData::animalDieAudio);
    type.Field("animalfallAudio", &AnimalAudioData::animalfallAudio);
}

}  // namespace kestrova
