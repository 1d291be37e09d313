#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "screens/screen_panel.h"

namespace kestrova {

/// Four switches: music, sounds, and the reminders of a full pass and of a delivered part.
class UISettingObject final : public ScreenPanel {
public:
    static void Describe(Description<UISettingObject>& type);

    Ref<engine::ui::Sprite> MusicSprite, SoundSprite, NotificationSprite, NotificationSprite2;
    Ref<engine::ui::Label> MusicLabel, SoundLabel, NotificationLabel, NotificationLabel2;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Click(std::string_view name) override;
    void UpdateState();
};

}  // namespace kestrova
