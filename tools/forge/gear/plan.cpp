/*
 * Registers a job for each prop, firearm and upgrade, and for the axe and the hands, before
 * AddSheets adds its own. A job reads its recipe when it runs and passes it with a builder to
 * Forge, which writes the texture and the model. The jobs for firearms, store items and upgrades
 * then write a template that points to the model by its path.
 */
#include "forge/core/plan.h"

#include <fmt/format.h>

#include "forge/gear/piece.h"
#include "forge/gear/sheets.h"

namespace forge::gear {
namespace {

using Builder = Piece (*)(const std::string&, const DataNode&, const Catalogue&);

// Returns the piece so that callers can derive templates from the very model that was written.
Piece Forge(Job& job, const std::string& name, const DataNode& recipe, Builder build) {
    Piece piece = build(name, recipe, Catalogue::Read(job));
    job.Write(TexturePath(name), piece.texture);
    job.Write(ModelPath(name), piece.model);
    return piece;
}

void ForgeFirearm(Job& job, const std::string& name) {
    const Piece piece = Forge(job, name, job.Recipe("firearms/" + name + ".yaml"), BuildHeld);
    job.Write("Weapons/" + name, StoreTemplate(name, piece.model));
    job.WriteBytes(MeasurementsPath(name), piece.measurements.Text());
}

void ForgeProp(Job& job, const std::string& name) {
    const DataNode recipe = job.Recipe("props/" + name + ".yaml");
    const Piece piece = Forge(job, name, recipe, BuildProp);
    if (const DataNode* store = recipe.Find("store")) {
        store->AllowOnly({"name", "length"});
        const std::string& item = (*store)["name"].Text();
        // The store's copy is written under a name of its own, but its material still points to
        // the prop's texture, so no second one is written. The recipe gives the length in
        // millimetres: 300 becomes 0.3 metres.
        const Model shown = StoreModel(piece.model, (*store)["length"].As<float>() * kMillimetre);
        job.Write(ModelPath(item), shown);
        job.Write("Weapons/" + item, StoreTemplate(item, shown));
    }
}

/// The game measures a fitted part by the mesh on its root, so the template has no children.
void ForgeUpgrade(Job& job, const std::string& name) {
    // Doubled braces are fmt's way of writing single ones, so a part called "scope" gives
    // {texture: 384, shapes: [{use: scope}]}.
    const std::string recipe = fmt::format("{{texture: 384, shapes: [{{use: {}}}]}}", name);
    // Copied, not referenced, because the piece it comes from is gone after this statement.
    const Material material =
        Forge(job, name, DataNode::Parse(recipe, name), BuildProp).model.materials.front();
    Yaml renderer = {{"mesh", ModelPath(name)}};
    renderer["materials"].Add({{"shader", material.shader}, {"properties", material.properties}});
    job.Write("WeaponUpdate/" + name,
              Yaml{{"name", name}, {"layer", kWeaponLayer}, {"MeshRenderer", renderer}});
}

}  // namespace

void AddJobs(Plan& plan) {
    const auto add = [&](const std::string& name, void (*forge)(Job&, const std::string&)) {
        // The name is captured by value, as the job may run after the list it came from is gone.
        plan.Add(name, [=](Job& job) { forge(job, name); });
    };
    for (const std::string& name : plan.List("props")) add(name, ForgeProp);
    for (const std::string& name : plan.List("firearms")) add(name, ForgeFirearm);
    // Read while planning, unlike the other recipes, because its keys decide which jobs there are.
    const DataNode upgrades = plan.Recipe("catalogue/upgrades.yaml");
    for (const auto& entry : upgrades["parts"].Entries()) add(entry.key, ForgeUpgrade);
    plan.Add("axe", [](Job& job) { Forge(job, "axe", job.Recipe("axe.yaml"), BuildHeld); });
    plan.Add("hands", [](Job& job) { Forge(job, "hands", job.Recipe("hands.yaml"), BuildHands); });
    AddSheets(plan);
}

}  // namespace forge::gear
