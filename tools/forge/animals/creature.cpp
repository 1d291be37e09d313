/*
 * Builds a whole creature from a species recipe: the anatomy is cut into unwrapped pieces, joined
 * into a skin, measured, rigged and given its clips. Later steps read members that earlier ones
 * have filled, so the order in which the header declares them is the order of the work. Whether
 * the species has legs or wings decides texture size, ground height and clips.
 */
#include "forge/animals/creature.h"

#include <algorithm>
#include <stdexcept>

#include "forge/animals/horns.h"
#include "forge/animals/pieces.h"

namespace forge::animals {
namespace {

std::vector<Piece> Unwrapped(std::vector<Piece> pieces, int size) {
    Unwrap(pieces, size);
    return pieces;
}

/// Of the hide, which leaves out tail, ears and wings.
Bounds BoundsOf(const std::vector<Piece>& pieces) {
    // The hide must come first in the list, and the list must not be empty.
    return pieces.front().mesh.Measure();
}

/// The game lays a shot bird's origin this far above the ground.
float GroundUnder(const Species& species, float halfHeight) {
    return species.legs ? 0 : -halfHeight / 2;
}

/// What a fallen body rests on. Tusks dig in, where horns prop the head up.
Mesh ShapeOf(const Creature& creature) {
    const bool hasTusks = creature.species.horns && creature.species.horns->tusks;
    // The copy lets the horns be appended while the finished skin stays as it is. This runs during
    // construction, so it may read only members declared before the rig.
    return hasTusks ? creature.skin : Mesh(creature.skin).Append(creature.horns);
}

std::vector<Act> ActsOf(const Rig& rig) {
    std::vector<Act> acts;
    if (rig.species.wings) {
        AddBirdActs(acts, rig.species);
        return acts;
    }
    AddLivingActs(acts, rig.species);
    AddDeaths(acts, rig.species);
    if (rig.species.charges) AddChargerActs(acts, rig);
    return acts;
}

}  // namespace

Species LoadSpecies(RecipeReader& recipes, const std::string& name) {
    const DataNode recipe = recipes.Recipe("species/" + name + ".yaml");
    const DataNode& family = recipe["family"];
    // The name is checked against the list before it becomes part of a path, so an unknown family
    // fails on the recipe's own node.
    if (std::ranges::count(recipes.List("families"), family.Text()) == 0) {
        family.Fail("no such family: " + family.Text());
    }
    return ReadSpecies(name, recipe, recipes.Recipe("families/" + family.Text() + ".yaml"));
}

Creature::Creature(Species source)
    : species(std::move(source)),
      textureSize(species.legs ? kBeastTextureSize : kBirdTextureSize),
      anatomy(species),
      pieces(Unwrapped(BuildPieces(anatomy), textureSize)),
      skin(Assemble(pieces)),
      horns(species.horns ? BuildHorns(*species.horns, species.head) : Mesh()),
      radius(std::max(BoundsOf(pieces).max.z, BoundsOf(pieces).Extents().z)),
      halfHeight(species.legs ? BoundsOf(pieces).Extents().y : BoundsOf(pieces).Size().y),
      halfWidth(BoundsOf(pieces).max.x),
      rig(species, ShapeOf(*this), GroundUnder(species, halfHeight)),
      acts(ActsOf(rig)) {}

const Act& Creature::Find(std::string_view name) const {
    const auto found = std::ranges::find(acts, name, &Act::name);
    if (found == acts.end())
        throw std::out_of_range(species.name + " has no clip " + std::string(name));
    // The reference points into `acts`, so it lasts as long as the creature does.
    return *found;
}

}  // namespace forge::animals
