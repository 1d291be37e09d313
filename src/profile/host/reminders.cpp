/*
 * Schedules local reminders for restored energy, arriving gear and a player's return.
 * RegisterLocalNotification clears what this run scheduled earlier, adds the reminders anew and
 * stores how many there are. That stored count lets a later run remove them.
 */
#include "profile/host/reminders.h"

#include "profile/host/host_calls.h"
#include "profile/hunting_pass.h"
#include "profile/import_update_manager.h"
#include "profile/player_settings.h"

namespace kestrova {
namespace {

namespace chrono = std::chrono;

const StoredInt kScheduledCount{"RegisterLocalId_"};
constexpr chrono::hours kInvitationHour{13};

}  // namespace

bool Reminders::Schedule(chrono::seconds delay, std::string_view text) {
    // A delay of zero or less means there is nothing to wait for, and no id is used up.
    if (delay.count() <= 0) return false;
    // Ids run from 0 without gaps, so the next free id is also the count: five reminders take 0 to
    // 4 and store 5.
    HostCalls::SetNotification(idIndex++, chrono::milliseconds(delay).count(), "Kestrova", text);
    return true;
}

void Reminders::RegisterLocalNotification() {
    if (idIndex > 0) RemoveRegisterLocalNotification();
    if (PlayerSettings::ReadNotification(PlayerSettings::kEnergyReminder))
        RegisterEnergyNotification();
    if (PlayerSettings::ReadNotification(PlayerSettings::kDeliveryReminder))
        RegisterImportTimeNotification();
    for (const int day : {1, 3, 7}) RegisterReturnGameNotification(day);
    kScheduledCount.Set(idIndex);
}

void Reminders::RemoveRegisterLocalNotification() {
    // Uses the stored count and not idIndex, so it also clears reminders from an earlier run. The
    // host removes the ids below it.
    if (const int count = kScheduledCount.Get(); count > 0) HostCalls::ClearNotification(count);
    idIndex = 0;
    kScheduledCount.Set(0);
}

void Reminders::RegisterEnergyNotification() {
    Schedule(chrono::seconds(HuntingPass::GetEnergyFullTimes()),
             "Hey, your Hunting Pass is now restored. Come continue your Kestrova!");
}

void Reminders::RegisterImportTimeNotification() {
    const chrono::seconds delay(ImportUpdateManager::Instance().AlramManagerRegister());
    if (Schedule(delay, "Gear is now shipped to you. Come and try!")) Log::Info("Notification=  1");
}

void Reminders::RegisterReturnGameNotification(int day) {
    const engine::LocalTime now = engine::WallClock::Get().LocalNow();
    // Flooring to local midnight drops the time of day. At 20:00 with day 1, the reminder is due
    // at 13:00 tomorrow, 17 hours or 61200 seconds away.
    const auto due = chrono::floor<chrono::days>(now) + chrono::days(day) + kInvitationHour;
    Schedule(chrono::duration_cast<chrono::seconds>(due - now),
             "Come back, more quests wait you to finish!");
}

}  // namespace kestrova
