/*
 * Builds finished models from recipes and derives what the store shows from them. BuildHands and
 * BuildProp both assemble solids, bake one texture from them and merge them into a mesh, whose
 * material finds that texture by the piece's name. Recipes work in millimetres, and AddShown
 * scales the mesh on its way into the model. StoreModel and StoreTemplate then work on a finished
 * model.
 */
#include "forge/gear/piece.h"

#include "engine/core/description.h"
#include "forge/gear/bake.h"
#include "forge/gear/glove.h"
#include "forge/gear/hand_rig.h"

namespace forge::gear {
namespace {

// Each node's first mesh is brought into the model's space before measuring; nodes without one,
// such as anchors, do not count.
Bounds Measure(const Model& model) {
    Mesh whole;
    for (int node = 0; node < std::ssize(model.nodes); ++node) {
        if (model.nodes[node].mesh == kNone) continue;
        whole.Append(model.meshes[model.nodes[node].mesh].front().mesh, model.ToModel(node));
    }
    return whole.Measure();
}

std::vector<Lamp> ReadLamps(const DataNode& recipe) {
    std::vector<Lamp> lamps;
    for (const DataNode& lamp : recipe.Get("lamps", std::vector<DataNode>())) {
        lamp.AllowOnly({"at", "color", "strength", "reach", "repeat"});
        const Vec3 color = lamp["color"].As<engine::Color>().Rgb();
        // The number of copies, then the step between them: [3, 0, 0, 20] on a lamp at z 5 puts
        // lamps at 5, 25 and 45. Without it there is one copy, at a step of 0.
        const Vec4 repeat = lamp.Get("repeat", Vec4(1));
        for (int copy = 0; copy < static_cast<int>(repeat[0]); ++copy) {
            lamps.push_back({lamp["at"].As<Vec3>() +
                                 Vec3(repeat[1], repeat[2], repeat[3]) * static_cast<float>(copy),
                             color * color * lamp["strength"].As<float>(),
                             lamp["reach"].As<float>()});
        }
    }
    return lamps;
}

}  // namespace

// The jobs write to these paths and the materials and templates refer to them, so both sides have
// to build them here.
std::string TexturePath(const std::string& name) {
    return "Textures/Gear/" + name;
}

std::string ModelPath(const std::string& name) {
    return "Models/Gear/" + name;
}

std::string MeasurementsPath(const std::string& name) {
    return "Weapons/" + name + ".measurements";
}

Material GearMaterial(const std::string& name) {
    return {name, "Gear/Surface", {{"_MainTex", TexturePath(name)}}};
}

// The mesh alone is scaled from millimetres; `pose` is passed on as it is and must already be in
// the model's units.
int AddShown(Model& model, const std::string& name, Mesh mesh, int layer, int parent,
             const Pose& pose) {
    const int node = model.AddPart(
        name, {{std::move(mesh.Transform(Scaling(kMillimetre)).Optimize()), 0}}, parent, pose);
    model.nodes[node].extras["layer"] = layer;
    return node;
}

Piece BuildHands(const std::string& name, const DataNode& recipe, const Catalogue& catalogue) {
    recipe.AllowOnly({"back", "palm", "pads", "thread", "sleeve", "triangles", "texture"});
    Assembly right{BuildGlovedArm(recipe, catalogue), {}};
    Piece piece;
    piece.texture = Bake(right.solids, {recipe["texture"].As<int>(), 18});
    piece.model.AddMaterial(GearMaterial(name));

    // The left arm is the right one mirrored, texture and all.
    const int arms = piece.model.AddNode("arms");
    std::vector<int> bones;
    Mesh both;
    for (const Side side : kSides) {
        const Vec3 wrist = OnSide(side, {150, 0, 0});
        Mesh arm = right.Merged();
        // Each arm counts its bones from 0, but the skin lists both arms' bones in a row. `bones`
        // still holds just the earlier arm's here, so its size is the shift; adding this arm's
        // bones first would spoil it.
        for (Vertex& vertex : arm.vertices) vertex.bones += static_cast<int>(bones.size());
        // The mesh and the bones get the same wrist, which keeps the glove on its skeleton.
        both.Append(std::move(arm), Translation(wrist) * Scaling(OnSide(side, Vec3(1))));
        std::ranges::copy(AddArmBones(piece.model, arms, side, {{wrist}}),
                          std::back_inserter(bones));
    }
    const int gloves = AddShown(piece.model, "gloves", std::move(both), kWeaponLayer);
    piece.model.nodes[gloves].skin = piece.model.AddSkin(std::move(bones));
    return piece;
}

Piece BuildProp(const std::string& name, const DataNode& recipe, const Catalogue& catalogue) {
    // "store" is allowed but not read here, as ForgeProp deals with it.
    recipe.AllowOnly({"shapes", "texture", "shade", "lamps", "layer", "store"});
    Assembly assembly;
    assembly.Add(recipe["shapes"], catalogue);
    BakeSettings settings;
    settings.textureSize = recipe["texture"].As<int>();
    settings.shadeReach = recipe.Get("shade", settings.shadeReach);
    settings.lamps = ReadLamps(recipe);

    Piece piece;
    piece.texture = Bake(assembly.solids, settings);
    piece.model.AddMaterial(GearMaterial(name));
    // The lamps went into the bake, so the texture is shown as it is, without the scene's
    // lighting.
    if (!settings.lamps.empty()) piece.model.materials.front().shader = "Unlit/Texture";
    AddShown(piece.model, "body", assembly.Merged(), recipe.Get("layer", 0));
    return piece;
}

// Expects the visible mesh to be the first one, on the first node, as BuildProp leaves it, and to
// have some extent along z. It is centred before it is scaled, so that it stays centred: a mesh
// 0.5 long shown at 0.25 is halved about its middle.
Model StoreModel(Model prop, float length) {
    Mesh& mesh = prop.meshes.front().front().mesh;
    const Bounds bounds = mesh.Measure();
    mesh.Move(-bounds.Center()).Transform(Scaling(length / bounds.Size().z));
    prop.nodes.front().extras["layer"] = kWeaponLayer;
    for (const char* anchor :
         {"muzzleParent", "sightParent", "magazineParent", "barrelParent", "gunStockParent"}) {
        prop.AddNode(anchor);
    }
    return prop;
}

Yaml StoreTemplate(const std::string& name, const Model& model) {
    const Bounds bounds = Measure(model);
    return {{"name", name},
            {"template", ModelPath(name)},
            {"layer", kWeaponLayer},
            {"BoxCollider", {{"center", bounds.Center()}, {"size", bounds.Size()}}}};
}

}  // namespace forge::gear
