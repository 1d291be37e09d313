#pragma once

#include <string>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// One species, or one boss of it.
struct AnimalData {
    /// `Deer` stands for every ground animal.
    enum class AnimalType { Bird, Deer };

    static void Describe(Description<AnimalData>& type);

    /// The lowest tier has no organ goals, and makes up for the lost bonus damage with less health.
    float GetAnimalHealth(std::string_view organ) const;
    const std::string& GetDisplayName(int count) const;

    std::string AnimalName = "Deer";
    std::string resName = "Deer";
    std::string displayName = "Deer";
    std::string displayNamePlural;

    /// Its name on the lowest tier.
    std::string yName;

    /// Assets that replace the model's own. A `hornType` that contains "null" removes the horns.
    std::string hornType;
    std::string texture;
    float maxHealth = 100;
    AnimalType animalType = AnimalType::Deer;
    float scale = 1;
    float KillValue = 500;

    /// Below 0 it never charges.
    int attackChance = -1;
    int alertTimeIndex = -1;
    int waitTimeIndex = -1;
    float attackDistanceFromCamera = 3.5f;

    /// The strike's place in the attack clip.
    float attackStartTime = 0.41f;
    float attackEndTime = 0.5f;

    /// Turn rates are in degrees per second.
    float minSpeedRun = 1;
    float maxSpeedRun = 4;
    float accSpeedRun = 10;
    float deccSpeedRun = 10;
    float turnAccRun = 100;
    float minSpeedWalk = 0;
    float maxSpeedWalk = 0.5f;
    float accSpeedWalk = 0.2f;
    float deccSpeedWalk = 0.4f;
    float turnAccWalk = 50;

    /// Decides which species may share a scene.
    int dangerLevel = 0;
    float attackHeight = 1.2f;
    std::string AnimalAudioName;
};

/// One region of an animal's body, or one organ.
struct BodyData {
    static void Describe(Description<BodyData>& type);

    std::string BodyName;
    float KillBounsRating = 0;
    float DamgeMultiple = 1;

    /// With 1 it counts as itself only in thermal view.
    int isUseInfrared = 0;
};

/// One species of a mixed herd, with its relative chance.
struct RandomAnimData {
    static void Describe(Description<RandomAnimData>& type);

    std::string RandomAnimName;
    std::string animName;
    int weight = 0;
};

}  // namespace kestrova
