/*
 * Holds named drawings and renders them to images. Most are SVG fragments: a render collects the
 * other drawings they refer to as symbols, wraps everything in one document, replaces the palette
 * names with colours and rasterises it. Height-line tiles are instead computed pixel by pixel from
 * noise. Recipes must be included before a drawing that relies on them is rendered, since
 * references are looked up only then.
 */
#include "forge/sprites/drawing.h"

#include <cctype>

#include <fmt/format.h>

#include "forge/core/noise.h"
#include "forge/core/svg.h"

namespace forge::sprites {
namespace {

/// Icons are drawn on a grid of 24 with a margin of 2, and often shown larger than that.
constexpr float kIconSize = 28;
constexpr float kIconDensity = 4;

/// The name that starts at `text[start]`.
std::string NameAt(const std::string& text, std::size_t start) {
    // Reading at the very end of the string gives a null character, which stops the loop, so no
    // check of the length is needed.
    std::size_t end = start;
    while (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_') ++end;
    return text.substr(start, end - start);
}

std::string ViewBox(const Drawing& drawing) {
    return drawing.view.empty() ? fmt::format("0 0 {} {}", drawing.size.x, drawing.size.y)
                                : drawing.view;
}

Image DrawContours(const Contours& contours, Vec2 units, glm::ivec2 pixels) {
    constexpr int kBoldEvery = 4;
    const auto levelAt = [&](Vec2 uv) {
        const Vec2 point = uv * static_cast<float>(contours.hills);
        return noise::Fractal(point + 0.37f, 2, contours.hills) * contours.levels;
    };
    const Vec2 step = 1.0f / Vec2(pixels);
    const float pixelsPerUnit = static_cast<float>(pixels.x) / units.x;
    return Image(pixels.x, pixels.y).Fill([&](Vec2 uv) {
        // Dividing by the slope keeps a line equally wide on cliffs and plains.
        const float level = levelAt(uv);
        const float slope =
            glm::length(Vec2(levelAt(uv + Vec2(step.x, 0)), levelAt(uv + Vec2(0, step.y))) - level);
        const float distance = std::abs(level - std::round(level)) / (slope + 1e-6f);
        // Every fourth line is bolder. A line width of 1 at 3 pixels per unit gives it a half
        // width of 2.4 pixels: opaque up to 1.9 from its centre and gone at 2.9.
        const float weight = std::lround(level) % kBoldEvery == 0 ? 0.8f : 0.45f;
        return Vec4(1, 1, 1,
                    Clamp01(contours.lineWidth * weight * pixelsPerUnit - distance + 0.5f));
    });
}

}  // namespace

void Contours::Describe(Description<Contours>& type) {
    type.Field("hills", &Contours::hills)
        .Field("levels", &Contours::levels)
        .Field("lineWidth", &Contours::lineWidth);
}

void Drawing::Describe(Description<Drawing>& type) {
    type.Field("size", &Drawing::size)
        .Field("view", &Drawing::view)
        .Field("border", &Drawing::border)
        .Field("density", &Drawing::density)
        .Field("svg", &Drawing::svg)
        .Field("contours", &Drawing::contours)
        .Field("aliases", &Drawing::aliases);
}

// The order matters: icons go in first, so that a kit drawing with an icon's name is refused, and
// aliases come last because they are attached to drawings already stored.
Portfolio::Portfolio(RecipeReader& recipes)
    : palette_(recipes.Recipe("palette.yaml").As<decltype(palette_)>()),
      definitions_(recipes.Bytes("definitions.svg")) {
    for (const std::string& icon : recipes.List("icons", ".svg")) {
        const std::string file = "icons/" + icon + ".svg";
        drawings_["icon_" + icon] = {.size = Vec2(kIconSize),
                                     .density = kIconDensity,
                                     .svg = recipes.Bytes(file),
                                     .source = DataNode("", file, 1)};
    }
    for (const std::string& file : recipes.List("kit")) {
        Include(recipes.Recipe("kit/" + file + ".yaml"));
    }
    const DataNode iconAliases = recipes.Recipe("icons/aliases.yaml");
    for (const auto& [icon, aliases] : iconAliases.Entries()) {
        const auto found = drawings_.find("icon_" + icon);
        if (found == drawings_.end()) aliases.Fail("there is no icon '" + icon + "'");
        found->second.aliases = aliases.As<std::vector<std::string>>();
    }
}

std::vector<std::string> Portfolio::Include(const DataNode& recipe) {
    std::vector<std::string> names;
    for (const auto& [name, node] : recipe.Entries()) {
        auto drawing = node.As<Drawing>();
        // Kept so that errors found while rendering can still point at the recipe entry.
        drawing.source = node;
        // Either side may come to less than one pixel, and the default size of 0 does, so a recipe
        // cannot leave the size out.
        if (glm::any(glm::lessThan(drawing.size * drawing.density, Vec2(1)))) {
            node.Fail("a drawing needs a size");
        }
        if (!drawings_.emplace(name, std::move(drawing)).second) {
            node.Fail("there is already a drawing '" + name + "'");
        }
        names.push_back(name);
    }
    return names;
}

Image Portfolio::Render(const std::string& name) const {
    const Drawing& drawing = drawings_.at(name);
    return Render(name, glm::ivec2(glm::round(drawing.size * drawing.density)));
}

Image Portfolio::Render(const std::string& name, glm::ivec2 pixels) const {
    const Drawing& drawing = drawings_.at(name);
    if (drawing.contours) return DrawContours(*drawing.contours, drawing.size, pixels);

    std::map<std::string, std::string> symbols;
    GatherSymbols(drawing, symbols);
    std::string definitions = definitions_;
    // Symbols join the shared definitions before colours are filled in, so palette names inside
    // them are replaced too.
    for (const auto& [id, symbol] : symbols) definitions += symbol;
    try {
        // Without the aspect ratio setting, a picture stretched to other proportions would be
        // padded instead. The white `color` is what `currentColor` resolves to.
        const std::string document = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none" )"
            R"(color="#fff">{}<defs>{}</defs></svg>)",
            ViewBox(drawing), drawing.svg, definitions);
        return RenderSvg(WithColors(document), pixels.x, pixels.y);
    } catch (const std::runtime_error& error) {
        drawing.source.Fail(error.what());
    }
}

void Portfolio::GatherSymbols(const Drawing& drawing,
                              std::map<std::string, std::string>& symbols) const {
    constexpr std::string_view kLink = "href=\"#";
    const std::string& svg = drawing.svg;
    for (auto at = svg.find(kLink); at != std::string::npos; at = svg.find(kLink, at + 1)) {
        const std::string name = NameAt(svg, at + kLink.size());
        const auto used = drawings_.find(name);
        if (used == drawings_.end()) {
            // SVG would silently draw nothing.
            if (engine::Contains(svg + definitions_, "id=\"" + name + '"')) continue;
            drawing.source.Fail("there is no drawing '" + name + "'");
        }
        const std::string symbol = fmt::format(R"(<symbol id="{}" viewBox="{}">{}</symbol>)", name,
                                               ViewBox(used->second), used->second.svg);
        // Descends only when the name is new. As it is entered before the descent, drawings that
        // refer to each other in a circle still come to an end.
        if (symbols.emplace(name, symbol).second) GatherSymbols(used->second, symbols);
    }
}

std::string Portfolio::WithColors(const std::string& svg) const {
    std::string colored;
    for (std::size_t i = 0; i < svg.size(); ++i) {
        if (svg[i] != '$') {
            colored += svg[i];
            continue;
        }
        const std::string name = NameAt(svg, i + 1);
        const auto color = palette_.find(name);
        if (color == palette_.end()) throw std::runtime_error("the palette has no '" + name + "'");
        colored += '#' + color->second;
        // Skips the name, and the loop's own increment skips the dollar sign. For `$ink"` this
        // resumes at the quotation mark.
        i += name.size();
    }
    return colored;
}

}  // namespace forge::sprites
