/*
 * Registers the jobs that generate the scenery and writes what they make. Common textures, each
 * region and each site have a job, and each site also has a sheet. A site's job runs in one
 * direction: the ground is shaped, shadows are cast from it, pictures are painted with them, and
 * meshes, colliders and templates follow. The templates refer to the other output by path alone,
 * so both sides have to build their paths in the same way.
 */
#include "forge/core/plan.h"

#include "forge/landscapes/ground.h"
#include "forge/landscapes/paths.h"
#include "forge/landscapes/scenery.h"
#include "forge/landscapes/sheets.h"
#include "forge/landscapes/skyline.h"
#include "forge/landscapes/templates.h"
#include "forge/landscapes/textures.h"

namespace forge::landscapes {
namespace {

/// A show scene shares the menu's world with the store, so it lies out of sight of the origin.
constexpr Vec3 kShowPosition{0, 0, -2000};

/// For the large pictures, whose grain hides the steps: a third of the shades packs far smaller.
Image WithFewerShades(Image image) {
    // 255 / 85 = 3, so one step spans three levels of an 8-bit channel. Black and full white stay
    // exact, while 0.25 becomes 21 / 85, or about 0.247.
    constexpr float kShades = 85;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            image.At(x, y) = glm::round(image.At(x, y) * kShades) / kShades;
    }
    return image;
}

// The second file holds the import settings of the image and is matched to it by its path, so the
// two have to be written under the same name.
void WriteUnfiltered(Job& job, const std::string& path, const Image& image, const char* wrap) {
    job.Write(path, image);
    job.Write(path + ".texture", Yaml{{"wrap", wrap}, {"mips", false}});
}

void MakeCommonTextures(Job& job) {
    job.Write(TexturePath("common", "sprigs"), PaintSprigs());
    job.Write(TexturePath("common", "tufts"), PaintTufts());
    job.Write(TexturePath("common", "ripples"), PaintRipples());
}

void MakeRegionTextures(Job& job, const Region& region) {
    job.Write(TexturePath(region.name, "cards"), WithFewerShades(Kit(region).PaintCards()));
    job.Write(TexturePath(region.name, "grain"), PaintGroundGrain(region.soil));
    job.Write(TexturePath(region.name, "stone"), PaintStone(region.strata));
    for (const Hour hour : {Hour::Day, Hour::Night}) {
        // The sky repeats sideways, where it closes around the viewer; the site's pictures are
        // clamped instead.
        WriteUnfiltered(job, TexturePath(region.name, "sky_" + HourName(hour)),
                        PaintSky(hour == Hour::Day ? region.day : region.night, hour), "RepeatU");
    }
}

// The parent is taken by value, so the caller's template stays as it was and can be extended in
// several ways.
Yaml WithChild(Yaml parent, const std::string& name, const std::string& source) {
    parent["children"].Add({{"name", name}, {"template", source}});
    return parent;
}

// Swaps the first folder: "Landscapes/scene_x_day" becomes "Scenes/scene_x_day.scene". A path
// without a slash makes substr throw.
std::string ScenePath(const std::string& scenery) {
    return "Scenes" + scenery.substr(scenery.find('/')) + ".scene";
}

/// What the mission scenes share is written by hand. The trees and rocks are kept apart, for the
/// scene adds them only on devices that can bear them.
void WriteMissionScenes(Job& job, const Landscape& landscape) {
    const Site& site = landscape.site;
    const std::string showCase = "Layouts/" + site.name + "_showcase";
    job.Write(showCase, ShowCaseTemplate(landscape));
    // This wraps the dressing alone, which the "_low" scenery used by the mission scenes leaves
    // out.
    job.Write("SceneRes/" + site.name + "_res", Yaml{{"template", ModelPath(site, "dressing")}});

    for (const Hour hour : {Hour::Day, Hour::Night}) {
        const std::string path = SceneryPath(site.name, hour);
        const Yaml scene = {
            {"use", "Scenes/mission"},
            {"style", "mission"},
            {"with", {{"site", site.name}, {"scenery", path + "_low"}, {"showCase", showCase}}}};
        job.Write(ScenePath(path), scene);
        // Only the day has a second scene under the "_low" name. Its content is the same, since
        // both already use the "_low" scenery.
        if (hour == Hour::Day) job.Write(ScenePath(path + "_low"), scene);
    }
}

void WriteTemplates(Job& job, const Landscape& landscape) {
    const Site& site = landscape.site;
    const std::string colliders = "Landscapes/Colliders/" + site.name;
    const std::string showPath = "Layouts/" + site.regionName + "_show";
    job.Write(colliders, CollidersTemplate(landscape));
    job.Write("Layouts/" + site.name, LayoutTemplate(landscape));
    // Show files are named after the region, not the site, so two show sites in one region would
    // write to the same paths.
    if (site.isShow) job.Write(showPath, ShowPathTemplate(landscape));

    for (const Hour hour : {Hour::Day, Hour::Night}) {
        const Yaml plain = PlainTemplate(landscape, hour);
        const Yaml dressed = WithChild(plain, "Dressing", ModelPath(site, "dressing"));
        const std::string path = SceneryPath(site.name, hour);
        // The full scenery has dressing and colliders, the low one only colliders, and the show
        // scenery below only dressing.
        job.Write(path, WithChild(dressed, "Colliders", colliders));
        job.Write(path + "_low", WithChild(plain, "Colliders", colliders));
        if (!site.isShow) continue;

        Yaml show = dressed;
        show["position"] = kShowPosition;
        const std::string showScenery = SceneryPath(site.regionName + "_show", hour);
        job.Write(showScenery, show);
        Yaml scene;
        // The camera's path hangs under the scenery and not beside it, so that it shares the
        // scenery's shifted position.
        scene["children"].Add(WithChild({{"template", showScenery}}, "CameraNode", showPath));
        job.Write(ScenePath(showScenery), scene);
    }
}

void MakeSite(Job& job, const Site& site) {
    const Kit kit(site.region);
    const Landscape landscape(site, kit);
    const Mesh ground = ShapeGround(landscape);
    const Shadows shadows(landscape, ground);
    const Image skyline = PaintSkyline(site, landscape.lighting);
    // Only the written copy loses shades; SkylineWall gets the full picture further down.
    WriteUnfiltered(job, TexturePath(site.name, "skyline"), WithFewerShades(skyline), "Clamp");
    WriteUnfiltered(job, TexturePath(site.name, "ground"),
                    WithFewerShades(PaintGround(landscape, shadows)), "Clamp");

    // The same ground mesh serves the shadows, the scenery and the floor collider, so that what is
    // seen and what is stood on agree.
    const Scenery scenery = BuildScenery(landscape, shadows, ground, SkylineWall(skyline));
    job.Write(ModelPath(site, "land"), scenery.land);
    job.Write(ModelPath(site, "dressing"), scenery.dressing);
    job.Write(UndergrowthPath(site), scenery.undergrowth);
    job.Write(ModelPath(site, "floor"), GroundCollider(ground));
    job.Write(ModelPath(site, "cover"), CoverCollider(landscape));
    WriteTemplates(job, landscape);
    WriteMissionScenes(job, landscape);
}

}  // namespace

void AddJobs(Plan& plan) {
    plan.Add("common", MakeCommonTextures);
    for (const std::string& name : plan.List("regions")) {
        // The name is captured by value, for the job may run after the loop variable is gone. The
        // recipe is read inside the job.
        plan.Add("regions/" + name,
                 [name](Job& job) { MakeRegionTextures(job, ReadRegion(job, name)); });
    }
    for (const std::string& name : plan.List("sites")) {
        // A site's job has the bare name, so a site called "common" would share its name with the
        // first job.
        plan.Add(name, [name](Job& job) { MakeSite(job, ReadSite(job, name)); });
        plan.AddSheet(name + "_sheet", [name](Job& job) { DrawSheets(job, ReadSite(job, name)); });
    }
}

}  // namespace forge::landscapes
