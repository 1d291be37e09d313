#pragma once

#include "forge/core/yaml.h"
#include "forge/landscapes/landscape.h"
#include "forge/landscapes/sky.h"

namespace forge::landscapes {

/// The scenery by day or by night with its colliders, sun, sky and air; without dressing.
Yaml PlainTemplate(const Landscape& landscape, Hour hour);
/// The solid part of a landscape, which is the same at every hour.
Yaml CollidersTemplate(const Landscape& landscape);

/// A mission's layout: the camera path, the navigation nodes and a ride's zones.
Yaml LayoutTemplate(const Landscape& landscape);
/// Where the animal of the preview stands: at the nearest place, turned a little from its camera.
Yaml ShowCaseTemplate(const Landscape& landscape);
/// The path that the menu's camera sweeps along.
Yaml ShowPathTemplate(const Landscape& landscape);

}  // namespace forge::landscapes
