#pragma once

#include <map>
#include <optional>
#include <string>

#include "forge/core/job.h"

namespace forge::sprites {

/// Pixels to a unit of the interface: the screen is 480 units high, so this is sharp at 1440.
inline constexpr float kDensity = 3;

/// A tile of height lines, as on a map.
struct Contours {
    static void Describe(Description<Contours>& type);

    int hills = 2;  ///< Along each side.
    float levels = 10;
    float lineWidth = 1;
};

/// One entry of a recipe. Lengths are in units of the interface.
struct Drawing {
    static void Describe(Description<Drawing>& type);

    Vec2 size{0};
    std::string view;  ///< The SVG view box; "0 0 width height" when empty.
    Vec4 border{0};    ///< Left, top, right and bottom of a nine-slice.
    float density = kDensity;
    std::string svg;  ///< May name `$colours` of the palette and `<use>` other drawings.
    std::optional<Contours> contours;
    std::vector<std::string> aliases;

    DataNode source;
};

/// All drawings of the strand, which may use each other by name.
class Portfolio {
public:
    /// Reads the palette, the shared definitions, the icons and the kit.
    explicit Portfolio(RecipeReader& recipes);

    /// Adds the drawings of one file and returns their names.
    std::vector<std::string> Include(const DataNode& recipe);

    const std::map<std::string, Drawing>& Drawings() const { return drawings_; }
    /// At the drawing's own density, or stretched to `pixels`.
    Image Render(const std::string& name) const;
    Image Render(const std::string& name, glm::ivec2 pixels) const;

private:
    /// Adds a symbol for each drawing that `drawing` uses, however indirectly.
    void GatherSymbols(const Drawing& drawing, std::map<std::string, std::string>& symbols) const;
    std::string WithColors(const std::string& svg) const;

    std::map<std::string, std::string> palette_;
    std::string definitions_;
    std::map<std::string, Drawing> drawings_;
};

}  // namespace forge::sprites
