/*
 * Photographs gear in a studio and lays the pictures out on contact sheets. AddSheets registers
 * the drawing functions with the plan, and each of them sets up its own Studio, places objects,
 * shoots them and writes the composed sheets through its job. Reset, Hold and the constructor of
 * Firearm all empty the studio first, so what was placed earlier must not be used after them.
 * Attachments and poses therefore have to follow these calls and precede the shot.
 */
#include "forge/gear/sheets.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "forge/core/color.h"
#include "forge/core/sheet.h"
#include "forge/core/studio.h"
#include "forge/gear/motion.h"
#include "forge/gear/piece.h"

namespace forge::gear {
namespace {

constexpr glm::ivec2 kScreen{1280, 720};
constexpr glm::ivec2 kHalfScreen{640, 360};
constexpr glm::ivec2 kStripFrame{312, 176};
constexpr Vec3 kStoreSide{-1, 0.3f, -0.1f};

// `look` is an offset from the eye and not a point in the scene.
Shot View(Vec3 eye, Vec3 look, glm::ivec2 size, float fieldOfView) {
    return {.eye = eye,
            .target = eye + look,
            .size = size,
            .fieldOfView = fieldOfView,
            .nearPlane = 0.03f};
}

/// What the weapon camera sees from the origin.
Shot FirstPerson(glm::ivec2 size, float zoom = 1) {
    // Zoom narrows the field of view: 1.25 gives 32 degrees, 1.5 about 27.
    return View(Vec3(0), kForward, size, 40 / zoom);
}

/// Empties the studio and lights the side that gear is seen from.
void Reset(Studio& studio) {
    studio.Clear();
    studio.Sun()->Object().SetEulerAngles({28, 75, 0});
}

// Frames the measured object alone, but whatever else stands in the studio can still show, so
// callers reset it first.
Image Portrait(Studio& studio, SceneObject& object, Vec3 from, glm::ivec2 size) {
    Shot shot = Shot::Framing(Studio::Measure(object), from, size);
    shot.background = Rgba(0x46584A);
    return studio.Shoot(shot);
}

// Keeping the local pose makes the placed part's own pose count from the anchor, so it moves with
// the anchor when a clip plays.
void Attach(Studio& studio, const std::string& resource, SceneObject& holder,
            const std::string& anchor) {
    studio.Place(resource).SetParent(holder.Find(anchor), engine::Keep::LocalPose);
}

/// Puts something into the hands, alone in the studio.
SceneObject& Hold(Studio& studio, const std::string& resource) {
    Reset(studio);
    SceneObject& held = studio.Place(resource);
    SceneObject& hands = studio.Place("NeedRecord/Weapon/juji_hand");
    // Points the hands' skin at the held object's bones of the same names, so that posing the
    // object moves the hands too. The held object must have a bone for each name, as the result of
    // Find is dereferenced at once.
    for (auto& bone : hands.GetComponentInChildren<engine::SkinnedRenderer>()->bones)
        bone = *held.Find(bone->name);
    return held;
}

/// A firearm in the hands, with the measurements that say where the game holds it.
class Firearm {
public:
    // Members are set up in the order of their declaration, so the measurements are read before
    // Hold empties the studio. The gun starts at its hip pose.
    Firearm(Studio& studio, const std::string& name)
        : measured(
              DataNode::Parse(engine::Resources::Get().Read(MeasurementsPath(name))->bytes, name)),
          object(Hold(studio, "Weapons/" + name)) {
        Put(measured["hipPosition"].As<Vec3>(), measured["hipEuler"].As<Quat>());
    }

    // Without a rotation the gun is set straight, which also drops the turn it had at the hip.
    void Put(Vec3 position, Quat rotation = {1, 0, 0, 0}) {
        object.SetLocalPose(position, rotation, Vec3(1));
    }

