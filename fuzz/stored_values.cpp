// The profile's stored values, as a damaged or edited save may hold them. Each line of the input is
// one preference: a kind ('i', 'f' or anything else for text), the key, '=' and the value.

#include "engine/storage/preferences.h"
#include "profile/player_data_manager.h"
#include "support.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;

// Turns one line into one preference: "icoins=5" stores the integer 5 under "coins". An empty
// line, or one without '=', stores nothing.
void Store(std::string_view line) {
    if (line.empty()) return;
    const char kind = line.front();
    line.remove_prefix(1);
    // The first '=' ends the key and later ones belong to the value, so "ta=b=c" stores the text
    // "b=c" under "a".
    const std::size_t cut = line.find('=');
    if (cut == std::string_view::npos) return;
    const std::string key(line.substr(0, cut));
    const std::string value(line.substr(cut + 1));
    engine::Preferences& stored = engine::Preferences::Get();
    // A value that does not start with a number is stored as 0.
    if (kind == 'i') return stored.SetInt(key, std::atoi(value.c_str()));
    // `strtof` also accepts "nan" and "inf", so the profile can meet numbers that are not finite.
    if (kind == 'f') return stored.SetFloat(key, std::strtof(value.c_str(), nullptr));
    stored.SetText(key, value);
}

/// What the menus read of the profile as they open.
void ReadProfile() {
    (void)Profile::GetCurrentCoinsOne();
    (void)Profile::GetCurrentCoinsTwo();
    (void)Profile::UseCoinsOne(50);
    (void)Profile::UseCoinsTwo(5);
    (void)Profile::GetPlayerEnergy();
    (void)Profile::UsePlayerEnergy(2, true);
    Profile::UpdatePlayerEnergy();
    (void)Profile::GetEnergyFullTimes();
    (void)Profile::GetNexRecordTimeOk();
    (void)Profile::GetPlayerLevel();
    (void)Profile::GetPlayerLevelProgress();
    (void)Profile::GetPlayerLevelupReward();
    (void)Profile::AddPlayerValue(120);
    (void)Profile::GetBounsCount();
    (void)Profile::GetSevenDayReward();
    (void)Profile::GetFreeDataTimes();
    (void)Profile::GetCurrentFreeTimes();
    (void)Profile::GetAdsTimes();
    (void)Profile::GetWeeksFromFirstStartGame();
    (void)Profile::GetCurrentSpecialOfferState();
    (void)Profile::GetGameTimes();
    (void)Profile::GetCurrentRegionName();
    (void)Profile::GetHaveStarCount(Profile::GetCurrentRegionName());
    (void)Profile::GetRegionLevelProgress(
        Profile::ProgressKey(Profile::GetCurrentRegionName(), LevelData::MissionMode::LevelMode));
    (void)Profile::GetCurrentSelectMission(Profile::GetCurrentRegionName());
    (void)Profile::GetWeaponState(Profile::GetCurrentUseWeapon());
    (void)Profile::UseCurrentDrink();
    (void)Profile::UseCurrentBattery();
    (void)Profile::ReadMusic();
    (void)Profile::ReadNotification(1);
}

}  // namespace
}  // namespace kestrova

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& runtime = fuzz::Runtime();
    // The preferences last as long as the process, so they are cleared first. Otherwise a failure
    // could depend on keys that an earlier input had stored.
    engine::Preferences::Get().DeleteAll();
    for (const std::string_view line : engine::Split(fuzz::Bytes(data, size), '\n')) {
        kestrova::Store(line);
    }
    // This follows the storing, so that whatever it reads comes from the input.
    kestrova::PlayerDataManager::Init();
    kestrova::ReadProfile();
    // The first pass spends and adds as well as reads, so the second meets the profile as those
    // calls left it.
    kestrova::ReadProfile();
    runtime.Step(1.0 / 60);
    return 0;
}
