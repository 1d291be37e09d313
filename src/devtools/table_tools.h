#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/data/weapon_data.h"

namespace kestrova {

/// Where the table tools write.
std::filesystem::path TableToolsFolder();

/// Adds a line to a file, making the file and its folder if need be.
void SaveTxt(const std::filesystem::path& fullPath, std::string_view str);

/// Logs what is amiss in one class of weapons: faulty rows, and any weapon that ends up worse than
/// one that is listed before it.
void WeaponDataCheck(WeaponData::WeaponType type);

/// Writes the columns of table records as CSV when it starts, with made-up rows for `WeaponData`.
class SaveCsv final : public Component {
public:
    static void Describe(Description<SaveCsv>& type) {
        type.Field("ClassName", &SaveCsv::ClassName);
    }

    /// Stops at the first name that is no record's.
    static void Save(const std::vector<std::string>& names);

    void OnStart() override { Save(ClassName); }

    std::vector<std::string> ClassName{"WeaponData"};
};

/// Logs the rows of the table "datatest" when it starts.
class DataTest final : public Component {
public:
    struct DataNode {
        static void Describe(Description<DataNode>& type);

        std::string mName;
        int mCount = 0;
        float mWidth = 0;
        float mHeight = 0;
    };

    void OnStart() override;
};

/// Buttons for the economy's simulation and for the check of the weapon classes.
class BalancePanel final : public Component {
public:
    static void Describe(Description<BalancePanel>& type);

    void SimulateCash();
    void SimulateGold();
    void CheckWeapons();
};

}  // namespace kestrova