    const DataNode measured;
    // Refers to an object in the studio, and so is of use until the next Reset.
    SceneObject& object;
};

void AddStrip(ContactSheet& sheet, Studio& studio, SceneObject& held, const std::string& clip) {
    // Shares of the clip's length, six frames to a row. The held object stays in the last pose
    // when the strip is done.
    for (const float progress : {0.12f, 0.28f, 0.44f, 0.6f, 0.72f, 0.86f}) {
        Studio::Pose(held, clip, progress);
        sheet.Add(clip, studio.Shoot(FirstPerson(kStripFrame)));
    }
    sheet.EndRow();
}

void DrawStore(Job& job) {
    Studio studio(job);
    std::map<std::string, ContactSheet> pages;
    for (const std::string& item : engine::Resources::Get().List("Weapons", ".yaml")) {
        Reset(studio);
        // `Weapons/rifle_harrowfell` gives the name `rifle_harrowfell` and the kind `rifle`, and
        // so goes on the page `store_rifle`. A name without an underscore is its own kind.
        const std::string name = item.substr(item.find('/') + 1);
        pages[name.substr(0, name.find('_'))].Add(
            name, Portrait(studio, studio.Place(item), kStoreSide, {940, 400}));
    }
    // Written at the end, because items of one kind need not follow each other in the list.
    for (const auto& [kind, page] : pages) job.Write("store_" + kind, page.Compose());
}

void DrawHeld(Job& job) {
    Studio studio(job);
    ContactSheet hip;
    ContactSheet aimed;
    for (const std::string& name : job.List("firearms")) {
        Firearm gun(studio, name);
        // Relies on the hip pose from the constructor, so it must come before the gun is moved to
        // its aim.
        hip.Add(name, studio.Shoot(FirstPerson({624, 351})));
        gun.Put(gun.measured["aimPosition"].As<Vec3>());
        aimed.Add(name, studio.Shoot(FirstPerson({464, 261}, 1.25f)));
    }
    job.Write("hip", hip.Compose());
    job.Write("aimed", aimed.Compose());
}

void DrawFirearm(Job& job, const std::string& name) {
    Studio studio(job);
    Firearm gun(studio, name);
    Shot player = FirstPerson(kScreen);
    // One sample per pixel, to match the caption, unlike the other shots, which keep the default.
    player.oversampling = 1;
    ContactSheet views;
    views.Add("as the player sees it", studio.Shoot(player));
    // Frames a small box round a finger bone of each hand, from both sides, so that the grip fills
    // the picture and not the whole gun.
    for (const char* hand : {"middle1_L", "middle1_R"}) {
        for (const Vec3& from : {Vec3(-1, 0.1f, 0.3f), Vec3(1, 0.2f, 0.5f)}) {
            views.Add(hand, studio.Shoot(Shot::Framing(
                                Bounds::Around(gun.object.Find(hand)->Position(), Vec3(0.14f)),
                                from, {600, 420})));
        }
    }
    job.Write(name, views.Compose());

    ContactSheet handling;
    ContactSheet carrying;
    for (const auto& entry : gun.measured["clips"].Entries()) {
        // A fresh gun for each clip, so that no prop or root pose carries over to the next. This
        // clears away `gun.object`; from here on `gun` serves for its measurements, which it holds
        // itself.
        Firearm moving(studio, name);
        // These two clips need more than the gun: the grenade and its ring hang on bones of their
        // own, and the telescope has its own root pose.
        if (entry.key == "stungrenade") {
            Attach(studio, "WeaponBullets/stungrenade_body", moving.object, "stungrenade_body_M");
            Attach(studio, "WeaponBullets/stungrenade_ring", moving.object, "stungrenade_ring_M");
        } else if (entry.key == "telescope") {
            moving.Put(entry.value["rootPosition"].As<Vec3>(), entry.value["rootEuler"].As<Quat>());
            Attach(studio, "Weapons/goggles_scout", moving.object, "telescopeParent");
        }
        // Reloading, working the bolt and shooting go on one sheet; all other clips, the grenade
        // and the telescope among them, go on the other.
        const bool isHandling =
            entry.key.starts_with("Beloaded") || entry.key == "PullBolt" || entry.key == "Shoot";
        AddStrip(isHandling ? handling : carrying, studio, moving.object, entry.key);
    }
    job.Write(name + "_handling", handling.Compose());
    job.Write(name + "_carrying", carrying.Compose());
}

void DrawUpgraded(Job& job, const std::string& name) {
    Studio studio(job);
    ContactSheet sheet;
    const DataNode recipe = job.Recipe("firearms/" + name + ".yaml");
    for (const char* level : {"_1", "_2", "_3"}) {
        // Swaps the part at each place for one of this level. A place `barrel` with the family
        // `long` at `_2` loses `barrel` and gets `WeaponUpdate/long_2` on `barrelParent`.
        const auto upgrade = [&](SceneObject& gun) -> SceneObject& {
            for (const auto& [place, family] : recipe["upgrades"].Entries()) {
                // Removed at once, so that the old part is gone before the picture is taken.
                gun.Find(place)->DestroyNow();
                Attach(studio, "WeaponUpdate/" + family.Text() + level, gun, place + "Parent");
            }
            return gun;
        };
        Reset(studio);
        sheet.Add(name + level, Portrait(studio, upgrade(studio.Place("Weapons/" + name)),
                                         kStoreSide, {800, 300}));
        Firearm gun(studio, name);
        // The new Firearm has emptied the studio, so the upgrade is fitted again to this second
        // gun.
        upgrade(gun.object);
        sheet.Add("hip", studio.Shoot(FirstPerson({533, 300})));
        // The shift is added to the plain aim and is the same for all three levels.
        gun.Put(gun.measured["aimPosition"].As<Vec3>() +
                gun.measured["upgradedAimShift"].As<Vec3>());
        sheet.Add("aimed", studio.Shoot(FirstPerson({533, 300}, 1.5f)));
    }
    job.Write(name + "_upgraded", sheet.Compose());
}

void DrawAxe(Job& job) {
    Studio studio(job);
    SceneObject& axe = Hold(studio, "NeedRecord/Weapon/melee_axe1");
    // The axe takes its hip pose from its recipe, not from a measurements file as firearms do, and
    // it has to be brought to metres first.
    const Pose hip = InMetres(ReadPose(job.Recipe("axe.yaml")["hip"]));
    axe.SetLocalPose(hip.position, hip.rotation, Vec3(1));
    ContactSheet sheet;
    for (const char* clip : {"StartCounter", "SuccessfulCounter", "FailureCounter"})
        AddStrip(sheet, studio, axe, clip);
    // Progress 1 is the end of the clip, which holds the axe ready.
    Studio::Pose(axe, "StartCounter", 1);
    sheet.Add("ready", studio.Shoot(FirstPerson(kScreen)));
    Reset(studio);
    sheet.Add("hands", Portrait(studio, studio.Place("NeedRecord/Weapon/juji_hand"),
                                {0.2f, 0.7f, 1}, {600, 720}));
    job.Write("axe", sheet.Compose());
}

void DrawParts(Job& job) {
    Studio studio(job);
    ContactSheet sheet;
    std::vector<std::string> parts = engine::Resources::Get().List("WeaponUpdate", ".yaml");
    for (const char* name : {"grenade", "rocket", "bullet", "pistol_bullet"})
        parts.push_back(ModelPath(name));
    for (const std::string& part : parts) {
        Reset(studio);
        sheet.Add(part, Portrait(studio, studio.Place(part), {-1, 0.4f, -0.45f}, kStripFrame));
    }
    job.Write("parts", sheet.Compose());
}

void DrawVehicles(Job& job) {
    Studio studio(job);
    ContactSheet sheet;
    // The names are std::string, so that the comparisons with "car" below compare text and not
    // pointers.
    for (const std::string name : {"car", "ship"}) {
        Reset(studio);
        studio.AddFloor(200, name == "car" ? Rgb(0xA88A5C) : Rgb(0x4A7488));
        const Vec3 eye(0, name == "car" ? 1.6f : 1.3f, 0);
        // The vehicle's origin goes to the eye, so the camera looks out from that point of the
        // model at its height above the floor.
        studio.Place("Vehicle/" + name, eye);
        for (const Vec3& look : {Vec3(0, 0, 1), Vec3(-0.6f, -0.25f, 1), Vec3(1, -0.15f, 0.8f)}) {
            sheet.Add(name, studio.Shoot(View(eye, look, {624, 351}, 50)));
        }
    }
    job.Write("vehicles", sheet.Compose());
}

void DrawSet(Job& job) {
    // There is no Reset here, so the sun keeps the angle the studio gives it.
    Studio studio(job);
    studio.Place("weaponHouse");
    const Vec3 item(1.934f, 1.048f, 3.2f);
    studio.Place("Weapons/rifle_harrowfell", item);
    // Measured from the rifle, so that the camera follows if the rifle's place changes.
    const Vec3 bench = item + Vec3(-0.95f, 0.475f, -0.19f);
    const Vec3 line(0, 1.6f, 8);
    // 1280, 640 and 40 make 1960, wide enough for a full and a half view side by side.
    ContactSheet sheet(kScreen.x + kHalfScreen.x + 40);
    sheet.Add("store",
              studio.Shoot(View(bench, FromEuler({29.8f, 90, 0}) * kForward, kScreen, 50)));
    sheet.Add("through a scope", studio.Shoot(View(line, {2.2f, -0.6f, 16}, kHalfScreen, 10)));
    sheet.Add("range", studio.Shoot(View(line, kForward, kScreen, 50)));
    job.Write("set", sheet.Compose());
}

}  // namespace

void AddSheets(Plan& plan) {
    plan.AddSheet("sheet_store", DrawStore);
    plan.AddSheet("sheet_held", DrawHeld);
    plan.AddSheet("sheet_axe", DrawAxe);
    plan.AddSheet("sheet_parts", DrawParts);
    plan.AddSheet("sheet_vehicles", DrawVehicles);
    plan.AddSheet("sheet_set", DrawSet);
    for (const std::string& name : plan.List("firearms")) {
        // The name is captured by value, because the plan may run this after the loop variable is
        // gone.
        plan.AddSheet("sheet_" + name, [name](Job& job) {
            DrawFirearm(job, name);
            DrawUpgraded(job, name);
        });
    }
}

}  // namespace forge::gear
