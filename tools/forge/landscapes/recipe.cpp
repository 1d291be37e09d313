/*
 * Binds the keys of recipe files to the members of the structs and reads whole regions and sites.
 * Each Describe lists the key and member pairs of its type, and nested types such as Scatter
 * within Region bring their own lists. ReadSite is the way in for a site: it converts the recipe,
 * checks it, and then fetches the region that it names through ReadRegion. The names of regions
 * and sites come from the caller and not from the recipe.
 */
#include "forge/landscapes/recipe.h"

namespace forge::landscapes {

// The three lights are plain vectors, while the haze and the moonlight are of type Color.
void Daylight::Describe(Description<Daylight>& type) {
    type.Field("sun", &Daylight::sun)
        .Field("sky", &Daylight::sky)
        .Field("bounce", &Daylight::bounce)
        .Field("bearing", &Daylight::bearing)
        .Field("elevation", &Daylight::elevation)
        .Field("haze", &Daylight::haze)
        .Field("sunwardHaze", &Daylight::sunwardHaze)
        .Field("hazeDistance", &Daylight::hazeDistance)
        .Field("moonlight", &Daylight::moonlight);
}

// Region uses this type twice, so a key added here appears under both day and night.
void SkyColors::Describe(Description<SkyColors>& type) {
    type.Field("zenith", &SkyColors::zenith)
        .Field("middle", &SkyColors::middle)
        .Field("horizon", &SkyColors::horizon)
        .Field("glow", &SkyColors::glow)
        .Field("cloudLight", &SkyColors::cloudLight)
        .Field("cloudShade", &SkyColors::cloudShade)
        .Field("cloudiness", &SkyColors::cloudiness)
        .Field("seed", &SkyColors::seed);
}

// Each entry of ranges is a pair, distance first and height second.
void Mountains::Describe(Description<Mountains>& type) {
    type.Field("form", &Mountains::form)
        .Field("foot", &Mountains::foot)
        .Field("rock", &Mountains::rock)
        .Field("treeLine", &Mountains::treeLine)
        .Field("snowLine", &Mountains::snowLine)
        .Field("roughness", &Mountains::roughness)
        .Field("ranges", &Mountains::ranges);
}

void Soil::Describe(Description<Soil>& type) {
    type.Field("lush", &Soil::lush)
        .Field("dry", &Soil::dry)
        .Field("dark", &Soil::dark)
        .Field("bare", &Soil::bare)
        .Field("pale", &Soil::pale)
        .Field("shore", &Soil::shore)
        .Field("cliff", &Soil::cliff)
        .Field("shallows", &Soil::shallows)
        .Field("deep", &Soil::deep)
        .Field("dryness", &Soil::dryness)
        .Field("cover", &Soil::cover)
        .Field("ripples", &Soil::ripples)
        .Field("grassHeight", &Soil::grassHeight)
        .Field("roll", &Soil::roll)
        .Field("rim", &Soil::rim);
}

// Which keys matter depends on the form. CarveRock takes the size, both colours, triangles and
// wear, while CoverCollider needs trunk and fork to stand in for a plant. Since IsRock and IsCliff
// compare positions in the enum Form, a new form must be put on the right side of Boulder and
// Butte.
void PropKind::Describe(Description<PropKind>& type) {
    type.Field("form", &PropKind::form)
        .Field("variants", &PropKind::variants)
        .Field("height", &PropKind::height)
        .Field("radius", &PropKind::radius)
        .Field("color", &PropKind::color)
        .Field("second", &PropKind::second)
        .Field("trunk", &PropKind::trunk)
        .Field("crown", &PropKind::crown)
        .Field("fork", &PropKind::fork)
        .Field("clumps", &PropKind::clumps)
        .Field("sprigs", &PropKind::sprigs)
        .Field("clumpSize", &PropKind::clumpSize)
        .Field("sprig", &PropKind::sprig)
        .Field("bark", &PropKind::bark)
        .Field("triangles", &PropKind::triangles)
        .Field("wear", &PropKind::wear);
}

// The weights under "of" stay a raw node, because their keys are names of props and not fixed
// members. Both Region and Site hold lists of this type.
void Scatter::Describe(Description<Scatter>& type) {
    type.Field("of", &Scatter::of)
        .Field("spacing", &Scatter::spacing)
        .Field("scale", &Scatter::scale)
        .Field("area", &Scatter::area)
        .Field("distance", &Scatter::distance)
        .Field("shore", &Scatter::shore)
        .Field("patches", &Scatter::patches);
}

// The member name has no key here; ReadRegion fills it in.
void Region::Describe(Description<Region>& type) {
    type.Field("light", &Region::light)
        .Field("day", &Region::day)
        .Field("night", &Region::night)
        .Field("mountains", &Region::mountains)
        .Field("soil", &Region::soil)
        .Field("strata", &Region::strata)
        .Field("props", &Region::props)
        .Field("scatter", &Region::scatter)
        .Field("quarry", &Region::quarry)
        .Field("thicket", &Region::thicket);
}

// Site uses this type for hills and for dunes alike.
void Hill::Describe(Description<Hill>& type) {
    type.Field("area", &Hill::area).Field("height", &Hill::height);
}

void PlacedProp::Describe(Description<PlacedProp>& type) {
    type.Field("prop", &PlacedProp::prop)
        .Field("at", &PlacedProp::at)
        .Field("scale", &PlacedProp::scale)
        .Field("turn", &PlacedProp::turn)
        .Field("lift", &PlacedProp::lift);
}

// All three members stay raw nodes, so their contents are not turned into numbers at this point.
void Leg::Describe(Description<Leg>& type) {
    type.Field("clearings", &Leg::clearings)
        .Field("exits", &Leg::exits)
        .Field("entries", &Leg::entries);
}

// The key "region" holds a name and goes to regionName. The members name and region have no key,
// and stay at their defaults until ReadSite sets them.
void Site::Describe(Description<Site>& type) {
    type.Field("region", &Site::regionName)
        .Field("seed", &Site::seed)
        .Field("sunOnRight", &Site::sunOnRight)
        .Field("isShow", &Site::isShow)
        .Field("travel", &Site::travel)
        .Field("path", &Site::path)
        .Field("pitch", &Site::pitch)
        .Field("look", &Site::look)
        .Field("legs", &Site::legs)
        .Field("level", &Site::level)
        .Field("rise", &Site::rise)
        .Field("bank", &Site::bank)
        .Field("dryness", &Site::dryness)
        .Field("hills", &Site::hills)
        .Field("dunes", &Site::dunes)
        .Field("waters", &Site::waters)
        .Field("peaks", &Site::peaks)
        .Field("open", &Site::open)
        .Field("props", &Site::props)
        .Field("scatter", &Site::scatter);
}

// The name doubles as the file name, so "steppe" reads regions/steppe.yaml.
Region ReadRegion(RecipeReader& recipes, const std::string& name) {
    auto region = recipes.Recipe("regions/" + name + ".yaml").As<Region>();
    region.name = name;
    return region;
}

Site ReadSite(RecipeReader& recipes, const std::string& name) {
    // The node is kept beside the converted site, so that a complaint can be raised on the very
    // key that is at fault.
    const DataNode recipe = recipes.Recipe("sites/" + name + ".yaml");
    auto site = recipe.As<Site>();
    // One point would give a place but no line to travel along.
    if (site.path.size() < 2) recipe["path"].Fail("a path needs two points or more");
    if (site.legs.empty()) recipe["legs"].Fail("a site needs a leg");
    site.name = name;
    // This is the same key that filled regionName, so the name and the region loaded here agree.
    site.region = ReadRegion(recipes, recipe["region"].Text());
    return site;
}

}  // namespace forge::landscapes
