#pragma once

#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// How long a toast stays up before it fades, in seconds.
inline constexpr float kToastSeconds = 2;

/// One short message that slides in, stays for a while and fades.
class ToastDialog final : public Component {
public:
    static void Describe(Description<ToastDialog>& type);

    /// A toast under `parent`; null when its template is missing.
    static ToastDialog* Create(SceneObject& parent);

    /// `time` is in game seconds. The text that is up already only gets more time.
    void Init(std::string_view contents, float time);
    void Close();
    void realClose();

    Ref<engine::ui::Label> contentLabel;

    /// Looked for on this object when the template names none. Either may be missing.
    Ref<engine::ui::PositionTween> tweenPosition;
    Ref<engine::ui::AlphaTween> tweenAlpha;

private:
    bool isShow = false;
};

}  // namespace kestrova
