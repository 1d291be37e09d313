/*
 * Writes and checks data tables for developers. Save turns a list of record names into CSV files,
 * taking the column names from the engine's type information, and adds made-up sample rows for
 * WeaponData alone. WeaponDataCheck goes through the weapons of one type, holds the maximum data
 * of each against those before it, and only logs what is out of order. BalancePanel offers these
 * checks and the simulations as described methods.
 */
#include "devtools/table_tools.h"

#include <array>
#include <fstream>

#include "content/data/data_manager.h"
#include "content/data/data_reader.h"
#include "devtools/economy_simulation.h"
#include "engine/core/enum_names.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/system.h"

namespace kestrova {
namespace {

using engine::FormatNumber;
using Action = WeaponData::WeaponAction;
using RowKind = WeaponData::WeaponDataType;
using GearType = WeaponData::WeaponType;

const engine::TypeInfo* FindRecord(std::string_view name) {
    using engine::TypeOf;
    static const engine::TextMap<const engine::TypeInfo*> records{
        {"AchievementData", &TypeOf<AchievementData>()},
        {"AnimalAudioData", &TypeOf<AnimalAudioData>()},
        {"AnimalData", &TypeOf<AnimalData>()},
        {"AnimationEventData", &TypeOf<AnimationEventData>()},
        {"BodyData", &TypeOf<BodyData>()},
        {"LevelData", &TypeOf<LevelData>()},
        {"PackageData", &TypeOf<PackageData>()},
        {"PlayerXpData", &TypeOf<PlayerXpData>()},
        {"RandomAnimData", &TypeOf<RandomAnimData>()},
        {"RegionData", &TypeOf<RegionData>()},
        {"TipsData", &TypeOf<TipsData>()},
        {"WeaponAudioData", &TypeOf<WeaponAudioData>()},
        {"WeaponData", &TypeOf<WeaponData>()},
    };
    const auto found = records.find(name);
    // Null for a name that is not in the map, which Save takes as its signal to stop.
    return found == records.end() ? nullptr : found->second;
}

/// What every sample row has.
void FillSample(WeaponData& row) {
    row.cost = engine::Random::Get().Range(100, 300);
    row.damage = static_cast<float>(engine::Random::Get().Range(110, 130));
    // Built from the action and the sight, so both must be set before this is called.
    row.description =
        fmt::format("{}#{}", engine::EnumName(row.weaponAction), engine::EnumName(row.sightType));
}

void AddSampleWeapons(std::vector<WeaponData>& rows) {
    struct Make {
        Action action;
        SightType sight;
        const char* model;
        const char* fire;
    };
    constexpr std::array<Make, 4> kMakes{{
        {Action::NoAuto, SightType::Normal, "shotgun_raton300", "SparkyMuzzleFire_shotgun"},
        {Action::NoAuto, SightType::Scope, "rifle_hummingbird5000", "SniperMuzzleFire"},
        {Action::Auto, SightType::Normal, "assaultrifle_atlas35", "SparkyMuzzleFire_auto"},
        {Action::SemiAuto, SightType::Scope, "rifle_ar27", "SniperMuzzleFire"},
    }};
    constexpr std::size_t kCount = 20;

    for (std::size_t number = 0; number < kCount; ++number) {
        // The makes repeat in turn: number 6 is make 2, the assault rifle. The same index is cast
        // to the weapon type below, so a change in the order of kMakes changes the types too.
        const std::size_t make = number % kMakes.size();
        WeaponData& row = rows.emplace_back();
        row.tableName = fmt::format("Gun_{}", number);
        row.weaponType = static_cast<GearType>(make);
        row.weaponAction = kMakes[make].action;
        row.sightType = kMakes[make].sight;
        row.weaponName = kMakes[make].model;
        row.weaponfireName = kMakes[make].fire;
        // Odd numbers fall on makes 1 and 3, the two with a scope.
        row.isUseInfrared = number % 2 == 1;
        row.minPower = static_cast<float>(engine::Random::Get().Range(1, 5));
        // Ten above the minimum, but at most 12: a minimum of 1 gives 11, and 2 or more gives 12.
        row.maxPower = std::min(row.minPower + 10, 12.0f);
        if (make == 0) {
            row.magazinType = WeaponData::MagazineType::Internal;
            row.numsShot = 10;
        }
        FillSample(row);
    }
}

void AddSampleUpgrades(std::vector<WeaponData>& rows) {
    constexpr std::array<std::pair<RowKind, std::string_view>, 4> kParts{{
        {RowKind::QualityUpgrade, "muzzle"},
        {RowKind::QualityUpgrade, "muzzle"},
        {RowKind::CapacityUpgrade, "magazine"},
        {RowKind::ZoomUpgrade, "sight"},
    }};
    constexpr int kLevels = 5;

    // One row that keeps the default kind and name comes before the upgrades.
    FillSample(rows.emplace_back());
    // Four parts of five levels make 20 rows. The muzzle is listed twice, so each of its names,
    // such as upd_rifle_a_muzzle_01, comes up twice.
    for (const auto& [kind, part] : kParts) {
        for (int level = 1; level <= kLevels; ++level) {
            WeaponData& row = rows.emplace_back();
            row.weaponDataType = kind;
            row.weaponName = fmt::format("upd_rifle_a_{}_{:02}", part, level);
            FillSample(row);
        }
    }
}

std::string SampleWeaponLines() {
    std::vector<WeaponData> rows;
    AddSampleWeapons(rows);
    AddSampleUpgrades(rows);

    std::string lines;
    for (const WeaponData& row : rows) {
        // The break comes before each row because the header line that Save builds has none at its
        // end.
        lines += '\n';
        for (const engine::FieldInfo& field : engine::TypeOf<WeaponData>().fields) {
            // The same fields in the same order as in the header, each with a comma after it, so
            // the columns line up.
            lines += field.print(&row) + ',';
        }
    }
    return lines;
}

void CheckRows(const WeaponData& base, const WeaponData& full) {
    // Shake is tested on the maximum data, the battery and the shots below on the base data.
    if (full.Shake < 0) Log::Info("shake Erroo!!!!!{}", base.tableName);
    if (base.sightType == SightType::Scope && base.batteryLife <= 0) {
        Log::Info("SightErro!!!{}", base.weaponDisplayName);
    }
    if (base.weaponType == GearType::Shotgun && base.numsShot <= 1) {
        Log::Info("Shot gun sumshot{}", base.numsShot);
    }
}

void CheckOrder(const WeaponData& earlier, const WeaponData& later) {
    const auto report = [&](std::string_view word, float WeaponData::*value) {
        Log::Info("{}{} {}{} {}", word, earlier.tableName, FormatNumber(earlier.*value),
                  later.tableName, FormatNumber(later.*value));
    };
    // A later weapon may equal an earlier one, but is reported if it falls below it in battery
    // life, damage or power. Shake works the other way and is reported if it rises.
    if (later.batteryLife < earlier.batteryLife) report("BatteryLift===", &WeaponData::batteryLife);
    if (later.damage < earlier.damage) report("Damge===", &WeaponData::damage);
    if (later.maxPower < earlier.maxPower) report("Power===", &WeaponData::maxPower);
    if (later.Shake > earlier.Shake) report("Shake===", &WeaponData::Shake);
}

}  // namespace

std::filesystem::path TableToolsFolder() {
    return engine::System::Get().Info().dataFolder / "MainFile";
}

void SaveTxt(const std::filesystem::path& fullPath, std::string_view str) {
    // A failure here is not lost: without the folder the file cannot open, and the write below
    // reports it.
    std::error_code reportedBelow;
    std::filesystem::create_directories(fullPath.parent_path(), reportedBelow);
    // Appends, so earlier text is kept and each call adds to the end.
    std::ofstream file(fullPath, std::ios::app);
    // The flush makes a failed write show in the stream's state here, and not at closing, when
    // nothing tests it.
    if (!(file << str << '\n' << std::flush)) Log::Error("Cannot write {}", fullPath.string());
}

void WeaponDataCheck(WeaponData::WeaponType type) {
    std::vector<WeaponData> earlier;
    for (const std::string& name : DataManager::GetWeaponNameList(type)) {
        const WeaponTableData& table = *DataManager::GetWeaponTableData(name);
        WeaponData full = table.GetMaxData();
        CheckRows(table.BaseData(), full);
        // Compares with all the earlier weapons, not just the last: four names give 0 + 1 + 2 + 3
        // = 6 comparisons.
        for (const WeaponData& other : earlier) CheckOrder(other, full);
        earlier.push_back(std::move(full));
    }
}

void SaveCsv::Save(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const engine::TypeInfo* record = FindRecord(name);
        // An unknown name is logged and ends the whole run: names before it have been handled,
        // those after it are not reached.
        if (!record) return Log::Info("{}", name);

        const std::filesystem::path path = TableToolsFolder() / (name + ".csv");
        Log::Info("{}", path.string());
        Log::Info("{}", record->fields.size());
        std::string text;
        for (const engine::FieldInfo& field : record->fields) text += field.name + ',';
        if (record == &engine::TypeOf<WeaponData>()) text += SampleWeaponLines();
        if (!engine::WriteFile(path, text)) Log::Error("Cannot write {}", path.string());
    }
}

