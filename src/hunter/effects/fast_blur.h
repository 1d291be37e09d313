#pragma once

#include "engine/render/image_effect.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Blurs the picture of the camera on its object, at a fraction of its size. Without `blurShader`
/// it switches itself off.
///
/// It keeps the blurred picture while the camera's view holds, as behind a menu, so that the
/// landscape is not drawn again for it; the wind in the leaves then stands still behind the blur.
class FastBlur final : public engine::ImageEffect {
public:
    static void Describe(Description<FastBlur>& type);

    void OnStart() override;
    void OnDisable() override;
    void Render(const engine::RenderTexture& source, engine::RenderTexture& destination) override;
    bool KeepsResult() const override { return true; }
    bool RenderAgain(engine::RenderTexture& destination) override;

    /// How many times the picture is halved.
    int downsample = 2;
    float blurSize = 3.5f;
    int blurIterations = 1;

    /// Its first pass blurs up and down and its second across, by "_Parameter" pixels a tap.
    std::shared_ptr<engine::Shader> blurShader;

private:
    /// The last blurred picture, and what it was blurred with, for as long as these hold.
    struct Kept {
        std::shared_ptr<engine::RenderTexture> picture;
        engine::Fingerprint settings;
    };

    engine::Fingerprint Settings(const engine::RenderTexture& source) const;

    Kept kept_;
};

/// Softens the picture of the shadow camera on its object.
class BlurShadow final : public engine::ImageEffect {
public:
    static void Describe(Description<BlurShadow>& type);

    void OnStart() override;
    void Render(const engine::RenderTexture& source, engine::RenderTexture& destination) override;

    int Iterations = 2;

    /// How many pixels wider each pass reaches.
    float Spread = 0.7f;

private:
    engine::Material blurMaterial_;
};

}  // namespace kestrova
