/*
 * Shows one short message at a time on an object that is switched on and off. Init puts the text
 * up and books Close, Close starts the fade and books realClose, and realClose switches the object
 * off. Calling Init again during this chain starts it over.
 */
#include "framework/ui/toast_dialog.h"

#include "engine/scene/template.h"

namespace kestrova {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ToastDialog::Describe(Description<ToastDialog>& type) {
    type.Field("contentLabel", &ToastDialog::contentLabel);
    type.Field("tweenPosition", &ToastDialog::tweenPosition)
        .Field("tweenAlpha", &ToastDialog::tweenAlpha);
    type.Method("Close", &ToastDialog::Close).Method("realClose", &ToastDialog::realClose);
}

ToastDialog* ToastDialog::Create(SceneObject& parent) {
    const SceneObject* object = engine::Instantiate("ToastDialog", &parent);
    return object ? object->GetComponent<ToastDialog>() : nullptr;
}

void ToastDialog::Init(std::string_view contents, float time) {
    Object().SetActive(true);
    // Must be worked out before the next two assignments overwrite what it compares.
    const bool isNew = !isShow || contentLabel->text != contents;
    contentLabel->text = contents;
    isShow = true;
    // A Close or realClose left from the previous message would otherwise cut this one short.
    CancelCalls();
    CallLater("Close", time);

    if (!tweenPosition) tweenPosition = Object().GetComponent<engine::ui::PositionTween>();
    if (!tweenAlpha) tweenAlpha = Object().GetComponent<engine::ui::AlphaTween>();
    if (tweenAlpha) {
        // A fade that had begun must not carry on over this message.
        tweenAlpha->ResetToBeginning();
        tweenAlpha->SetEnabled(false);
    }
    if (tweenPosition && isNew) tweenPosition->Restart();
}

void ToastDialog::Close() {
    if (tweenAlpha) tweenAlpha->Restart();
    // With an Init time of 2, the fade starts at 2 seconds and the object goes off at 2.5.
    CallLater("realClose", kFadeSeconds);
}

void ToastDialog::realClose() {
    Object().SetActive(false);
    isShow = false;
}

}  // namespace kestrova
