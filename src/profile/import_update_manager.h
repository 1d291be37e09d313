#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// The upgrade parts that have been ordered and are on their way. Every change is stored at once.
class ImportUpdateManager : public Singleton<ImportUpdateManager> {
public:
    struct UpdateWeaponInfo {
        /// The part kind.
        int Index = 0;
        std::string TableName;
        engine::UtcTime FinishTime;
        std::string weaponDisplayName;

        /// The whole delivery time, in seconds.
        int arriveTime = 0;

        bool operator==(const UpdateWeaponInfo&) const = default;
    };

    /// Drops what cannot be read. No order waits longer than its whole delivery time, whatever has
    /// happened to the clock.
    void Read();
    void Save() const;

    /// The order arrives `time` seconds from now.
    void AddWeaponInfo(std::string tableName, std::string displayName, int index, int arriveTime,
                       float time);
    std::optional<UpdateWeaponInfo> isHaveWait(std::string_view tableName, int index) const;
    void DeletaWeaponInfo(std::string_view tableName, int index);
    void DeletaWeaponInfo(const UpdateWeaponInfo& info);

    /// The earliest order that has arrived and whose gear can be shown.
    std::optional<UpdateWeaponInfo> UpdateWaitTimeOk() const;

    /// Whole seconds until the next arrival that is still to come, or -1.
    std::int64_t AlramManagerRegister() const;

    static bool isCanLoad(std::string_view name);

private:
    void Sort();

    /// Latest first.
    std::vector<UpdateWeaponInfo> updateWeaponInfoList;
};

}  // namespace kestrova
