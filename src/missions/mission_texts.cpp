/*
 * Composes the English sentences about a mission's goal, progress and failure. The functions read
 * the mission record, the species table and the runner's shot list, change none of them and return
 * a new string. The progress text is built on the objective text, which looks up the species and
 * passes it to the overload that does the wording. The loss text is chosen by the cause that the
 * runner reports.
 */
#include "missions/mission_texts.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/data/data_manager.h"
#include "missions/level_manager.h"

namespace kestrova::StringUtil {

std::string GetObjectInfoStr(const LevelData& levelData, const AnimalData* animData) {
    // With a goal of 3, a target of "Deer" and no species, this reads "Kill 3 Deer". A species is
    // given the goal so that its name can suit the number.
    std::string text =
        fmt::format("Kill {} {}", levelData.goal,
                    animData ? animData->GetDisplayName(levelData.goal) : levelData.target);
    const std::string_view organ = levelData.OrgameName();
    // The markup surrounds only the organ's name, and [-] ends it before " shot".
    if (!organ.empty()) text += fmt::format(" with a [65ea37]{}[-] shot", organ);
    return text;
}

std::string GetObjectInfoStr(const LevelManager& levelManager) {
    const LevelData* mission = levelManager.CurrentLevelData();
    return mission ? GetObjectInfoStr(*mission, DataManager::GetAnimData(mission->target)) : "";
}

std::string GetPlayingObjectInfoStr(const LevelManager& levelManager) {
    const LevelData* mission = levelManager.CurrentLevelData();
    if (!mission) return {};
    // After one kill of three this reads "Kill 3 Deer (1/3)".
    return fmt::format("{} ({}/{})", GetObjectInfoStr(levelManager), levelManager.CurrentGoalNum(),
                       mission->goal);
}

std::string GetHaveDoneObjectInfo(const LevelManager& levelManager) {
    using Tally = std::pair<const AnimalData*, int>;
    // A vector keeps the species in the order of their first kill, which a map sorted by pointer
    // would not.
    std::vector<Tally> kills;
    for (const LevelManager::AllShotInfo& shot : levelManager.GetShotList()) {
        if (!shot.isKill) continue;
        const auto known = std::ranges::find(kills, shot.animalData, &Tally::first);
        // A new species enters with 0 and is raised at once, so its first kill counts as 1. For
        // kills of A, B and A the tallies are 2 and 1.
        ++(known == kills.end() ? kills.emplace_back(shot.animalData, 0) : *known).second;
    }

    std::string text;
    for (const auto& [species, count] : kills) {
        text += fmt::format("Kill {} {}\n", count, species->GetDisplayName(count));
    }
    return text;
}

namespace {

/// A carbine keeps firing while its button is held, which a new player does not know: he taps,
/// wounds, and watches the animal run.
bool IsCarbineHitWithoutKill(const LevelManager& levelManager) {
    const auto wounds = [](const LevelManager::AllShotInfo& shot) { return !shot.isKill; };
    // One shot that did not kill is enough, even if other shots in the list did.
    return levelManager.CurrentWeaponData().weaponAction == WeaponData::WeaponAction::Auto &&
           std::ranges::any_of(levelManager.GetShotList(), wounds);
}

}  // namespace

std::string GetLossInfoStr(const LevelManager& levelManager) {
    using enum LevelManager::LossCause;
    const LevelData* mission = levelManager.CurrentLevelData();
    // The cause is read only once the state is Lost. Before that the text stays empty.
    if (!mission || levelManager.CurrentLeveState() != LevelState::Lost) return {};

    const AnimalData* species = DataManager::GetAnimData(mission->target);
    // Without a species the target's own text is used, which is then the same for one animal as
    // for several.
    const auto name = [&](int count) -> std::string {
        return species ? species->GetDisplayName(count) : mission->target;
    };
    const std::string_view organ = mission->OrgameName();
    switch (levelManager.WhyLost()) {
        // The herd is named in the plural, hence the count of 2. The advice on the fire button
        // follows only if the helper above finds reason for it.
        case Escaped:
            return fmt::format("The {} got away.\nA shot alarms the whole herd.{}", name(2),
                               IsCarbineHitWithoutKill(levelManager)
                                   ? "\nHold the fire button to keep firing."
                                   : "");
        case NoTargetLeft:
            // With an organ demanded, the text speaks of that shot, since animals may remain that
            // no longer allow it.
            return organ.empty() ? fmt::format("No {} is left to hunt.", name(1))
                                 : fmt::format("No {} is left for a {} shot.", name(1), organ);
        case TimeUp: return "Time ran out.";
        case Charge: return "You did not stop the charge.";
        // A loss without a known cause leaves the switch and gives an empty text.
        case None: break;
    }
    return {};
}

std::string GetUnlockInfo(const RegionData& regionData, int needCount) {
    // The name is that of the region where the medals are earned, not of the one that opens.
    return fmt::format("Obtain {} medals in {} to unlock.", needCount, regionData.RegionName);
}

}  // namespace kestrova::StringUtil
