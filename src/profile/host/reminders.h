#pragma once

#include <chrono>
#include <string_view>

namespace kestrova {

/// The reminders that the host shows while the player is away.
///
/// Their ids count up from 0 and the count is stored, so that the next launch can cancel them.
class Reminders {
public:
    /// On leaving: a full pass, a delivered part, and an invitation after one, three and seven
    /// days.
    static void RegisterLocalNotification();

    /// On returning.
    static void RemoveRegisterLocalNotification();

    static void RegisterEnergyNotification();
    static void RegisterImportTimeNotification();
    static void RegisterReturnGameNotification(int day);

private:
    /// False, with nothing scheduled, unless the delay is positive.
    static bool Schedule(std::chrono::seconds delay, std::string_view text);

    static inline int idIndex = 0;
};

}  // namespace kestrova
