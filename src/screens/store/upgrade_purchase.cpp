/*
 * Sells the next level of the selected part. ClickUpgrade charges, then either installs the level
 * at once or places an order that takes time. Orders hurried with SpeedUpClick or from the order
 * dialog end in FinishImport, which removes the order and installs the level. Install stores the
 * new state and redraws the bench if it still shows that gear, while UpdateImportTime keeps the
 * countdown and the hurry price current.
 */
#include "content/data/weapon_table_data.h"
#include "framework/ui/ui_manager.h"
#include "profile/achievement_manager.h"
#include "profile/audio_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/currency_store.h"
#include "screens/store/import_dialogs.h"
#include "screens/store/upgrade_bench.h"
#include "screens/store/upgrade_texts.h"

namespace kestrova {
namespace {

void Report(std::string_view name, std::string_view value) {
    HostBridge::FlurrySend(HostBridge::FlurryWeaponUpgradeTitle, name, value);
}

}  // namespace

void UIWeaponUpgradeObject::ClickUpgrade(Payment preferred) {
    const WeaponData* row = NextRow();
    // A part already on order cannot be paid for twice, and a row without a positive price is not
    // sold.
    if (!row || info || (row->cost <= 0 && row->cost2 <= 0)) return;

    // The preferred currency gives way when the row lacks it: a cost of 0 with a cost2 of 20 takes
    // gold from either button, and a cost2 of 0 takes cash.
    const bool isGold = row->cost <= 0 || (preferred == Payment::Gold && row->cost2 > 0);
    const std::string_view currency = isGold ? "gold" : "money";
    if (!(isGold ? PayGoldOrOpenStore(row->cost2) : PayCashOrOpenStore(row->cost))) {
        return HostBridge::FlurrySend(HostBridge::FlurryBuyJumpEvent, currency, "upgrade_weapon");
    }

    // Gold skips the delivery even when the row has an import time.
    if (isGold || row->importTime <= 0) {
        Install(*mWeaponTableData, currentindex, CurrentLevel() + 1);
    } else {
        Order(*row);
    }
    Sounds().PlaySound(AudioManager::UIWeaponUpgrade);

    // These name the selection as the purchase has left it.
    const std::string event = fmt::format("{}_Upgrade_{}", mCurrentShowWeaponName, currency);
    Report(event, fmt::format("{}{}", PartName(currentindex), CurrentLevel() + 1));
    Report(event + "player_level", std::to_string(PlayerDataManager::GetPlayerLevel()));
}

void UIWeaponUpgradeObject::Order(const WeaponData& row) {
    // Stored in the frame that takes the cash, so that no way out of the dialog can lose it.
    ImportUpdateManager::Instance().AddWeaponInfo(mCurrentShowWeaponName, row.weaponDisplayName,
                                                  currentindex, row.importTime,
                                                  static_cast<float>(row.importTime));
    // Picks the new order up into info, so the price area turns to the countdown behind the
    // dialog.
    ShowWeaponInfo(currentindex);

    // A list that is still settling may move the selection while the dialog is open.
    const auto finish = [this, table = mWeaponTableData, kind = currentindex,
                         level = CurrentLevel() + 1](const Boxed&) {
        FinishImport(*table, kind, level);
    };
    UIManager::Instance()->OpenDialog("ImportTips", finish, {},
                                      {row.weaponDisplayName, row.importCost(), row.importTime});
    Report("need_import_time", mCurrentShowWeaponName);
}

void UIWeaponUpgradeObject::SpeedUpClick() {
    // Charges the price last computed for display. Without an order the payment is not attempted.
    if (info && PayForSpeedUp(speedCoins)) {
        FinishImport(*mWeaponTableData, currentindex, CurrentLevel() + 1);
    }
}

void UIWeaponUpgradeObject::FinishImport(const WeaponTableData& table, int kind, int level) {
    const std::string& name = table.BaseData().tableName;
    // Goes before Install, whose redraw looks for a waiting order and would otherwise find this
    // one again.
    ImportUpdateManager::Instance().DeletaWeaponInfo(name, kind);
    Install(table, kind, level);
    Report("import_time_click", name);
}

void UIWeaponUpgradeObject::Install(const WeaponTableData& table, int kind, int level) {
    const std::string& name = table.BaseData().tableName;
    // Starts from the stored state of the given table rather than from the selection, which may
    // have moved on.
    const GearState state = GearState{OwnedGear::GetWeaponState(name)}.WithLevel(kind, level);
    OwnedGear::SaveWeaponState(name, state.word);
    AchievementManager::Instance().AddAchievementUpgradeWeapon(table);
    // The level is saved by now; only the redraw depends on the bench still showing this gear.
    if (&table != mWeaponTableData || !Object().IsActive()) return;

    // While the mission asks for more, the selection goes to the part that helps most.
    if (mask > 0) mask = CheckNeeds();
    const int best = BestPartFor(mask, table, state);
    // Without a part to recommend, the same part is shown again, now with the level after the one
    // just installed.
    best >= 0 ? FinishSelect(best) : ShowWeaponInfo(currentindex);
    PlayParticle();
}

void UIWeaponUpgradeObject::UpdateImportTime() {
    if (!info) return;

    // A clock that is set back never makes the wait longer than the whole delivery.
    if (info->FinishTime > UtcNow() + std::chrono::seconds(info->arriveTime)) {
        ImportUpdateManager& orders = ImportUpdateManager::Instance();
        orders.DeletaWeaponInfo(*info);
        orders.AddWeaponInfo(info->TableName, info->weaponDisplayName, info->Index,
                             info->arriveTime, static_cast<float>(info->arriveTime));
        // Fetched again so that the time left below is taken from the new order.
        info = orders.isHaveWait(info->TableName, info->Index);
    }

    const std::chrono::microseconds left = info->FinishTime - UtcNow();
    speedCoins = SpeedUpPrice(left);
    priceArea->ShowImport(left);
}

}  // namespace kestrova
