/*
 * Sets up a model with selectable gaits, a projected shadow and a switch for an image effect.
 * OnStart checks the fields first, since OnFrame uses the camera and the effect unchecked, then
 * joins camera and projector through one shared texture and connects the gait buttons. Clicks and
 * the saved choice both go through Choose, so model, caption and save change together.
 */
#include "devtools/sample_stage.h"

#include "engine/core/log.h"
#include "engine/platform/debug_gui.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"

namespace kestrova {
namespace {

constexpr const char* kGaitKey = "sample_gait";
constexpr float kFadeSeconds = 0.5f;
constexpr int kShadowSide = 512;

constexpr engine::Rect kEffectButton{10, 10, 150, 28};
constexpr float kShadowViewTop = 36;
constexpr engine::Vec2 kShadowViewSize{152, 130};
constexpr engine::Vec2 kShadowPictureSize{80};

}  // namespace

void SampleStage::Describe(engine::Description<SampleStage>& type) {
    type.Field("model", &SampleStage::model)
        .Field("gaitList", &SampleStage::gaitList)
        .Field("caption", &SampleStage::caption)
        .Field("shadowCamera", &SampleStage::shadowCamera)
        .Field("shadowProjector", &SampleStage::shadowProjector)
        .Field("effect", &SampleStage::effect);
}

void SampleStage::OnStart() {
    if (!model || !gaitList || !caption || !shadowCamera || !shadowProjector || !effect) {
        engine::Log::Error("{}: a field of SampleStage is not set", Object().Path());
        return SetEnabled(false);
    }

    shadowCamera->target = std::make_shared<engine::RenderTexture>(
        "Shadow", engine::RenderTexture::Layout{kShadowSide, kShadowSide});
    shadowProjector->material = engine::Material::Make("Sample/Shadow");
    shadowProjector->material->SetMainTexture(shadowCamera->target);

    for (auto* button : gaitList->GetComponentsInChildren<engine::ui::Button>()) {
        // The name is copied into the handler, so a later change to the button does not alter its
        // gait.
        button->clicked.Add(this, [this, gait = button->Object().name] { Choose(gait); });
    }
    Choose(engine::Preferences::Get().GetText(kGaitKey, model->defaultClip));
}

void SampleStage::OnFrame() {
    engine::DebugGui& gui = engine::DebugGui::Get();
    // The caption is read before the click is handled, so it changes on the next frame.
    if (gui.Button(kEffectButton, effect->IsEnabled() ? "Motion blur: on" : "Motion blur: off")) {
        effect->SetEnabled(!effect->IsEnabled());
    }

    gui.Space(kShadowViewTop);
    gui.ScrollArea("Shadow", kShadowViewSize, [&] {
        gui.Picture(*shadowCamera->target, kShadowPictureSize);
        gui.Label("What the shadow\ncamera sees");
    });
}

void SampleStage::Choose(const std::string& gait) {
    // An unknown name, such as a saved gait that the model no longer has, leaves caption and save
    // as they were.
    if (!model->CrossFade(gait, kFadeSeconds)) return;
    caption->text = "Gait: " + gait;
    engine::Preferences::Get().SetText(kGaitKey, gait);
}

}  // namespace kestrova
