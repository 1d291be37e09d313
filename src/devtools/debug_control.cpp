/*
 * Moves the saved mission progress of two regions up and down and shows it on labels. OnStart
 * fetches the region names before anything else, because progress keys, steps and labels are built
 * from them together with the mode at `index`. Step, changeMode and ClickRandom change that state
 * and then call Initlevel, which reads the profile again, so the labels hold no count of their
 * own.
 */
#include "devtools/debug_control.h"

#include "content/assets/asset_manager.h"
#include "content/data/data_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/screen.h"
#include "engine/core/system.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

constexpr int kMedalsForNextRegion = 60;

void Show(const Ref<engine::ui::Label>& label, std::string_view text) {
    if (label) label->text = text;
}

}  // namespace

void DebugControl::Describe(Description<DebugControl>& type) {
    type.Field("label1", &DebugControl::label1)
        .Field("label2", &DebugControl::label2)
        .Field("label11", &DebugControl::label11)
        .Field("label3", &DebugControl::label3)
        .Field("debugTestPerformanceLevelLabel", &DebugControl::debugTestPerformanceLevelLabel);
    type.Method("ClickLeft1", &DebugControl::ClickLeft1)
        .Method("ClickRight1", &DebugControl::ClickRight1)
        .Method("ClickLeft2", &DebugControl::ClickLeft2)
        .Method("ClickRight2", &DebugControl::ClickRight2)
        .Method("changeMode", &DebugControl::changeMode)
        .Method("ClickRandom", &DebugControl::ClickRandom)
        .Method("unlockNewSence", &DebugControl::unlockNewSence)
        .Method("Delete", &DebugControl::Delete);
}

void DebugControl::OnStart() {
    const std::vector<RegionData*>& regions = DataManager::GetRegionDataList(true);
    // With fewer than two regions the second name stays empty, which unlockNewSence takes as
    // nothing to unlock.
    if (!regions.empty()) regionName1 = regions[0]->RegionName;
    if (regions.size() > 1) regionName2 = regions[1]->RegionName;
    Initlevel();
    ShowInfo();
}

void DebugControl::changeMode() {
    // The four modes wrap around: from 3 the index goes back to 0.
    index = (index + 1) % modeName.size();
    Initlevel();
}

void DebugControl::ClickRandom() {
    PlayerDataManager::debugRandomLevel = !PlayerDataManager::debugRandomLevel;
    Initlevel();
}

void DebugControl::unlockNewSence() {
    if (regionName2.empty()) return;
    PlayerDataManager::SetCurrentRegionState(regionName2);
    PlayerDataManager::AddHaveStarCount(regionName1, kMedalsForNextRegion);
}

void DebugControl::Delete() {
    AssetManager::DeleteFile();
}

// Progress is kept apart for each mode, so the key must be built again after changeMode.
std::string DebugControl::KeyOf(const std::string& region) const {
    return PlayerDataManager::ProgressKey(region, modeName[index]);
}

// Progress runs from 0 to the number of missions, both included. With 10 missions, 9 may step to
// 10 and then no further, and the label, which adds one, reads 11. Without a mission list a step
// up is refused, but a step down still works.
void DebugControl::Step(const std::string& region, int by) {
    const auto* missions = DataManager::GetLevelDataList(region, modeName[index]);
    const int progress = PlayerDataManager::GetRegionLevelProgress(KeyOf(region));
    const bool canStep = by < 0 ? progress > 0 : missions && progress < std::ssize(*missions);
    if (canStep) PlayerDataManager::SetRegionLevelProgress(KeyOf(region), progress + by);
    Initlevel();
}

void DebugControl::Initlevel() {
    const auto nextMission = [this](const std::string& region) {
        return std::to_string(PlayerDataManager::GetRegionLevelProgress(KeyOf(region)) + 1);
    };
    Show(label1, nextMission(regionName1));
    Show(label2, nextMission(regionName2));
    Show(label11, engine::EnumName(modeName[index]));
    Show(label3, PlayerDataManager::debugRandomLevel ? "Sort" : "Random");
}

// Filled once, from OnStart; a later change of screen size does not reach the label.
void DebugControl::ShowInfo() {
    const engine::Screen& screen = engine::Screen::Get();
    const engine::SystemInfo& system = engine::System::Get().Info();
    Show(debugTestPerformanceLevelLabel,
         fmt::format("Screen Hight={}Sceen Width={}Memory={}Graphic={}Performance={}",
                     screen.Height(), screen.Width(), system.systemMemoryMb,
                     system.graphicsMemoryMb, engine::EnumName(DeviceTier())));
}

}  // namespace kestrova
