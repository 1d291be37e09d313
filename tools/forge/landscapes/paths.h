#pragma once

#include <string>

#include "forge/landscapes/recipe.h"
#include "forge/landscapes/sky.h"

/// Where the generated scenery goes among the resources.
namespace forge::landscapes {

/// `owner` is a site, a region or "common".
inline std::string TexturePath(const std::string& owner, const std::string& name) {
    return "Textures/Landscapes/" + owner + "/" + name;
}

inline std::string ModelPath(const Site& site, const std::string& name) {
    return "Models/Landscapes/" + site.name + "/" + name;
}

inline std::string HourName(Hour hour) {
    return hour == Hour::Day ? "day" : "night";
}

/// The scenery of a site, or of a region's show scene: "Landscapes/scene_forest_lake_day".
inline std::string SceneryPath(const std::string& place, Hour hour) {
    return "Landscapes/scene_" + place + "_" + HourName(hour);
}

inline std::string UndergrowthPath(const Site& site) {
    return "ScenceLoad/" + site.name + "_undergrowth";
}

}  // namespace forge::landscapes
