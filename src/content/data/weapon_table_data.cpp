/*
 * Turns the flat list of rows into one table per piece of gear, and adds upgrades to a base row on
 * request. Loading relies on the order of the list: a base row opens a table, and the upgrade rows
 * after it go there. Sales are settled in the same pass, before the base row is stored. Later
 * reads go through WithLevels, which starts from a copy of the base, so the stored rows stay as
 * loaded.
 */
#include "content/data/weapon_table_data.h"

#include "content/services.h"
#include "framework/core/performance_manager.h"

namespace kestrova {
namespace {

using WeaponType = WeaponData::WeaponType;
using WeaponDataType = WeaponData::WeaponDataType;

constexpr std::array kWeeklyLists{WeaponType::DisCount1, WeaponType::DisCount2,
                                  WeaponType::DisCount3};

// The sale counts from the first start, so each player has their own end time: with a discountTime
// of 48 it lasts two days. Owning the gear ends it early.
bool IsTimedSaleOn(const WeaponData& row) {
    ContentServices& services = ContentServices::Get();
    const engine::UtcTime end = services.FirstStartTime() + std::chrono::hours(row.discountTime);
    return end >= engine::WallClock::Get().UtcNow() &&
           !services.GearStateOf(row.tableName).IsOwned();
}

/// Puts a base row on the sale lists that it belongs to now, or takes its discount away.
void SettleDiscount(WeaponData& row, WeaponTableData::NameLists& lists) {
    if (row.discountType < 0) return;

    if (row.discountType == WeaponData::kTimedDiscount) {
        if (IsTimedSaleOn(row)) {
            // A timed sale does not depend on the week, so the row goes on all three weekly lists.
            for (const WeaponType list : kWeeklyLists) lists[list].push_back(row.tableName);
            return;
        }
    } else if (row.discountType == ContentServices::Get().OfferWeek()) {
        // A discountType of 0 to 2 doubles as the index into the weekly lists; at() throws for a
        // larger one.
        lists[kWeeklyLists.at(row.discountType)].push_back(row.tableName);
        return;
    } else {
        lists[WeaponType::CutOff].push_back(row.tableName);
    }
    // Reached when no sale is on now: the timed one is over or the gear is owned, or it is another
    // week's turn. With the type at -1 and a factor of 1 the row counts as full price.
    row.discountType = -1;
    row.discountAmount = 1;
}

}  // namespace

WeaponTableData::Tables WeaponTableData::GetAllTables(std::vector<WeaponData> list,
                                                      NameLists& weaponDataNameClass) {
    Tables tables;
    WeaponTableData* open = nullptr;
    weaponDataNameClass.clear();
    for (WeaponData& row : list) {
        if (row.weaponDataType != WeaponDataType::BaseData) {
            // The lowest tier fits no new sights, so the aiming pose must not move for one.
            if (IsLowestTier()) row.twoPosX = row.twoPosY = row.twoPosZ = 0;
            // Upgrade rows ahead of the first base row have no table to go to and are dropped.
            if (open) open->AddUpdateWeaponData(std::move(row));
            continue;
        }

        weaponDataNameClass[WeaponData::GetType(row.weaponType)].push_back(row.tableName);
        // This must come before the row is moved into its table, so that the stored base carries
        // the settled discount.
        SettleDiscount(row, weaponDataNameClass);
        if (const auto [entry, isNew] = tables.try_emplace(row.tableName); isNew) {
            open = &entry->second;
            open->SetBaseData(std::move(row));
        }
    }
    return tables;
}

void WeaponTableData::SetBaseData(WeaponData weaponData) {
    mBaseData = std::move(weaponData);
}

void WeaponTableData::AddUpdateWeaponData(WeaponData weaponData) {
    // A base row has kind -1, for which at() throws, so only upgrade rows may be passed.
    UpdateWeaponData.at(WeaponData::KindOf(weaponData.weaponDataType))
        .push_back(std::move(weaponData));
}

const WeaponData& WeaponTableData::CurrentData() const {
    const GearState state = ContentServices::Get().GearStateOf(mBaseData.tableName);
    // The gear state word is the key, so an upgrade leads to a new entry instead of changing an
    // old one. References into a std::map survive later insertions, which keeps records already
    // handed out valid. Add all rows before the first call, since a cached sum is not built again.
    const auto [entry, isNew] = currentByState_.try_emplace(state.word);
    if (isNew) entry->second = WithLevels([state](int kind) { return state.Level(kind); });
    return entry->second;
}

WeaponData WeaponTableData::GetMaxData() const {
    // WithLevels stops at the end of each kind's rows, so a huge grade simply means all of them.
    return GetUpgradeData(std::numeric_limits<int>::max());
}

WeaponData WeaponTableData::GetUpgradeData(int grade) const {
    return WithLevels([grade](int) { return grade; });
}

WeaponData WeaponTableData::WithLevels(const std::function<int(int)>& levelOf) const {
    WeaponData sum = mBaseData;
    for (int kind = 0; kind < kKindCount; ++kind) {
        const std::vector<WeaponData>& rows = UpdateWeaponData[kind];
        // Level 2 adds rows 0 and 1. Kinds are added in enum order, which matters for the fields
        // where the last row wins.
        for (int i = 0; i < levelOf(kind) && i < std::ssize(rows); ++i) AddUpgrade(sum, rows[i]);
    }
    return sum;
}

void WeaponTableData::AddUpgrade(WeaponData& sum, const WeaponData& row) const {
    using Row = WeaponData;
    // These fields hold increments: a base damage of 100 with rows of 10 and 15 gives 125 at level
    // 2.
    for (const auto field :
         {&Row::damage, &Row::minPower, &Row::maxPower, &Row::Shake, &Row::batteryLife,
          &Row::loadSpeed, &Row::PutOnTime, &Row::shock, &Row::frequency, &Row::Quality}) {
        sum.*field += row.*field;
    }
    sum.magazineCapacity += row.magazineCapacity;
    // Replaced, not summed: the result carries the cost of the last row added.
    sum.cost = row.cost;

    // Poses are offsets from the base, so the last row decides.
    for (const auto field : {&Row::onePosX, &Row::onePosY, &Row::onePosZ, &Row::oneEulerX,
                             &Row::oneEulerY, &Row::oneEulerZ}) {
        sum.*field = mBaseData.*field + row.*field;
    }
    // Only a zoom row may move the aiming position; a later row of another kind would otherwise
    // reset it to the base.
    if (row.weaponDataType == WeaponDataType::ZoomUpgrade) {
        for (const auto field : {&Row::twoPosX, &Row::twoPosY, &Row::twoPosZ})
            sum.*field = mBaseData.*field + row.*field;
    }
    if (row.sightType != SightType::Undefine) sum.sightType = row.sightType;
}

const std::vector<WeaponData>& WeaponTableData::GetUpdateWeaponList(int type) const {
    static const std::vector<WeaponData> none;
    // The empty list is static because the caller gets a reference, which must outlive the call.
    return type >= 0 && type < kKindCount ? UpdateWeaponData[type] : none;
}

const WeaponData* WeaponTableData::GetUpdateWeaponData(int type, int index) const {
    const std::vector<WeaponData>& rows = GetUpdateWeaponList(type);
    return index >= 1 && index <= std::ssize(rows) ? &rows[index - 1] : nullptr;
}

bool WeaponTableData::GetUpdatePartState(int type) const {
    // The first level speaks for the whole kind, and a kind without rows gives false.
    const WeaponData* first = GetUpdateWeaponData(type, 1);
    return first && first->isNeedUpdatePart;
}

bool WeaponTableData::IsUpgradeFinishData() const {
    const GearState state = ContentServices::Get().GearStateOf(mBaseData.tableName);
    for (int kind = 0; kind < kKindCount; ++kind) {
        // One kind below its last row is enough to say no. A kind without rows has nothing left to
        // buy and does not hold the result back.
        if (state.Level(kind) < std::ssize(UpdateWeaponData[kind])) return false;
    }
    return true;
}

}  // namespace kestrova
