#pragma once

#include <string>

#include "forge/animals/creature.h"

/// A creature in the forms that the game loads.
namespace forge::animals {

/// The resource paths of one species.
struct Paths {
    explicit Paths(const std::string& name)
        : wrapper("Animals/" + name),
          model("Models/Animals/" + name),
          coat("Animals/" + name + "_coat"),
          bossCoat("Animals/" + name + "_boss"),
          mask("Animals/" + name + "_mask"),
          hornPaint("Models/Animals/" + name + "_horn_paint"),
          bossHorns("Animals/" + name + "_boss_horns"),
          bossHornPaint("Models/Animals/" + name + "_boss_horn_paint"),
          measurements("Animals/" + name + ".measurements"),
          attackCamera("NeedRecord/Animal/" + name + "_camera") {}

    static constexpr const char* kOrganMask = "Animals/organ_mask";

    std::string wrapper, model, coat, bossCoat, mask, hornPaint, bossHorns, bossHornPaint,
        measurements, attackCamera;
};

/// The nodes that the game looks for by name.
inline std::string OrganNode(const Species& species) {
    return species.name + "_XNF_XNF";
}
inline std::string HornHolder(const Species& species) {
    return species.name + "_horn";
}

/// Skin, organs, horns, bones and every clip.
Model BuildModel(const Creature& creature);

/// To be put under the horn holder in place of the model's own. The species must have boss horns.
Model BuildBossHorns(const Species& species);

}  // namespace forge::animals
