/*
 * Renders a finished site through one shared studio and writes two pictures: a large opening view
 * and a sheet of small labelled ones. The navigation nodes are derived again from the site, and
 * serve both to stand animals on the land and to aim some of the shots. Each change of scenery
 * empties the studio first, so the order of the calls decides what a picture contains.
 */
#include "forge/landscapes/sheets.h"

#include <set>

#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/resources/resources.h"
#include "engine/scene/template.h"
#include "forge/core/sheet.h"
#include "forge/core/studio.h"
#include "forge/landscapes/paths.h"
#include "forge/landscapes/placement.h"

namespace forge::landscapes {
namespace {

constexpr float kFieldOfView = 50;
// Divides the field of view, so the sight takes in 50 / 10 = 5 degrees.
constexpr float kSightPower = 10;
constexpr glm::ivec2 kFullSize{1280, 720};
constexpr glm::ivec2 kSmallSize{636, 358};

/// Without oversampling, as a player with no GPU sees it.
Shot Looking(Vec3 eye, Vec3 target, float power = 1) {
    return {.eye = eye,
            .target = target,
            .size = kSmallSize,
            .fieldOfView = kFieldOfView / power,
            .oversampling = 1,
            .nearPlane = 0.3f,
            .farPlane = 1000};
}

// The turn is added to the view's bearing, positive to the right, while the pitch replaces the
// view's own and is positive downwards.
Shot Turned(const Viewpoint& view, float turn, float pitch, float power = 1) {
    return Looking(view.eye, view.eye + FromEuler({pitch, view.bearing + turn, 0}) * kForward,
                   power);
}

/// One animal in each band of each leg, if the animals have been forged.
void PlaceHerd(Studio& studio, const std::string& animal,
               const std::vector<NavigationNode>& nodes) {
    if (!engine::Resources::Get().Has<engine::Template>(animal)) return;
    Generator random;
    std::set<std::pair<int, Band>> filled;
    for (const NavigationNode& node : nodes) {
        // The emplace also records the pair, so the first place of a leg and band gets the animal.
        // Testing IsPlace first keeps other nodes from using up a pair.
        if (!node.IsPlace() || !filled.emplace(node.leg, node.band).second) continue;
        // The set already counts this node, so the first animal gets a negative yaw, the second a
        // positive one, and so on by turns.
        const float yaw = random.Range(50.0f, 130.0f) * (filled.size() % 2 ? -1.0f : 1.0f);
        Studio::Pose(studio.Place(animal, node.position, yaw), "Idle1", random.Value());
    }
}

}  // namespace

void DrawSheets(Job& job, const Site& site) {
    const Kit kit(site.region);
    const Terrain terrain(site);
    const auto nodes = DeriveNodes(site, terrain, PlaceByHand(site, terrain, kit));
    const auto placeIn = [&](Band band) {
        return std::ranges::find(nodes, band, &NavigationNode::band)->position + kUp;
    };
    const Viewpoint& start = terrain.ViewpointAt(0);
    const Viewpoint& middle = terrain.ViewpointAt(0.5f);
    const Viewpoint& end = terrain.ViewpointAt(1);

    Studio studio(job);
    ContactSheet sheet;
    const auto show = [&](const std::string& scenery) {
        studio.Clear();
        // The scenery brings its own sun, as PlainTemplate shows, so the studio's must not light
        // it too.
        studio.Sun()->SetEnabled(false);
        studio.Place(scenery);
        PlaceHerd(studio, site.region.quarry, nodes);
    };
    const auto add = [&](std::string_view label, const Shot& shot) {
        Image picture = studio.Shoot(shot);
        // Read straight after the shot, so that the numbers belong to this picture and not to the
        // next.
        const engine::DrawCounts counts = engine::Graphics::Get().Counts();
        sheet.Add(fmt::format("{} ({} triangles, {} draws)", label, counts.triangles, counts.draws),
                  std::move(picture));
    };

    show(SceneryPath(site.name, Hour::Day));
    // Only this first scenery gets the undergrowth: show clears the studio, so the night and low
    // views go without it.
    studio.Place(UndergrowthPath(site));
    Shot opening = Turned(middle, 0, site.pitch);
    opening.size = kFullSize;
    job.Write(site.name, studio.Shoot(opening));

    add("start", Turned(start, 0, site.pitch));
    add("middle", Turned(middle, 0, site.pitch));
    add("end", Turned(end, 0, site.pitch));
    add("start, left limit", Turned(start, -site.look.x, site.pitch));
    add("lower limit", Turned(terrain.ViewpointAt(0.25f), 0, site.pitch + site.look.w));
    add("end, right limit", Turned(end, site.look.y, site.pitch));
    add("10x, near", Looking(start.eye, placeIn(Band::NearState), kSightPower));
    add("10x, far", Looking(start.eye, placeIn(Band::FarthestState), kSightPower));
    add("10x, skyline", Turned(middle, 10, -5, kSightPower));
    // Five steps along the view from here lead to 0.1 below the raised place, so the shot looks
    // straight at that band's node.
    const Vec3 among = placeIn(Band::MiddleFarState) + Vec3(5, 0.5f, -1);
    add("among the animals", Looking(among, among + Vec3(-1, -0.12f, 0.2f)));

    show(SceneryPath(site.name, Hour::Night));
    add("night", Turned(middle, 0, site.pitch));
    show(SceneryPath(site.name, Hour::Day) + "_low");
    add("low", Turned(middle, 0, site.pitch));
    job.Write(site.name + "_views", sheet.Compose());
}

}  // namespace forge::landscapes
