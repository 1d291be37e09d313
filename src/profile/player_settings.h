#pragma once

#include <string>

#include "profile/stored_value.h"

namespace kestrova {

/// The switches of the settings screen. All start on.
class PlayerSettings {
public:
    /// The reminders that can be switched off.
    static constexpr int kEnergyReminder = 0;
    static constexpr int kDeliveryReminder = 1;

    static bool ReadMusic() { return kMusic.IsOn(); }
    static void SaveMusic(bool on) { kMusic.SetOn(on); }
    static bool ReadSound() { return kSound.IsOn(); }
    static void SaveSound(bool on) { kSound.SetOn(on); }
    static bool ReadNotification(int n) { return Reminder(n).IsOn(); }
    static void SaveNotification(int n, bool on) { Reminder(n).SetOn(on); }

private:
    static StoredInt Reminder(int n) { return {"current_notification_" + std::to_string(n), 1}; }

    static inline const StoredInt kMusic{"current_music_", 1};
    static inline const StoredInt kSound{"current_sound_", 1};
};

}  // namespace kestrova
