/*
 * Turns a landscape into the Yaml templates that the game loads: its light and land, its
 * colliders, and the layout of camera stops, animal nodes and trigger zones. Each template is
 * built afresh from the landscape, which stays unchanged, so they can be made in any order. Parts
 * refer to one another by name and models by path, so a name written in one place must match its
 * use in another.
 */
#include "forge/landscapes/templates.h"

#include <fmt/format.h>

#include "forge/core/color.h"
#include "forge/landscapes/paths.h"
#include "forge/landscapes/scenery.h"

namespace forge::landscapes {
namespace {

/// Only the hunter's own collider, which is on this layer, sets off a ride's zones.
constexpr int kWeaponLayer = 13;
constexpr float kObstacleReach = 12;
// Used by Graded and also handed to the shaders, so that objects and scenery lose the same amount
// of colour at night.
constexpr float kNightSaturation = 0.32f;

/// What the scenery's shaders make of a colour at this hour.
Vec3 Graded(const Daylight& light, Hour hour, Vec3 color) {
    return hour == Hour::Day ? color
                             : WithSaturation(color, kNightSaturation) * light.moonlight.Rgb();
}

/// Lights the animals and the gear as the scenery is lit.
Yaml Sun(const Landscape& landscape, Hour hour) {
    // By night they get a little more, to stay fair targets. The steeper angle keeps their
    // projected shadows short enough to lie on sloping ground.
    const Daylight& light = landscape.site.region.light;
    const Vec3 toSun = landscape.lighting.ToSun() + Vec3(0, 0.22f, -0.2f);
    // Dividing by the red moves the sun's strength into the intensity. A sun of (2, 1.6, 1) gives
    // the colour (1, 0.89, 0.71) and an intensity of 1.6 by day.
    return {{"name", "Sun"},
            {"rotation", engine::ToEuler(LookRotation(-toSun))},
            {"Light",
             {{"color", Graded(light, hour, glm::sqrt(light.sun / light.sun.r))},
              {"intensity", light.sun.r * (hour == Hour::Day ? 0.8f : 1.8f)}}}};
}

Yaml Environment(const Site& site, Hour hour) {
    const Daylight& light = site.region.light;
    // The sky is painted with its light on the left, so a site with the sun on the right asks the
    // shader for the other side.
    const Yaml sky = {{"_MainTex", TexturePath(site.regionName, "sky_" + HourName(hour))},
                      {"_Side", site.sunOnRight ? -1 : 1}};
    const float lift = hour == Hour::Day ? 0.95f : 1.3f;
    // The groundTint is a ratio of two lights, so it takes neither the hour's grading nor the
    // lift.
    return {{"ambient", Graded(light, hour, glm::sqrt(light.sky)) * lift},
            {"groundTint", glm::sqrt(light.bounce / light.sky)},
            {"fog", true},
            {"fogDensity", 0.6f / light.hazeDistance},
            {"fogColor", Graded(light, hour, light.haze.Rgb())},
            {"fogSunColor", Vec4(Graded(light, hour, light.sunwardHaze.Rgb()), 1)},
            {"sky", {{"shader", "Scenery/Sky"}, {"properties", sky}}}};
}

// Unlike those in Environment, these colours are those of the day at either hour. The night flag,
// the moonlight and the saturation go along, so that the shaders can do the grading themselves.
Yaml ShaderValues(const Landscape& landscape, Hour hour) {
    const Daylight& light = landscape.site.region.light;
    const bool isNight = hour == Hour::Night;
    return {{"_ToSun", landscape.lighting.ToSun()},
            {"_Haze", Vec4(light.haze.Rgb(), 1 / light.hazeDistance)},
            {"_SunwardHaze", light.sunwardHaze.Rgb()},
            {"_Night", isNight ? 1 : 0},
            {"_Moonlight", Vec4(light.moonlight.Rgb(), kNightSaturation)}};
}

// A lane is the straight line between two connected nodes, seen on the map. A prop with a
// footprint of 1.5 counts if that line passes within 13.5 of it.
bool IsNearLane(const Landscape& landscape, const Instance& instance) {
    return std::ranges::any_of(landscape.nodes, [&](const NavigationNode& node) {
        return std::ranges::any_of(node.connections, [&](std::size_t next) {
            return instance.DistanceTo(OnMap(node.position),
                                       OnMap(landscape.nodes[next].position)) <
                   instance.Footprint() + kObstacleReach;
        });
    });
}

Yaml Obstacles(const Landscape& landscape) {
    // The list is created here so that it exists even if no prop qualifies.
    Yaml obstacles = {{"name", "Obstacles"}, {"layer", kObstacleLayer}, {"children", Yaml::List()}};
    for (const Instance& instance : landscape.props) {
        // Low props and those without a footprint get no box. These cheap tests come first, as the
        // last one searches every connection.
        if (instance.Footprint() == 0 || instance.Height() < 0.5f ||
            !IsNearLane(landscape, instance))
            continue;

        // The box's corners lie on the footprint, so that it keeps out of the lanes as that does.
        const float side = instance.Footprint() * std::numbers::sqrt2_v<float>;
        obstacles["children"].Add({{"name", instance.prop->name},
                                   {"position", instance.position},
                                   {"BoxCollider", {{"size", Vec3(side, 6, side)}}}});
    }
    return obstacles;
}

// Writes one stop for each viewpoint, numbered from Look1 in the order of the ride. The path lists
// the stops by name, so the list and the children must stay in step. One pitch serves all stops,
// and the site's look limits go with each.
Yaml CameraPath(const Landscape& landscape, const std::string& name, float pitch) {
    const Vec4 look = landscape.site.look;
    Yaml path = {{"name", name}, {"CameraPath", {}}};
    int number = 0;
    for (const Viewpoint& view : landscape.terrain.Viewpoints()) {
        const std::string node = fmt::format("Look{}", ++number);
        path["CameraPath"]["mNodes"].Add(node);
        path["children"].Add({{"name", node},
                              {"position", view.eye},
                              {"rotation", Vec3(pitch, view.bearing, 0)},
                              {"LookNode",
                               {{"LeftAngle", look.x},
                                {"RightAngle", look.y},
                                {"UpAngle", look.z},
                                {"DownAngle", look.w}}}});
    }
    return path;
}

// Connections are held as indices into the same list but written as names, so the names must be
// unique and the list must be passed whole.
Yaml Nodes(const std::vector<NavigationNode>& nodes) {
    Yaml group = {{"name", "Nodes"}};
    for (const NavigationNode& node : nodes) {
        // The band is written by its enumerator's name, so renaming one changes the data that the
        // game reads.
        Yaml component = {{"RegionIndex", node.leg},
                          {"mRadius", node.radius},
                          {"TheLevelState", engine::EnumName(node.band)}};
        if (node.isAtCamera) component["isNearPlayerCameraNode"] = true;
        for (const std::size_t next : node.connections)
            component["mConnections"].Add(nodes[next].name);
        group["children"].Add({{"name", node.name},
                               {"position", node.position},
                               {"rotation", Vec3(0, node.bearing, 0)},
                               {"Node", component}});
    }
    return group;
}

/// A wall across the ride, `share` of the way along.
Yaml Zone(const Terrain& terrain, const std::string& name, float share) {
    // The zones stand on a curve through the same eyes that CameraPath writes as stops.
    std::vector<Vec3> eyes;
    for (const Viewpoint& view : terrain.Viewpoints()) eyes.push_back(view.eye);
    return {{"name", name},
            {"position", Spline(eyes, share)},
            {"BoxCollider",
             {{"size", Vec3(8, 8, 1)},
              {"isTrigger", true},
              {"noticedLayers", std::vector{kWeaponLayer}}}},
            {"TrigerTips", {}}};
}

/// A leg's animals are startled one group after another from its middle on, which leaves them time
/// to get away before the next leg fills.
Yaml Zones(const Landscape& landscape) {
    Yaml zones = {{"name", "Zones"}};
    for (int leg = 0; leg < std::ssize(landscape.site.legs); ++leg) {
        const float start = LegStart(landscape.site, leg);
        const float length = LegStart(landscape.site, leg + 1) - start;
        // The ride begins in the first leg, so only the later ones need a zone to announce them.
        // The tag goes on the zone just added.
        if (leg > 0)
            zones["children"].Add(
                Zone(landscape.terrain, fmt::format("Region{}", leg), start))["tag"] = "TrigerNew";
        float share = 0.42f;
        for (const NavigationNode& node : landscape.nodes) {
            if (node.leg != leg || node.band != Band::InState) continue;
            // In a leg from 0.25 to 0.5 the first of these stands at 0.25 + 0.25 * 0.42 = 0.355
            // and the next at 0.375. Eight fit; a ninth, at a share of 1.06, would stand in the
            // next leg.
            zones["children"].Add(
                Zone(landscape.terrain, node.name + "Tip", start + length * share));
            share += 0.08f;
        }
    }
    return zones;
}

}  // namespace

// Both hours refer to the same land model. Only the environment, the shader values and the sun
// differ, so the hour never needs a second mesh.
Yaml PlainTemplate(const Landscape& landscape, Hour hour) {
    const Site& site = landscape.site;
    Yaml scenery = {{"Environment", Environment(site, hour)},
                    {"ShaderGlobals", {{"values", ShaderValues(landscape, hour)}}}};
    scenery["children"].Add(Sun(landscape, hour));
    scenery["children"].Add({{"name", "Land"}, {"template", ModelPath(site, "land")}});
    return scenery;
}

Yaml CollidersTemplate(const Landscape& landscape) {
    const Site& site = landscape.site;
    Yaml colliders;
    Yaml& children = colliders["children"];
    children.Add({{"name", "Ground"},
                  {"layer", kGroundLayer},
                  {"MeshCollider", {{"mesh", ModelPath(site, "floor")}}}});
    children.Add({{"name", "Cover"},
                  {"layer", kCoverLayer},
                  {"MeshCollider", {{"mesh", ModelPath(site, "cover")}}}});
    children.Add(Obstacles(landscape));
    if (!site.waters.empty()) {
        // The centre lies half the height down, so the box's upper face is at height 0. One box
        // spans the whole land, however many waters there are.
        const Vec3 size(2 * kLandRadius, 1, 2 * kLandRadius);
        children.Add({{"name", "Water"},
                      {"layer", kWaterLayer},
                      {"tag", "Water"},
                      {"BoxCollider", {{"center", Vec3(0, -size.y / 2, 0)}, {"size", size}}}});
    }
    return colliders;
}

Yaml LayoutTemplate(const Landscape& landscape) {
    Yaml layout;
    Yaml& children = layout["children"];
    children.Add(CameraPath(landscape, "CameraPath", landscape.site.pitch));
    children.Add(Nodes(landscape.nodes));
    // On foot there is no ride to set off the zones, so none are written.
    if (landscape.site.travel != Travel::Foot) children.Add(Zones(landscape));
    return layout;
}

// Marks the first near node as the spot to show an animal. The marker is turned 50 degrees away
// from facing the hunter and the camera point is turned back by as much, so the camera stands 5
// away on the hunter's side. If the sight line bears 10, the marker faces 240 and the camera lies
// at 190.
Yaml ShowCaseTemplate(const Landscape& landscape) {
    const auto& nodes = landscape.nodes;
    const Vec3 place = std::ranges::find(nodes, Band::NearState, &NavigationNode::band)->position;
    const float away = BearingOf(landscape.terrain.SeenAlong(OnMap(place)));
    constexpr float kTurn = 50;
    Yaml marker = {{"name", "ShowCase"},
                   {"position", place},
                   {"rotation", Vec3(0, away + 180 + kTurn, 0)},
                   {"ShowCase", {}}};
    marker["children"].Add(
        {{"name", "CameraPoint"}, {"position", AtHeight(Heading(-kTurn) * 5.0f, 0)}});
    return marker;
}

// The same stops as in the layout, under another name and with a nearly level pitch in place of
// the site's.
Yaml ShowPathTemplate(const Landscape& landscape) {
    return CameraPath(landscape, "CameraNode", 0.5f);
}

}  // namespace forge::landscapes
