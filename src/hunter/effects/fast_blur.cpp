/*
 * Blurs a camera's picture in temporary textures and copies the result to the destination. Both
 * effects go through BlurInTurns, which sets up two pictures of one size and leaves the passes to
 * the caller's function. FastBlur also keeps the result with a fingerprint of its settings, so
 * that RenderAgain can copy it out without blurring; BlurShadow blurs afresh each time at full
 * size.
 */
#include "hunter/effects/fast_blur.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace kestrova {
namespace {

using engine::Graphics;
using engine::RenderTexture;

constexpr int kMostIterations = 15;
constexpr float kLeastSpread = 0.5f;
constexpr float kMostSpread = 6;

/// Draws `source` into a smaller picture and has `blur` work on that, with a spare of its size.
/// Answers the blurred picture.
template <class Blur>
std::shared_ptr<RenderTexture> BlurInTurns(const RenderTexture& source, RenderTexture& destination,
                                           int halvings, Blur blur) {
    Graphics& graphics = Graphics::Get();
    // Each halving is one shift: 1920 by 1080 with 2 halvings gives 480 by 270. A side never falls
    // below one pixel.
    const int width = std::max(source.GetLayout().width >> halvings, 1);
    const int height = std::max(source.GetLayout().height >> halvings, 1);
    auto picture = graphics.Temporary(width, height);
    auto spare = graphics.Temporary(width, height);

    graphics.Blit(source, *picture);
    // `blur` may swap the two pointers, but must leave its result in `picture`, which is what gets
    // copied out and returned.
    blur(picture, spare);
    graphics.Blit(*picture, destination);
    return picture;
}

}  // namespace

void FastBlur::Describe(Description<FastBlur>& type) {
    type.Field("downsample", &FastBlur::downsample)
        .Field("blurSize", &FastBlur::blurSize)
        .Field("blurIterations", &FastBlur::blurIterations)
        .Field("blurShader", &FastBlur::blurShader);
}

void FastBlur::OnStart() {
    if (!blurShader) SetEnabled(false);
}

void FastBlur::OnDisable() {
    kept_ = {};
}

// Whatever changes the blurred picture belongs in here; a setting left out would let RenderAgain
// show a stale one.
engine::Fingerprint FastBlur::Settings(const RenderTexture& source) const {
    return engine::Fingerprint().Add(source.Width(), source.Height(), downsample, blurSize,
                                     blurIterations, blurShader);
}

bool FastBlur::RenderAgain(RenderTexture& destination) {
    // The destination stands in for the source here, so reuse relies on both having the same size.
    // False means that nothing was drawn.
    if (!kept_.picture || kept_.settings.Update(Settings(destination))) return false;
    Graphics::Get().Blit(*kept_.picture, destination);
    return true;
}

void FastBlur::Render(const RenderTexture& source, RenderTexture& destination) {
    engine::Material blurMaterial(blurShader);
    kept_.settings = Settings(source);
    kept_.picture = BlurInTurns(source, destination, downsample, [&](auto& picture, auto& spare) {
        for (int turn = 0; blurShader && turn < blurIterations; ++turn) {
            // The size is scaled down with the picture, so 3.5 at 2 halvings becomes 0.875, which
            // still spans 3.5 pixels of the full picture. Each further turn reaches one pixel
            // more: 0.875, then 1.875.
            blurMaterial.SetFloat("_Parameter",
                                  std::ldexp(blurSize, -downsample) + static_cast<float>(turn));
            // The second pass writes back into `picture`, so no swap is needed.
            Graphics::Get().Blit(*picture, *spare, blurMaterial, 0);
            Graphics::Get().Blit(*spare, *picture, blurMaterial, 1);
        }
    });
}

void BlurShadow::Describe(Description<BlurShadow>& type) {
    type.Field("Iterations", &BlurShadow::Iterations).Field("Spread", &BlurShadow::Spread);
}

void BlurShadow::OnStart() {
    blurMaterial_.shader = engine::Shader::Find("Hidden/OutterLineShapeBlur");
    if (auto* camera = Object().GetComponent<engine::Camera>()) {
        camera->replacementShader = engine::Shader::Find("Custom/BlurShadowMat");
    }
}

void BlurShadow::Render(const RenderTexture& source, RenderTexture& destination) {
    Iterations = std::clamp(Iterations, 0, kMostIterations);
    Spread = std::clamp(Spread, kLeastSpread, kMostSpread);
    BlurInTurns(source, destination, 0, [this](auto& picture, auto& spare) {
        for (int turn = 0; blurMaterial_.shader && turn < Iterations; ++turn) {
            // With a spread of 0.7 the taps lie 0.5 pixels out in the first turn and 1.2 in the
            // second.
            const float reach = 0.5f + static_cast<float>(turn) * Spread;
            Graphics::Get().BlitFourTaps(
                *picture, *spare, blurMaterial_,
                {{{reach, reach}, {-reach, reach}, {reach, -reach}, {-reach, -reach}}});
            // A turn is a single pass into the spare, so the swap makes its result the next turn's
            // input and, after the last, the answer.
            std::swap(picture, spare);
        }
    });
}

}  // namespace kestrova
