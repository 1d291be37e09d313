// The busiest view of each region, with eight animals and a rifle, at 1280x720. Needs the content.

#include <fmt/format.h>

#include "engine/platform/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "measurement.h"

namespace bench {
namespace {

using namespace engine;

// Finds the view of a region that draws the most triangles, then times frames of that view alone.
// The search loads each site in turn and draws it from every look of its camera path. The winning
// site is then loaded again, since the search leaves the last one in the scene, and gets its herd
// and camera. All of this works on the one global scene, so an Engine has to exist first and each
// LoadSite wipes what stood before.
constexpr std::size_t kHerd = 8;
constexpr float kLookLimit = 35;

/// How many frames of the busiest view are timed. Loading a region takes some fifty of them, so it
/// is loaded once and its frames timed one by one.
constexpr int kViewFrames = 60;

struct View {
    std::string site;
    Vec3 eye{0};
    Vec3 angles{0};
    int triangles = 0;
};

// Each site name fills three resource paths: "desert_dunes" gives
// "Landscapes/scene_desert_dunes_day", "ScenceLoad/desert_dunes_undergrowth" and
// "Layouts/desert_dunes".
struct Region {
    std::vector<std::string> sites;
    std::string animal;
};

// A missing resource throws up to main, which ends the whole run before any ratio is printed.
SceneObject& Place(const std::string& resource) {
    SceneObject* object = Instantiate(resource);
    if (!object) throw std::runtime_error(resource + " has not been forged");
    return *object;
}

SceneObject& AddCameraWithRifle() {
    SceneObject& eye = Scene::Get().Create("Camera");
    eye.AddComponent<Camera>().fieldOfView = 50;
    SceneObject& rifle = Place("Weapons/rifle_fernwick");
    // Parented before it is posed, so the pose is relative to the eye and the rifle follows when
    // only the camera is moved.
    rifle.SetParent(&eye);
    rifle.SetLocalPose({0.2f, -0.17f, 0.75f}, FromEuler({-3, -7, 0}), Vec3(1));
    return eye;
}

/// Returns the site's layout.
SceneObject& LoadSite(const std::string& site) {
    // This takes the camera and rifle away too, so callers add them again after each load.
    Scene::Get().DestroyAll();
    Place(fmt::format("Landscapes/scene_{}_day", site));
    Place(fmt::format("ScenceLoad/{}_undergrowth", site));
    return Place("Layouts/" + site);
}

void Draw() {
    Graphics::Get().DrawOffscreen();
    Graphics::Get().Finish();
}

View FindBusiest(const Region& region) {
    View busiest;
    for (const std::string& site : region.sites) {
        const SceneObject* path = LoadSite(site).FindChild("CameraPath");
        SceneObject& camera = AddCameraWithRifle();
        for (const SceneObject* look : path->Children()) {
            // Three headings for each look: 35 degrees to either side, and straight on.
            for (const float turn : {-kLookLimit, 0.0f, kLookLimit}) {
                const Vec3 angles = look->EulerAngles() + kUp * turn;
                camera.SetLocalPose(look->Position(), FromEuler(angles), Vec3(1));
                Draw();
                const int triangles = Graphics::Get().Counts().triangles;
                // The count is that of the frame just drawn, rifle included but no animals. On a
                // tie the earlier view stays.
                if (triangles > busiest.triangles)
                    busiest = {site, look->Position(), angles, triangles};
            }
        }
    }
    return busiest;
}

/// Prints NAME_ms: the median frame of the region's busiest view.
void TimeBusiestView(const char* name, const Region& region) {
    const Engine runtime({});
    ComponentRegistry::Get().skipsUnknown = true;
    // The floor is drawn with one sample too, which keeps the ratio between them fair.
    Graphics::Get().samples = 1;
    const View view = FindBusiest(region);

    // The herd takes the places that lie most squarely in the view.
    std::vector<SceneObject*> places = LoadSite(view.site).FindChild("Nodes")->Children();
    std::ranges::sort(places, {}, [&](const SceneObject* place) {
        return AngleBetween(place->Position() - view.eye, FromEuler(view.angles) * kForward);
    });
    // The layout must offer at least eight places.
    for (const SceneObject* place : std::span(places).first(kHerd)) {
        Place(region.animal).SetLocalPose(place->Position(), AxisAngle(kUp, 90), Vec3(1));
    }
    AddCameraWithRifle().SetLocalPose(view.eye, FromEuler(view.angles), Vec3(1));

    // Left untimed, as the first frame with the herd in it may carry work that later ones do not.
    Draw();
    std::vector<double> frames;
    for (int frame = 0; frame < kViewFrames; ++frame) {
        const auto start = Clock::now();
        Draw();
        frames.push_back(Milliseconds(Clock::now() - start));
    }
    // Of 60 sorted frames this picks index 29, as 0.5 * 59 is cut down to a whole number.
    ReportMilliseconds(name, Quantile(frames, 0.5));
}

const Region desert{{"desert_dunes", "desert_oasis", "desert_canyon", "desert_track"},
                    "Animals/gemsbok"};
const Region savanna{{"savanna_river", "savanna_kopje", "savanna_plain", "savanna_track"},
                     "Animals/zebra"};
const Region forest{{"forest_lake", "forest_glade", "forest_crag", "forest_shore"},
                    "Animals/red_deer"};

const Survey kDesert("desert", [] { TimeBusiestView("desert", desert); });
const Survey kSavanna("savanna", [] { TimeBusiestView("savanna", savanna); });
const Survey kForest("forest", [] { TimeBusiestView("forest", forest); });
// The ratios look up the names given to ReportMilliseconds, without "_ms". A filter that leaves
// out "floor" leaves these out as well.
const Ratio kDesertInFloors("desert_floors", "desert", "floor");
const Ratio kSavannaInFloors("savanna_floors", "savanna", "floor");
const Ratio kForestInFloors("forest_floors", "forest", "floor");

}  // namespace
}  // namespace bench
