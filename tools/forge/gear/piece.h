#pragma once

#include <string>

#include "forge/core/image.h"
#include "forge/core/model.h"
#include "forge/gear/assembly.h"

namespace forge::gear {

/// Only the weapon camera draws this layer, and only taps in the store hit it.
inline constexpr int kWeaponLayer = 13;

/// Where the texture of the piece of gear called `name` is kept, and its model.
std::string TexturePath(const std::string& name);
std::string ModelPath(const std::string& name);
/// The file, in YAML, of a firearm's `Piece::measurements`.
std::string MeasurementsPath(const std::string& name);

/// A finished model with its one texture.
struct Piece {
    Model model;
    Image texture;
    Yaml measurements;  ///< Of a firearm: what its row of the gear table has to agree with.
};

/// The material that shows the texture of the piece called `name`.
Material GearMaterial(const std::string& name);

/// Adds a node on `layer` that shows `mesh`, which is in millimetres around the node.
int AddShown(Model& model, const std::string& name, Mesh mesh, int layer, int parent = kNone,
             const Pose& pose = {});

/// A firearm or the axe: its meshes, its anchors, the bones of both arms, and its clips.
Piece BuildHeld(const std::string& name, const DataNode& recipe, const Catalogue& catalogue);

/// The pair of gloved arms, skinned to the bones that everything held carries.
Piece BuildHands(const std::string& name, const DataNode& recipe, const Catalogue& catalogue);

/// Anything without moving parts, as one mesh.
Piece BuildProp(const std::string& name, const DataNode& recipe, const Catalogue& catalogue);

/// A prop as the store shows it: centred, `length` metres long, with a firearm's anchors.
Model StoreModel(Model prop, float length);

/// The template for a model of the store, whose root has a box around it to take taps.
Yaml StoreTemplate(const std::string& name, const Model& model);

}  // namespace forge::gear
