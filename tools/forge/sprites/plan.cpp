/*
 * Registers the jobs that produce the interface's images and fonts, and the sheets for looking
 * them over. Each drawing job loads its own portfolio, adds the recipes it needs, renders and
 * writes the results. Pictures are added on top of the kit, so they can use its drawings without
 * being packed into its atlas.
 */
#include "forge/core/plan.h"

#include <filesystem>

#include <fmt/format.h>

#include "forge/core/sheet.h"
#include "forge/core/thread_pool.h"
#include "forge/sprites/atlas.h"
#include "forge/sprites/drawing.h"

namespace forge::sprites {
namespace {

constexpr int kAtlasWidth = 2048;
constexpr const char* kAtlas = "Atlases/Kit";

void WriteTexture(Job& job, const std::string& resource, const Image& image) {
    job.Write(resource, image);
    job.Write(resource + ".texture", Yaml{{"wrap", "Clamp"}});
}

void MakeKit(Job& job) {
    const Portfolio portfolio(job);
    std::vector<std::string> names;
    // Names, images and the atlas's rectangles share one index from here on.
    for (const auto& [name, drawing] : portfolio.Drawings()) names.push_back(name);
    std::vector<Image> images(names.size());
    // Rendering does not alter the portfolio, and each task writes only its own element, which is
    // why the vector is sized beforehand.
    ParallelFor(names.size(), [&](std::size_t i) { images[i] = portfolio.Render(names[i]); });
    const Atlas atlas = Pack(images, kAtlasWidth);

    Yaml index = {{"texture", kAtlas}, {"size", atlas.picture.Size()}, {"density", kDensity}};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Drawing& drawing = portfolio.Drawings().at(names[i]);
        Yaml sprite = {{"rect", atlas.rects[i]}};
        // Borders are stored in pixels, like the rectangle: 4 units at a density of 3 become 12.
        if (drawing.border != Vec4(0))
            sprite["border"] = glm::round(drawing.border * drawing.density);
        // Left out when it equals the density given for the whole atlas.
        if (drawing.density != kDensity) sprite["density"] = drawing.density;

        std::vector<std::string> allNames = drawing.aliases;
        allNames.push_back(names[i]);
        // An alias repeats the full entry of its drawing. Aliases and names share one set of keys,
        // so a clash between any two of them fails the job.
        for (const std::string& name : allNames) {
            Yaml& entry = index["sprites"][name];
            if (!entry.IsEmpty()) drawing.source.Fail("there is already a sprite '" + name + "'");
            entry = sprite;
        }
    }
    WriteTexture(job, kAtlas, atlas.picture);
    job.Write(std::string(kAtlas) + ".atlas", index);
}

/// Drawings too large for the atlas become textures of their own.
void MakePictures(Job& job, const std::string& file) {
    Portfolio portfolio(job);
    // Only the names just included are rendered, not the kit and icons loaded with them.
    const std::vector<std::string> names =
        portfolio.Include(job.Recipe("pictures/" + file + ".yaml"));
    ParallelFor(names.size(), [&](std::size_t i) {
        WriteTexture(job, "Pictures/" + names[i], portfolio.Render(names[i]).Bleed());
    });
}

/// The desktop's icon, at the sizes that icon themes look for. It is installed apart from the
/// content.
void MakeDesktopIcons(Job& job) {
    Portfolio portfolio(job);
    portfolio.Include(job.Recipe("pictures/pictures.yaml"));
    // Each size is rendered afresh from the drawing rather than scaled from a larger image, so its
    // edges are drawn for that size.
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256, 512}) {
        job.Write(fmt::format("Icons/hicolor/{0}x{0}/apps/kestrova", pixels),
                  portfolio.Render("app_icon", {pixels, pixels}));
    }
}

void CopyFonts(Job& job) {
    for (const std::string& file : job.Recipe("fonts.yaml").As<std::vector<std::string>>()) {
        // Only the file name is kept; the folder it is read from does not appear in the output.
        job.WriteBytes("Fonts" / std::filesystem::path(file).filename(), job.Bytes(file));
    }
}

/// Shows the drawings as large as a screen 720 pixels high does.
Image DrawSheet(const Portfolio& portfolio, const std::vector<std::string>& names) {
    // A screen of 720 pixels over 480 units gives 1.5, so an icon of 28 units is shown at 42
    // pixels.
    constexpr float kPixelsPerUnit = 1.5f;
    ContactSheet sheet;
    for (const std::string& name : names) {
        const glm::ivec2 size(portfolio.Drawings().at(name).size * kPixelsPerUnit);
        sheet.Add(name, portfolio.Render(name).Resized(size.x, size.y));
    }
    return sheet.Compose();
}

void DrawSheets(Job& job) {
    Portfolio portfolio(job);
    std::vector<std::string> names;
    for (const auto& [name, drawing] : portfolio.Drawings()) names.push_back(name);
    // Sorting by height puts similar sizes together; equal heights stay in order of name.
    std::ranges::stable_sort(
        names, {}, [&](const std::string& name) { return portfolio.Drawings().at(name).size.y; });
    job.Write("kit", DrawSheet(portfolio, names));

    names.clear();
    // All picture files go into one portfolio here, so a name used in two of them fails this job,
    // though each file's own job would accept it.
    for (const std::string& file : job.List("pictures")) {
        for (const std::string& name :
             portfolio.Include(job.Recipe("pictures/" + file + ".yaml"))) {
            names.push_back(name);
        }
    }
    job.Write("pictures", DrawSheet(portfolio, names));
}

}  // namespace

void AddJobs(Plan& plan) {
    plan.Add("kit", MakeKit);
    plan.Add("fonts", CopyFonts);
    plan.Add("desktop_icons", MakeDesktopIcons);
    for (const std::string& file : plan.List("pictures")) {
        // The file name is captured by value, because the loop's variable is gone by the time a
        // stored job runs.
        plan.Add(file, [file](Job& job) { MakePictures(job, file); });
    }
    plan.AddSheet("sheets", DrawSheets);
}

}  // namespace forge::sprites
