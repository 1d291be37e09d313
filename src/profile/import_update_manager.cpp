/*
 * Tracks ordered parts in a list that is mirrored to storage as one text entry per place plus a
 * count. Read rebuilds the list, while adding and deleting rewrite all of it. The list is sorted
 * with the latest finish first, so the queries walk it backwards to meet the soonest order first,
 * and compare it with the current time.
 */
#include "profile/import_update_manager.h"

#include "content/assets/asset_manager.h"
#include "content/data/data_manager.h"
#include "engine/storage/preferences.h"
#include "profile/stored_value.h"

namespace kestrova {
namespace {

using Order = ImportUpdateManager::UpdateWeaponInfo;

const StoredInt kOrderCount{"current_weapon_upgrade_wait_count_"};

StoredText StoredOrder(int place) {
    return {fmt::format("weapon_upgrade_wait_info_{}", place)};
}

// The fields stand in the order that Save writes them: table name, display name, part kind,
// finish, delivery seconds. A name must not contain '#', since a sixth field makes the whole entry
// unreadable.
std::optional<Order> Parse(std::string_view text) {
    const std::vector<std::string_view> fields = engine::Split(text, '#');
    if (fields.size() != 5) return std::nullopt;
    const auto kind = engine::ParseNumber<int>(fields[2]);
    const auto finish = engine::ParseUtc(fields[3]);
    const auto seconds = engine::ParseNumber<int>(fields[4]);
    if (!kind || !finish || !seconds) return std::nullopt;

    // If the clock was set back and a 600 s delivery now seems two hours away, it is cut to 600 s
    // from now.
    const engine::UtcTime latest = UtcNow() + std::chrono::seconds(*seconds);
    return Order{*kind, std::string(fields[0]), std::min(*finish, latest), std::string(fields[1]),
                 *seconds};
}

}  // namespace

void ImportUpdateManager::Read() {
    // There cannot be more orders than keys, whatever a damaged count says.
    const int count =
        std::min(kOrderCount.Get(), Saturate(std::ssize(engine::Preferences::Get().All())));
    updateWeaponInfoList.clear();
    for (int place = 0; place < count; ++place) {
        // An unreadable entry is only skipped here; the next Save numbers the remaining orders
        // from 0 without a gap.
        if (auto order = Parse(StoredOrder(place).Get())) updateWeaponInfoList.push_back(*order);
    }
    Sort();
}

void ImportUpdateManager::Save() const {
    int place = 0;
    for (const Order& order : updateWeaponInfoList) {
        StoredOrder(place++).Set(
            fmt::format("{}#{}#{}#{}#{}", order.TableName, order.weaponDisplayName, order.Index,
                        engine::FormatUtc(order.FinishTime), order.arriveTime));
    }
    // The count decides what Read looks at. After going from three orders to two, the entry at
    // place 2 stays in storage but is no longer read.
    kOrderCount.Set(place);
}

void ImportUpdateManager::Sort() {
    std::ranges::stable_sort(updateWeaponInfoList, std::greater(), &Order::FinishTime);
}

void ImportUpdateManager::AddWeaponInfo(std::string tableName, std::string displayName, int index,
                                        int arriveTime, float time) {
    // `time` should not exceed `arriveTime`: the next Read would shorten the wait to `arriveTime`.
    updateWeaponInfoList.push_back({index, std::move(tableName),
                                    UtcNow() + engine::ToDuration(time), std::move(displayName),
                                    arriveTime});
    Sort();
    Save();
}

std::optional<Order> ImportUpdateManager::isHaveWait(std::string_view tableName, int index) const {
    for (const Order& order : updateWeaponInfoList) {
        if (order.TableName == tableName && order.Index == index) return order;
    }
    return std::nullopt;
}

void ImportUpdateManager::DeletaWeaponInfo(std::string_view tableName, int index) {
    // An order that is not found becomes an empty one, which matches no real order, so the list is
    // saved unchanged.
    DeletaWeaponInfo(isHaveWait(tableName, index).value_or(Order()));
}

void ImportUpdateManager::DeletaWeaponInfo(const Order& info) {
    // The comparison covers all fields, so a copy with a different finish time removes nothing.
    const auto order = std::ranges::find(updateWeaponInfoList, info);
    if (order != updateWeaponInfoList.end()) updateWeaponInfoList.erase(order);
    Save();
}

std::optional<Order> ImportUpdateManager::UpdateWaitTimeOk() const {
    for (auto order = updateWeaponInfoList.rbegin(); order != updateWeaponInfoList.rend();
         ++order) {
        // An arrived order whose gear cannot be loaded is passed over but stays listed, and a
        // later one may be returned in its place.
        if (order->FinishTime <= UtcNow() && isCanLoad(order->TableName)) return *order;
    }
    return std::nullopt;
}

std::int64_t ImportUpdateManager::AlramManagerRegister() const {
    const engine::UtcTime now = UtcNow();
    for (auto order = updateWeaponInfoList.rbegin(); order != updateWeaponInfoList.rend();
         ++order) {
        // Orders already due are skipped. The division drops fractions, so 90.7 s gives 90 and
        // less than a second gives 0, which is distinct from -1 for none.
        if (order->FinishTime > now) return (order->FinishTime - now) / std::chrono::seconds(1);
    }
    return -1;
}

bool ImportUpdateManager::isCanLoad(std::string_view name) {
    const WeaponTableData* table = DataManager::GetWeaponTableData(name);
    const AssetManager* assets = AssetManager::Instance();
    // A missing table entry or asset manager counts as not loadable, which makes UpdateWaitTimeOk
    // hold the order back.
    return table && assets && assets->IsCanLoadAsset(table->BaseData().weaponName);
}

}  // namespace kestrova
