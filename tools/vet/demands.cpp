/*
 * Answers whether a level's demands can be met with the gear open to the player by then. Gear is
 * gathered from the game's own tables and judged by the game's own check, so the answers follow
 * the rules of play.
 */
#include "vet/demands.h"

#include "content/data/data_manager.h"
#include "missions/weapon_adviser.h"

namespace vet {
namespace {

using namespace kestrova;
using WeaponType = WeaponData::WeaponType;

std::ptrdiff_t PlaceOf(std::string_view region) {
    const auto& regions = DataManager::GetRegionDataList();
    // A region that is not listed gets the place after the last one, so gear tied to it counts as
    // locked for every listed region.
    return std::ranges::find(regions, region, &RegionData::RegionName) - regions.begin();
}

}  // namespace

std::vector<const WeaponTableData*> AllGear() {
    std::vector<const WeaponTableData*> gear;
    // Relies on the types being numbered from 0 without gaps, with `Other` last.
    for (int type = 0; type <= static_cast<int>(WeaponType::Other); ++type) {
        for (const std::string& name :
             DataManager::GetWeaponNameList(static_cast<WeaponType>(type))) {
            gear.push_back(DataManager::GetWeaponTableData(name));
        }
    }
    return gear;
}

int MedalsIn(std::string_view region) {
    int medals = 0;
    for (const LevelData& level : DataManager::GetLevelDataList())
        medals += level.RegionName == region ? level.medalValue : 0;
    return medals;
}

bool Meets(const WeaponData& gear, const LevelData& level) {
    return WeaponIntelligenceCheckManager::LevelDataRequireIsOk(level, gear).isOk;
}

bool CanBeMet(const LevelData& level) {
    const auto someMeets = [&](auto isOfKind) {
        return std::ranges::any_of(AllGear(), [&](const WeaponTableData* table) {
            const WeaponData& base = table->BaseData();
            // Gear from the level's own region counts as unlocked; an empty region means from the
            // start.
            const bool isUnlocked = base.unlockRegion.empty() ||
                                    PlaceOf(base.unlockRegion) <= PlaceOf(level.RegionName);
            return isOfKind(base) && base.cost >= 0 && isUnlocked &&
                   Meets(table->GetMaxData(), level);
        });
    };
    const auto isWeapon = [](const WeaponData& gear) {
        return gear.weaponType != WeaponType::TVG && gear.weaponType != WeaponType::ORV;
    };
    const auto isFourth = [&](const WeaponData& gear) {
        if (!level.isTruckDamperRequire() && !level.isTruckSpringRequire())
            return gear.weaponType == WeaponType::TVG;
        return gear.weaponType == WeaponType::ORV && gear.inWater == level.motionBoat;
    };
    // The two may be met by different pieces of gear, and the second is asked for only if the
    // level names such a requirement.
    return someMeets(isWeapon) && (level.requireTypeFour.empty() || someMeets(isFourth));
}

}  // namespace vet
