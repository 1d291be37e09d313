#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/data/data_manager.h"
#include "drive/driver.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/placement.h"
#include "profile/owned_gear.h"
#include "screens/store/gear_preview.h"
#include "screens/store/gear_shortfall.h"
#include "screens/store/inspectable_panel.h"
#include "screens/store/weapon_store.h"

namespace drive {
namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using kestrova::GearSlot;
using kestrova::OwnedGear;
using kestrova::UIShowWeaponModel;
using Type = kestrova::WeaponData::WeaponType;

void Play(Interpreter& script, const std::string& lines) {
    std::istringstream text(lines);
    script.Run(text, "(gear frames)");
}

/// The screen's box for `name`, in pixels from the bottom left.
std::optional<Rect> FrameOf(std::string_view name) {
    for (const engine::ui::Sighting& seen : engine::ui::SurveyScreen()) {
        if (seen.object->name == name) return seen.rect;
    }
    return std::nullopt;
}

/// Where the main camera shows what the model draws, parts and all.
Rect Shown(SceneObject& model) {
    const engine::Camera& camera = *engine::Camera::Main();
    engine::Bounds seen;
    for (const auto* renderer : model.GetComponentsInChildren<engine::Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        const engine::Bounds box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::bvec3 isFar(corner & 1, corner & 2, corner & 4);
            seen.Add(Vec3(Vec2(camera.WorldToScreen(glm::mix(box.min, box.max, isFar))), 0));
        }
    }
    return Rect::FromCorners(Vec2(seen.min), Vec2(seen.max));
}

/// Checks the model on show against the frame `name`: as it stands, or in each of `turns` (Euler
/// angles of the model) when there are any. The model is left as it was.
void ExpectInside(std::string_view name, const std::vector<Vec3>& turns, const std::string& where) {
    const std::optional<Rect> frame = FrameOf(name);
    ASSERT_TRUE(frame) << "no " << name << ": " << where;
    SceneObject* model = UIShowWeaponModel::Instance()->CurrentShowWeapon();
    ASSERT_TRUE(model) << where;

    const auto check = [&](const std::string& pose) {
        const Rect shown = Shown(*model);
        EXPECT_TRUE(shown.x >= frame->x && shown.y >= frame->y && shown.Max().x <= frame->Max().x &&
                    shown.Max().y <= frame->Max().y)
            << where << pose << ": the model at " << shown.x << "," << shown.y << " " << shown.width
            << "x" << shown.height << ", " << name << " at " << frame->x << "," << frame->y << " "
            << frame->width << "x" << frame->height;
    };
    if (turns.empty()) return check("");
    const engine::Quat standing = model->LocalRotation();
    for (const Vec3& turn : turns) {
        model->SetLocalEulerAngles(turn);
        check(fmt::format(", turned to {} {}", turn.x, turn.y));
    }
    model->SetLocalRotation(standing);
}

/// The ways a player can turn the model in a closer look from `angles`: any way round, and up to 25
/// degrees up or down. Between the orbit's own steps, so as not to repeat what framing measured.
std::vector<Vec3> TurnsFrom(const Vec3& angles) {
    std::vector<Vec3> turns;
    for (const float pitch : {-25.0f, -12.0f, 0.0f, 12.0f, 25.0f}) {
        for (float yaw = 5; yaw < 360; yaw += 10) turns.push_back(angles + Vec3(pitch, yaw, 0));
    }
    return turns;
}

constexpr const char* kQuietMenu = R"(set BonusCount 0
set-text BonusTime 1772445600
set lottery_free_times_ 0
set-text FreeTime 1772445600
set-text game_first_start_time_ 2026-01-05T10:00:00Z
set have_star_count_Advanced 40
start
until screen UIMainMenu
)";

struct Slot {
    GearSlot slot;
    std::vector<Type> types;
    const char* tab;
    /// The bench opens on the weapon; this leads from there to the slot's gear.
    const char* benchButton;
    void (*equip)(std::string_view);
};

