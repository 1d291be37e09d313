// The tables under "Data/": the first byte picks a reader and a tier, the rest is the file.

#include "content/data/animal_data.h"
#include "content/data/data_reader.h"
#include "content/data/package_data.h"
#include "content/data/player_xp_data.h"
#include "content/data/region_data.h"
#include "content/data/sound_data.h"
#include "content/data/tier_cuts.h"
#include "content/data/weapon_table_data.h"
#include "support.h"

namespace kestrova {
namespace {

constexpr std::string_view kTable = "Fuzzed";
constexpr PerformanceLevel kTiers[] = {PerformanceLevel::Lowest, PerformanceLevel::Low,
                                       PerformanceLevel::Medium, PerformanceLevel::Hight};

// A table that cannot be read counts as one without rows, so the loops below are simply skipped.
template <class Row>
std::vector<Row> Rows() {
    return DataReader::LoadImportData<Row>(kTable).value_or(std::vector<Row>());
}

// Loads the same file as the row type or layout that `reader` stands for, and calls what works on
// the rows. Results are dropped, since only a crash or a sanitizer's report matters. `tier` has an
// effect only for readers 0, 3 and 4.
void ReadAs(std::size_t reader, PerformanceLevel tier) {
    switch (reader) {
        case 0:
            // Each level is a copy, so that `CutToTier` has a row of its own to work on.
            for (LevelData level : Rows<LevelData>()) {
                CutToTier(level, tier, tier == PerformanceLevel::Lowest);
                (void)level.OrgameName();
                (void)level.RandomAnimalName();
            }
            return;
        case 1:
            for (const AnimalData& animal : Rows<AnimalData>()) {
                (void)animal.GetAnimalHealth("Heart");
                (void)animal.GetDisplayName(2);
            }
            return;
        case 2: {
            WeaponTableData::NameLists names;
            for (const WeaponData& weapon : Rows<WeaponData>()) {
                (void)weapon.importCost();
                (void)weapon.rankRegionStr();
                (void)weapon.Effects();
            }
            // The rows of the loop above were temporary, so the table is loaded again for this
            // call.
            WeaponTableData::GetAllTables(Rows<WeaponData>(), names);
            return;
        }
        case 3: {
            std::vector<AchievementData> achievements = Rows<AchievementData>();
            CutToTier(achievements, tier);
            return;
        }
        case 4: {
            std::vector<TipsData> tips = Rows<TipsData>();
            CutToTier(tips, tier);
            return;
        }
        case 5:
            DataReader::LoadTableList<RandomAnimData>(kTable, "RandomAnimalName");
            Rows<BodyData>();
            Rows<PackageData>();
            Rows<PlayerXpData>();
            return;
        case 6:
            DataReader::LoadTable<WeaponAudioData>(kTable, "WeaponAudioName");
            DataReader::LoadTable<AnimalAudioData>(kTable, "AnimalAudioName");
            Rows<AnimationEventData>();
            DataReader::detail::Import<LevelData>(kTable, DataReader::detail::Dialect::Older);
            return;
        case 7: DataReader::LoadRegionResources(kTable); return;
        case 8: DataReader::LoadDynamicLoadPath(kTable); return;
        // Reader 9 ends up here, with the loaders that take no row type of ours.
        default:
            DataReader::LoadTable(kTable);
            DataReader::LoadList<int>(kTable);
            DataReader::LoadList<float>(kTable);
            return;
    }
}

}  // namespace
}  // namespace kestrova

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = fuzz::Bytes(data, size);
    fuzz::Runtime();
    // Forty is ten readers times four tiers, so a new reader needs a larger count. A first byte of
    // 54 gives choice 14, which is reader 3 (14 / 4) and tier 2 (14 % 4): achievements at Medium.
    // An empty input gives choice 0.
    const std::size_t choice = fuzz::TakeChoice(input, 40);
    // The file must be in place before `ReadAs`. `PutFile` also unloads unused resources, so that
    // the previous input's table is not read again under the same name.
    fuzz::PutFile(fmt::format("Data/{}.csv", kestrova::kTable), input);
    kestrova::ReadAs(choice / 4, kestrova::kTiers[choice % 4]);
    return 0;
}
