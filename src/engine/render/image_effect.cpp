#include "engine/render/image_effect.h"

#include "engine/core/time.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

/// Beyond this, eight bits a channel round a fading picture back to itself and it never goes.
constexpr float kMostBlur = 0.92f;

}  // namespace

void MotionBlur::Render(const RenderTexture& source, RenderTexture& destination) {
    Graphics& graphics = Graphics::Get();
    const std::int64_t frame = Time::Get().Frame();
    if (trail_ && trail_->Width() == source.Width() && trail_->Height() == source.Height()) {
        if (!material_) material_ = Material::Make("Hidden/MotionBlur");

        // The trail fades over frames that were not drawn, too.
        const auto frames = static_cast<float>(std::max<std::int64_t>(frame - lastFrame_, 1));
        material_->SetFloat("_Share",
                            1 - std::pow(std::clamp(blurAmount, 0.0f, kMostBlur), frames));
        graphics.Blit(source, *trail_, *material_);
    } else {
        trail_ = graphics.Temporary(source.Width(), source.Height());
        graphics.Blit(source, *trail_);
    }
    graphics.Blit(*trail_, destination);
    lastFrame_ = frame;
}

}  // namespace engine