void DataTest::DataNode::Describe(Description<DataNode>& type) {
    type.Field("mName", &DataNode::mName)
        .Field("mCount", &DataNode::mCount)
        .Field("mWidth", &DataNode::mWidth)
        .Field("mHeight", &DataNode::mHeight);
}

void DataTest::OnStart() {
    const auto rows = DataReader::LoadImportData<DataNode>("datatest");
    if (!rows) return;
    for (const DataNode& row : *rows) {
        Log::Info("mName={} mCount={} mWidth={} mHeight={}", row.mName, row.mCount,
                  FormatNumber(row.mWidth), FormatNumber(row.mHeight));
    }
}

void BalancePanel::Describe(Description<BalancePanel>& type) {
    type.Method("SimulateCash", &BalancePanel::SimulateCash)
        .Method("SimulateGold", &BalancePanel::SimulateGold)
        .Method("CheckWeapons", &BalancePanel::CheckWeapons);
}

void BalancePanel::SimulateCash() {
    testValue(false);
}

void BalancePanel::SimulateGold() {
    testValue(true);
}

void BalancePanel::CheckWeapons() {
    // Each type gets a list of its own, so a rifle is not compared with a pistol.
    for (const GearType type :
         {GearType::Rifle, GearType::Shotgun, GearType::AssaultRifles, GearType::Pistol}) {
        WeaponDataCheck(type);
    }
}

}  // namespace kestrova
