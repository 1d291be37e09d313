#pragma once

#include <string>

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/projector.h"
#include "engine/ui/label.h"

namespace kestrova {

/// Runs the engine's sample scene: a model whose gait is picked from a list and kept in the save,
/// its projected shadow, and a debug panel that switches the image effect.
///
/// It disables itself unless the scene sets every field.
class SampleStage final : public engine::Component {
public:
    static void Describe(engine::Description<SampleStage>& type);

    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::ClipPlayer> model;

    /// Each button below it is named after a clip of the model.
    engine::Ref<engine::SceneObject> gaitList;
    engine::Ref<engine::ui::Label> caption;

    /// The camera sees only the model, and has the same beam as the projector.
    engine::Ref<engine::Camera> shadowCamera;
    engine::Ref<engine::Projector> shadowProjector;
    engine::Ref<engine::ImageEffect> effect;

private:
    void Choose(const std::string& gait);
};

}  // namespace kestrova
