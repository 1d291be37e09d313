#pragma once

#include <memory>

#include "engine/core/fingerprint.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

/// Reworks the picture of the camera on its object while it is enabled. Several take turns in the
/// order in which they were added.
class ImageEffect : public Component {
public:
    /// Must fill `destination`, with `Graphics::Blit`. It may be the window, so it cannot be read.
    virtual void Render(const RenderTexture& source, RenderTexture& destination) = 0;

    /// An effect that may keep what it made says so. Where it is a camera's only effect, and the
    /// camera clears its picture and sees what it saw when it last drew (`CameraPass::View`), the
    /// camera then does not draw, and `RenderAgain` takes the place of `Render`.
    virtual bool KeepsResult() const { return false; }

    /// Fills `destination` with what it kept, and answers whether it had something to give; if
    /// not, the camera draws after all.
    virtual bool RenderAgain(RenderTexture& destination) {
        (void)destination;
        return false;
    }

private:
    friend class Graphics;

    /// What the camera saw when this effect was last given its picture.
    Fingerprint view_;
};

/// Lets earlier frames linger.
class MotionBlur final : public ImageEffect {
public:
    static void Describe(Description<MotionBlur>& type) {
        type.Field("blurAmount", &MotionBlur::blurAmount);
    }

    void OnDisable() override { trail_.reset(); }
    void Render(const RenderTexture& source, RenderTexture& destination) override;

    /// The share of the last picture that stays in the next.
    float blurAmount = 0.8f;

private:
    std::shared_ptr<Material> material_;
    std::shared_ptr<RenderTexture> trail_;
    std::int64_t lastFrame_ = 0;
};

}  // namespace engine