// Every model that the tables list, on each screen that shows it, stays inside the box that the
// screen keeps clear for it: in the store's list and in its closer look, however the player turns
// it there, on the upgrade bench and on the loadout. A process runs one game, so each size is a
// test of its own.
class GearFrames : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GearFrames, EveryModelStaysInsideItsFrameOnEveryScreen) {
    const Slot slots[] = {
        {GearSlot::Weapon,
         {Type::Rifle, Type::Shotgun, Type::AssaultRifles, Type::Pistol},
         "weapon_button_bk",
         nullptr,
         OwnedGear::SetCurrentUseWeapon},
        {GearSlot::Goggles,
         {Type::TVG},
         "NVG_button_bk",
         "weapon_upgrade_one_type_button_bk",
         OwnedGear::SetCurrentUseVision},
        {GearSlot::Vehicle,
         {Type::ORV},
         "truck_button_bk",
         "weapon_upgrade_two_type_button_bk",
         // Both, for whichever the mission takes.
         [](std::string_view name) {
             OwnedGear::SetCurrentUseTruck(name);
             OwnedGear::SetCurrentUseBoat(name);
         }},
    };
    const char* const classes[] = {
        "rifle_button_bk", "shotgun_button_bk", "assaultRifle_button_bk", "pistols_button_bk",
        "tvg_button_bk",   "orv_button_bk",     "special_button_bk"};

    const auto [width, height] = GetParam();
    Options options;
    options.engine.width = width;
    options.engine.height = height;
    Driver driver(options);
    Interpreter& script = driver.interpreter;
    Play(script, std::string(kPastTheTutorial) + kQuietMenu);
    const std::string size = fmt::format(" at {}x{}", width, height);

    // The store, class by class and item by item, at rest and in a closer look.
    Play(script, "tap main_menu_store_button_bk\nuntil screen UIStoreIndexMenu\n");
    int inStore = 0;
    for (const char* button : classes) {
        Play(script, fmt::format("tap {}\nuntil screen UIStore\n", button));
        auto* store = engine::Scene::Get().FindComponent<kestrova::UIStoreObject>();
        ASSERT_TRUE(store) << button;
        for (int item = 0; store->Object().Find(fmt::format("WeaponStoreItem{}", item)); ++item) {
            store->FinishSelect(item);
            Play(script, "wait 1\n");
            UIShowWeaponModel& preview = *UIShowWeaponModel::Instance();
            const std::string where = preview.CurrentShowWeaponName() + size;
            ++inStore;
            ExpectInside("Stage", {}, "in the store, " + where);

            preview.OnSmoothStart();
            Play(script, "wait 1\n");
            ExpectInside("LookStage", TurnsFrom(store->showWeaponAngel),
                         "in a closer look, " + where);
            Play(script, "key back\nwait 1\n");
        }
        Play(script, "key back\nuntil screen UIStoreIndexMenu\n");
    }
    EXPECT_GT(inStore, 15) << size;
    Play(script, "key back\nuntil screen UIMainMenu\n");

    // The loadout and the bench, with each piece of gear in use in turn.
    Play(script,
         "tap main_menu_play_button_bk\nuntil screen UIMainMission\nwait 0.5\n"
         "tap main_mission_next_button_bk\nuntil screen UIChosseWeapon\nwait 0.5\n");
    for (const Slot& slot : slots) {
        for (const Type type : slot.types) {
            for (const std::string& name : kestrova::DataManager::GetWeaponNameList(type)) {
                OwnedGear::GrantGear(name);
                slot.equip(name);
                const std::string where = name + size;
                Play(script, fmt::format("tap {}\nwait 1\n", slot.tab));
                ASSERT_EQ(UIShowWeaponModel::Instance()->CurrentShowWeaponName(), name);
                ExpectInside("Stage", {}, "on the loadout, " + where);

                Play(script,
                     "tap choose_weapon_upgrade_button_bk\nuntil screen UIWeaponUpgrade\n"
                     "wait 1\n");
                if (slot.benchButton) {
                    Play(script, fmt::format("tap {}\nwait 1\n", slot.benchButton));
                }
                ASSERT_EQ(UIShowWeaponModel::Instance()->CurrentShowWeaponName(), name);
                ExpectInside("Stage", {}, "on the bench, " + where);
                Play(script, "key back\nuntil screen UIChosseWeapon\n");
            }
        }
    }
}

// The smallest, the usual and a large size.
INSTANTIATE_TEST_SUITE_P(Sizes, GearFrames,
                         testing::Values(std::pair(800, 480), std::pair(1280, 720),
                                         std::pair(1920, 1080)),
                         [](const auto& size) {
                             return fmt::format("{}x{}", size.param.first, size.param.second);
                         });

}  // namespace
}  // namespace drive
