/*
 * Registers the work that turns species into files: one job for each species, one for what they
 * share, and the sheets. A species' job loads its creature once and derives textures, model and
 * wrapper from it, so that they agree.
 */
#include "forge/core/plan.h"

#include "forge/animals/coat.h"
#include "forge/animals/horns.h"
#include "forge/animals/models.h"
#include "forge/animals/organs.h"
#include "forge/animals/sheets.h"
#include "forge/animals/templates.h"

namespace forge::animals {
namespace {

// Optional outputs follow the species: a body without legs gets no mask, and usual and boss horns
// are painted independently, each with its own colours.
void WriteTextures(Job& job, const Creature& creature) {
    const Species& species = creature.species;
    const Paths paths(species.name);
    const Coats coats = PaintCoats(creature.anatomy, creature.pieces, creature.textureSize);
    job.Write(paths.coat, coats.usual);
    if (coats.boss) job.Write(paths.bossCoat, *coats.boss);
    if (species.legs) job.Write(paths.mask, coats.mask);
    if (species.horns) job.Write(paths.hornPaint, PaintHorns(*species.horns, species.colors));
    if (species.bossHorns)
        job.Write(paths.bossHornPaint, PaintHorns(*species.bossHorns, species.bossColors));
}

void MakeSpecies(Job& job, const std::string& name) {
    const Creature creature(LoadSpecies(job, name));
    const Paths paths(name);
    WriteTextures(job, creature);
    job.Write(paths.model, BuildModel(creature));
    job.Write(paths.wrapper, Wrapper(creature));
    if (!creature.species.wings) job.Write(paths.measurements, Measurements(creature));
    if (creature.species.bossHorns) job.Write(paths.bossHorns, BuildBossHorns(creature.species));
    if (creature.species.charges) job.Write(paths.attackCamera, AttackCamera(creature));
}

}  // namespace

void AddJobs(Plan& plan) {
    const std::vector<std::string> names = plan.List("species");
    // The name is captured by value, so a job does not depend on the loop's variable.
    for (const std::string& name : names)
        plan.Add(name, [name](Job& job) { MakeSpecies(job, name); });
    plan.Add("shared", [](Job& job) {
        job.Write(Paths::kOrganMask, OrganMask());
        job.Write("Shader/Thermal_Animal", HeatRamp());
        // Clamping keeps a lookup at either end of the ramp from blending hot into cold.
        job.Write("Shader/Thermal_Animal.texture", Yaml{{"wrap", "Clamp"}, {"mips", false}});
    });
    AddSheets(plan, names);
}

}  // namespace forge::animals
