/*
 * Turns clicks on the settings screen into saved settings and draws the switches from them. The
 * panel keeps no copy of its own: a click flips the stored value, and `UpdateState` then reads the
 * values back. What is shown is therefore what was stored.
 */
#include "screens/menus/settings.h"

#include "profile/audio_manager.h"
#include "profile/player_settings.h"
#include "screens/backdrop.h"

namespace kestrova {
namespace {

using Settings = PlayerSettings;

constexpr Color kOnColor{0, 0.33f, 1, 1};
constexpr float kMusicFadeInSeconds = 1;

void ShowSwitch(engine::ui::Sprite& sprite, engine::ui::Label& label, bool isOn) {
    sprite.sprite = isOn ? "BT_ON" : "BT_OFF";
    label.text = isOn ? "ON" : "OFF";
    // The colour is set both ways, or a label once switched on would keep its blue after being
    // switched off.
    label.color = isOn ? kOnColor : Color();
}

void SwitchMusic() {
    // The new value is saved before the music is touched, and the next line reads it back to
    // choose between stopping and starting.
    Settings::SaveMusic(!Settings::ReadMusic());
    if (!Settings::ReadMusic()) return Sounds().Stop(AudioManager::MenuMusic);
    // Music fades in over one second, while switching it off stops it without a fade being asked
    // for here.
    Sounds().PlayMusic(AudioManager::MenuMusic, true, kMusicFadeInSeconds);
}

void SwitchReminder(int reminder) {
    Settings::SaveNotification(reminder, !Settings::ReadNotification(reminder));
}

}  // namespace

void UISettingObject::Describe(Description<UISettingObject>& type) {
    type.Field("MusicSprite", &UISettingObject::MusicSprite)
        .Field("MusicLabel", &UISettingObject::MusicLabel)
        .Field("SoundSprite", &UISettingObject::SoundSprite)
        .Field("SoundLabel", &UISettingObject::SoundLabel)
        .Field("NotificationSprite", &UISettingObject::NotificationSprite)
        .Field("NotificationLabel", &UISettingObject::NotificationLabel)
        .Field("NotificationSprite2", &UISettingObject::NotificationSprite2)
        .Field("NotificationLabel2", &UISettingObject::NotificationLabel2);
}

void UISettingObject::Open(UIState*, const Arguments&) {
    ShowBackdrop(Backdrop::Blurred);
    UpdateState();
    FadeScreen(true);
}

void UISettingObject::Click(std::string_view name) {
    // Returns before the redraw, as the screen is being left. A name that matches none of the
    // buttons changes no setting and merely redraws the switches.
    if (name == "settting_close") return BackState();
    if (name == "music_button") SwitchMusic();
    if (name == "sound_button") Settings::SaveSound(!Settings::ReadSound());
    if (name == "pass_button") SwitchReminder(Settings::kEnergyReminder);
    if (name == "upgrade_button") SwitchReminder(Settings::kDeliveryReminder);
    UpdateState();
}

void UISettingObject::UpdateState() {
    ShowSwitch(*MusicSprite, *MusicLabel, Settings::ReadMusic());
    ShowSwitch(*SoundSprite, *SoundLabel, Settings::ReadSound());
    ShowSwitch(*NotificationSprite, *NotificationLabel,
               Settings::ReadNotification(Settings::kEnergyReminder));
    ShowSwitch(*NotificationSprite2, *NotificationLabel2,
               Settings::ReadNotification(Settings::kDeliveryReminder));
}

}  // namespace kestrova
