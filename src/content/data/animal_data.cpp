/*
 * Binds the animal, body and herd rows to their table columns, and answers the two questions whose
 * result depends on the device tier: how much health an animal has for a given organ, and what it
 * is called. The stored row is not altered by either, so the same row can be asked again with
 * another organ or count.
 */
#include "content/data/animal_data.h"

#include "framework/core/performance_manager.h"

namespace kestrova {

// The strings are the names by which the table's columns are found, so a renamed field must keep
// its string or the table has to change with it. `AnimalName` is also the key under which the data
// manager files the row.
void AnimalData::Describe(Description<AnimalData>& type) {
    type.Field("AnimalName", &AnimalData::AnimalName);
    type.Field("resName", &AnimalData::resName);
    type.Field("displayName", &AnimalData::displayName);
    type.Field("displayNamePlural", &AnimalData::displayNamePlural);
    type.Field("yName", &AnimalData::yName);
    type.Field("hornType", &AnimalData::hornType);
    type.Field("texture", &AnimalData::texture);
    type.Field("maxHealth", &AnimalData::maxHealth);
    type.Field("animalType", &AnimalData::animalType);
    type.Field("scale", &AnimalData::scale);
    type.Field("KillValue", &AnimalData::KillValue);
    type.Field("attackChance", &AnimalData::attackChance);
    type.Field("alertTimeIndex", &AnimalData::alertTimeIndex);
    type.Field("waitTimeIndex", &AnimalData::waitTimeIndex);
    type.Field("attackDistanceFromCamera", &AnimalData::attackDistanceFromCamera);
    type.Field("attackStartTime", &AnimalData::attackStartTime);
    type.Field("attackEndTime", &AnimalData::attackEndTime);
    type.Field("minSpeedRun", &AnimalData::minSpeedRun);
    type.Field("maxSpeedRun", &AnimalData::maxSpeedRun);
    type.Field("accSpeedRun", &AnimalData::accSpeedRun);
    type.Field("deccSpeedRun", &AnimalData::deccSpeedRun);
    type.Field("turnAccRun", &AnimalData::turnAccRun);
    type.Field("minSpeedWalk", &AnimalData::minSpeedWalk);
    type.Field("maxSpeedWalk", &AnimalData::maxSpeedWalk);
    type.Field("accSpeedWalk", &AnimalData::accSpeedWalk);
    type.Field("deccSpeedWalk", &AnimalData::deccSpeedWalk);
    type.Field("turnAccWalk", &AnimalData::turnAccWalk);
    type.Field("dangerLevel", &AnimalData::dangerLevel);
    type.Field("attackHeight", &AnimalData::attackHeight);
    type.Field("AnimalAudioName", &AnimalData::AnimalAudioName);
}

float AnimalData::GetAnimalHealth(std::string_view organ) const {
    // Above the lowest tier the organ makes no difference.
    if (!IsLowestTier()) return maxHealth;

    constexpr struct {
        std::string_view organ;
        float divisor;
    } kEasings[] = {{"Lung", 1.5f}, {"Heart", 2}, {"Head", 1.5f}, {"Brain", 2}};
    // The organ's name only has to contain the entry, and the first match wins. With a maxHealth
    // of 100, "Heart" gives 50 and "LeftLung" about 66.7; an organ that matches nothing leaves the
    // full 100.
    for (const auto& easing : kEasings) {
        if (engine::Contains(organ, easing.organ)) return maxHealth / easing.divisor;
    }
    return maxHealth;
}

const std::string& AnimalData::GetDisplayName(int count) const {
    // The lowest tier's name comes first and ignores the count, so it has no plural.
    if (IsLowestTier() && !yName.empty()) return yName;
    // Counts of 0 and 1 take the singular, and so does a larger count when the row has no plural.
    // The result refers into this row and must not outlive it.
    return count >= 2 && !displayNamePlural.empty() ? displayNamePlural : displayName;
}

void BodyData::Describe(Description<BodyData>& type) {
    type.Field("BodyName", &BodyData::BodyName);
    type.Field("KillBounsRating", &BodyData::KillBounsRating);
    type.Field("DamgeMultiple", &BodyData::DamgeMultiple);
    type.Field("isUseInfrared", &BodyData::isUseInfrared);
}

// Several rows may share one RandomAnimName: the data manager groups them by it, and each row adds
// one species to that herd.
void RandomAnimData::Describe(Description<RandomAnimData>& type) {
    type.Field("RandomAnimName", &RandomAnimData::RandomAnimName);
    type.Field("animName", &RandomAnimData::animName);
    type.Field("weight", &RandomAnimData::weight);
}

}  // namespace kestrova
