/*
 * Gives scripts the words that enter a mission, play its hunt and report on it. `mission` checks
 * the weapon, the vision and the vehicle against the mission's demands, hands the level to the
 * game and then waits, through the interpreter's own `until`, for the scene and its first screen.
 * `hunt` plays with the driver's simulation and hands. The probes ask the game afresh at each
 * read, so a script can wait on them while frames run.
 */
#include "animals/animal.h"
#include "content/data/data_manager.h"
#include "drive/autopilot.h"
#include "drive/driver.h"
#include "drive/quarry.h"
#include "missions/game_manager.h"
#include "missions/weapon_adviser.h"
#include "profile/player_data_manager.h"

namespace drive {
namespace {

using namespace kestrova;
using Profile = PlayerDataManager;
using Adviser = WeaponIntelligenceCheckManager;

void GrantAtGrade(const WeaponTableData& gear, int grade) {
    GearState state{1};
    for (int kind = 0; kind < WeaponTableData::kKindCount; ++kind) {
        const auto levels = static_cast<int>(gear.GetUpdateWeaponList(kind).size());
        // Each kind is capped at the number of upgrades that the gear has for it: at grade 3, a
        // kind with 2 upgrades is saved at level 2.
        state = state.WithLevel(kind, std::min(grade, levels));
    }
    Profile::SaveWeaponState(gear.BaseData().tableName, state.word);
}

/// Gives the humblest gear that meets the mission, if that in use does not, and answers its name.
std::string Outfit(const LevelData& mission, const std::string& inUse) {
    const WeaponData& held = DataManager::GetWeaponTableData(inUse)->CurrentData();
    const Adviser::Verdict verdict = Adviser::LevelDataRequireIsOk(mission, held);
    if (verdict.isOk) return inUse;

    // Names are tried in the order of the list, and for each the grades from the lowest up, so the
    // first fit ends the search. A later name is reached only if no grade of the earlier ones will
    // do.
    for (const std::string& name :
         DataManager::GetWeaponNameList(WeaponData::GetType(verdict.currentType))) {
        const WeaponTableData& gear = *DataManager::GetWeaponTableData(name);
        if (gear.BaseData().inWater != held.inWater) continue;
        for (int grade = 0; grade <= GearState::kHighestLevel; ++grade) {
            if (!Adviser::LevelDataRequireIsOk(mission, gear.GetUpgradeData(grade)).isOk) continue;
            GrantAtGrade(gear, grade);
            return name;
        }
    }
    throw Failure("no gear in place of {} meets the demands of {}", inUse, mission.LevelName);
}

void EnterMission(Driver& driver, const std::string& name) {
    // Both checks come before the profile is touched, so a wrong scene or a mistyped name changes
    // nothing.
    if (!IsMenuScene()) throw Failure("missions are entered from the scene \"{}\"", kMenuScene);
    const LevelData* mission = DataManager::GetLevelData(name);
    if (!mission) throw Failure("there is no mission \"{}\"", name);

    Profile::SetCurrentUseWeapon(Outfit(*mission, Profile::GetCurrentUseWeapon()));
    Profile::SetCurrentUseVision(Outfit(*mission, Profile::GetCurrentUseVision()));
    Outfit(*mission,
           mission->motionBoat ? Profile::GetCurrentUseBoat() : Profile::GetCurrentUseTruck());
    Profile::SetCurrentRegion(mission->RegionName);

    Missions().SetDefaultFailure();
    GameManger::Instance()->SetLevel(*mission, 0, 0);
    // Run as a script line, the wait has the patience of `until`: a scene that does not come up
    // fails the command instead of hanging it.
    driver.interpreter.RunLine("until scene " + mission->ScenceName);

    // Birds have no preview.
    const bool isBirdHunt = mission->animType == AnimalData::AnimalType::Bird;
    driver.interpreter.RunLine(isBirdHunt ? "until screen GameInObject"
                                          : "until screen GameInPreviewObject");
    driver.simulation.RunFrames();
}

std::string Outcome() {
    // Without a game manager there is no level to ask about, and the answer is "Playing". States
    // other than Playing and Won read as "Lost".
    const LevelState state =
        GameManger::Instance() ? Missions().CurrentLeveState() : LevelState::Playing;
    if (state == LevelState::Playing) return "Playing";
    return state == LevelState::Won ? "Won" : "Lost";
}

}  // namespace

void AddHuntCommands(Driver& driver) {
    Interpreter& interpreter = driver.interpreter;
    interpreter.AddCommand("mission",
                           [&](Words& words) { EnterMission(driver, words.Take("NAME")); });
    interpreter.AddCommand("hunt", [&](Words& words) {
        const Style style = words.TakeIf("plain") ? Style::Plain : Style::Sure;
        PlayHunt(driver.simulation, driver.hands, style);
    });
    interpreter.AddValueProbe("outcome", Outcome);
    interpreter.AddValueProbe("animals", [] {
        return std::to_string(std::ranges::count(Animal::ALL(), true, &Animal::IsALive));
    });
    interpreter.AddValueProbe("seen", [] { return std::to_string(CountInView()); });
}

}  // namespace drive
