/*
 * Adds the jobs that paint effect textures and photograph effects for contact sheets. The first
 * turns each recipe entry into a picture with its import settings beside it. The second reads
 * named lists of strips and hands each list to `DrawStrips`, which reuses one studio and clears it
 * before every strip.
 */
#include "forge/core/plan.h"

#include <fmt/format.h>

#include "forge/core/sheet.h"
#include "forge/core/studio.h"
#include "forge/effects/patterns.h"

namespace forge::effects {
namespace {

/// One row of a contact sheet: an effect as time passes.
struct Strip {
    static void Describe(Description<Strip>& type) {
        type.Field("effect", &Strip::effect)
            .Field("upright", &Strip::upright)
            .Field("floor", &Strip::floor)
            .Field("eye", &Strip::eye)
            .Field("target", &Strip::target)
            .Field("times", &Strip::times);
    }

    std::string effect;
    bool upright = false;
    Color floor = Color::FromHex(0x5F6A3C);
    Vec3 eye{0};
    Vec3 target{0};
    std::vector<float> times;
};

void PaintTextures(Job& job) {
    const DataNode recipe = job.Recipe("textures.yaml");
    for (const auto& [path, entry] : recipe.Entries()) {
        const auto pattern = entry.As<Pattern>();
        // `Paint` divides by `across` and blends between colours, so this must come first. A size
        // of 4 with 8 across would give cells of 0 pixels.
        if (pattern.colors.empty() || pattern.across < 1 || pattern.size < pattern.across) {
            entry.Fail("a texture needs colours, and a pixel for each variant");
        }
        job.Write(path, Paint(pattern));
        // Clamping keeps a ramp's two ends from blending into each other. Ramps have no mips, as
        // smaller levels would mix neighbouring shades.
        job.Write(path + ".texture",
                  Yaml{{"wrap", "Clamp"}, {"mips", pattern.form != Pattern::Form::Ramp}});
    }
}

Image DrawStrips(Job& job, const std::vector<Strip>& strips) {
    constexpr float kFloorRadius = 60;
    constexpr glm::ivec2 kFrameSize(310, 220);

    Studio studio(job);
    ContactSheet sheet;
    for (const Strip& strip : strips) {
        studio.Clear();

        // What is looked at from above its own height lies on the ground.
        const float drop = strip.target.y > 0 ? 0.05f : 1.5f;
        // The effect stays at the origin and the floor is lowered beneath it.
        studio.AddFloor(kFloorRadius, strip.floor.Rgb()).SetPosition(-kUp * drop);
        SceneObject& effect = studio.Place(strip.effect);
        if (strip.upright) effect.SetRotation(LookRotation(kUp, kForward));

        float now = 0;
        for (const float time : strip.times) {
            // Times count from the start, but `Advance` takes steps: 0.1, 0.4 and 1 become 0.1,
            // 0.3 and 0.6. They must be listed in rising order, or a step turns negative.
            studio.Advance(time - std::exchange(now, time));
            sheet.Add(fmt::format("{} {} s", effect.name, time),
                      studio.Shoot({.eye = strip.eye, .target = strip.target, .size = kFrameSize}));
        }
        sheet.EndRow();
    }
    return sheet.Compose();
}

}  // namespace

void AddJobs(Plan& plan) {
    plan.Add("textures", PaintTextures);
    plan.AddSheet("strips", [](Job& job) {
        const DataNode recipe = job.Recipe("sheets.yaml");
        for (const auto& [name, strips] : recipe.Entries()) {
            job.Write(name, DrawStrips(job, strips.As<std::vector<Strip>>()));
        }
    });
}

}  // namespace forge::effects
