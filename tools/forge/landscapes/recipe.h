#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forge/core/job.h"

/// What the recipes of regions and sites say. Lengths are metres, a `Vec2` is (x, z), water lies at
/// y = 0, and bearings are degrees clockwise from +z.
namespace forge::landscapes {

using engine::Color;

/// An ellipse on the map: x, z, and the radii along x and z.
using Area = Vec4;

/// 0 at the middle of `area` and 1 on its outline.
inline float ShareOut(Area area, Vec2 point) {
    return glm::length((point - Vec2(area)) / Vec2(area.z, area.w));
}

/// The linear light that is baked in. The sun stands to the left unless a site says otherwise.
struct Daylight {
    static void Describe(Description<Daylight>& type);

    Vec3 sun{1};
    Vec3 sky{1};
    Vec3 bounce{1};
    float bearing = 100;
    float elevation = 20;
    Color haze;
    Color sunwardHaze;
    float hazeDistance = 830;  ///< How far one sees before two thirds are lost.
    Color moonlight;           ///< What white turns into by night.
};

struct SkyColors {
    static void Describe(Description<SkyColors>& type);

    Color zenith, middle, horizon, glow, cloudLight, cloudShade;
    float cloudiness = 0;  ///< About -0.5 for a clear sky, 0 for half covered.
    float seed = 0;
};

enum class MountainForm { Crags, Mesas };

struct Mountains {
    static void Describe(Description<Mountains>& type);

    MountainForm form = MountainForm::Crags;
    Color foot, rock;
    float treeLine = 400;
    float snowLine = 1e5f;
    float roughness = 1;
    std::vector<Vec2> ranges;  ///< Distance and height of each ring of hills.
};

enum class Tuft { Meadow, Seeds, Flowers, Tussock, Reeds, Scrub, Pebbles, Sward };

struct Soil {
    static void Describe(Description<Soil>& type);

    Color lush, dry, dark, bare, pale, shore, cliff, shallows, deep;
    float dryness = 0;  ///< -1..1: lush all over, to dry all over.
    float cover = 1;    ///< 0..1: bare earth, to grass everywhere.
    float ripples = 0;  ///< How strongly the wind has combed the bare earth.
    float grassHeight = 0.4f;
    float roll = 0.5f;  ///< Height of the swells that run through all the ground.
    float rim = 40;     ///< Height that the land rises to, far out.
};

enum class Form { Conifer, Branching, Palm, Boulder, Mound, Butte, Arch };
enum class Sprig { Bough, Leaves, Thorn, Frond, Twigs, Rosette, Bark, PaperBark };

/// A kind of plant or rock.
struct PropKind {
    static void Describe(Description<PropKind>& type);
    bool IsRock() const { return form >= Form::Boulder; }
    bool IsCliff() const { return form >= Form::Butte; }

    Form form = Form::Branching;
    int variants = 1;
    float height = 1;
    float radius = 1;
    Color color;   ///< Of the leaves or the stone.
    Color second;  ///< Of the wood, or of what weathers the stone.

    float trunk = 0;  ///< Its radius; 0 for a bush, which stops no shot.
    float crown = 1;  ///< The share of the height that bears leaves.
    float fork = 0.3f;
    int clumps = 20;  ///< Or boughs, or fronds.
    int sprigs = 10;  ///< In each clump.
    Vec2 clumpSize{1};
    Sprig sprig = Sprig::Leaves;
    Sprig bark = Sprig::Bark;

    int triangles = 150;
    float wear = 0.04f;  ///< How far a boulder's edges are rounded, or a butte's walls lean.
};

/// Props strewn wherever every condition holds and they are in nobody's way.
struct Scatter {
    static void Describe(Description<Scatter>& type);

    DataNode of;  ///< Weights by the name of the prop.
    float spacing = 10;
    Vec2 scale{0.7f, 1.15f};
    std::optional<Area> area;
    Vec2 distance{0, 1e4f};  ///< From the camera's path.
    Vec2 shore{1.5f, 1e4f};  ///< Distance inland.
    float patches = 1;       ///< The share of the land that its groves take.
};

struct Region {
    static void Describe(Description<Region>& type);

    std::string name;
    Daylight light;
    SkyColors day, night;
    Mountains mountains;
    Soil soil;
    float strata = 0;  ///< How clearly the stone is layered.
    std::map<std::string, PropKind> props;
    std::vector<Scatter> scatter;
    std::string quarry;  ///< The template of the animal that the contact sheets show for scale.
    DataNode thicket;    ///< Weights of the props that screen the exits.
};

struct Hill {
    static void Describe(Description<Hill>& type);

    Area area{1};
    float height = 0;
};

struct PlacedProp {
    static void Describe(Description<PlacedProp>& type);

    DataNode prop;
    Vec2 at{0};
    float scale = 1;
    float turn = 0;
    float lift = 0;
};

/// Animals stand in clearings and leave by exits. A stand has one leg, a ride one after another.
struct Leg {
    static void Describe(Description<Leg>& type);

    DataNode clearings;  ///< x, z and radius by name.
    DataNode exits;      ///< A list of x and z.
    /// A list of x and z where a wave's arrivals come in, on foot; by default the exits. Birds
    /// take off from them, so the first are to be seen only where these lie in view.
    DataNode entries;
};

enum class Travel { Foot, Car, Boat };

/// One scene's worth of land, composed to be seen from its path.
struct Site {
    static void Describe(Description<Site>& type);

    std::string name;
    std::string regionName;
    Region region;
    int seed = 0;
    bool sunOnRight = false;
    bool isShow = false;  ///< It also stands behind the menu.

    Travel travel = Travel::Foot;
    std::vector<Vec3> path;  ///< x, z and the bearing of the view.
    float pitch = 2;
    Vec4 look{35, 35, 30, 16};  ///< How far the view turns left, right, up and down.
    std::vector<Leg> legs;

    float level = 2;  ///< Of the plain above the water.
    float rise = 0;   ///< Of the path above the plain.
    float bank = 15;  ///< How far inland the ground still slopes to the water.
    float dryness = 0;
    std::vector<Hill> hills;
    std::vector<Hill> dunes;
    std::vector<std::vector<Vec3>> waters;  ///< Each a line of x, z and half the width.
    std::vector<Vec4> peaks;                ///< Bearing, distance, height and radius.
    std::vector<Area> open;                 ///< Where no tree is strewn.
    std::vector<PlacedProp> props;
    std::vector<Scatter> scatter;
};

Region ReadRegion(RecipeReader& recipes, const std::string& name);
/// Also reads the site's region.
Site ReadSite(RecipeReader& recipes, const std::string& name);

}  // namespace forge::landscapes
