#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/render/draw.h"
#include "engine/render/environment.h"
#include "engine/render/render_texture.h"

namespace engine {

class Camera;
class HeadlessContext;

namespace gl {
class Device;
}

/// Draws the scene, and gives image effects their means.
///
/// It touches no GL until something is drawn. It then uses the context that is current, which must
/// stay so while it lives, or else starts a headless one; where there is no GL at all, that first
/// call throws `std::runtime_error`.
class Graphics : public Service<Graphics> {
public:
    static constexpr int kEveryPass = -1;

    /// Needs the resources, the component registry and the scene loader, and teaches them its
    /// types.
    Graphics();
    ~Graphics();

    /// Into the current context's window, which has the size of the `Screen` and a depth buffer.
    void DrawToWindow();

    /// Into a texture of the screen's size, which is returned.
    const RenderTexture& DrawOffscreen();

    /// Draws offscreen and returns the picture, opaque.
    Image Capture();

    /// What has been drawn into a texture, alpha included.
    Image Read(const RenderTexture& texture);

    /// Waits until all that was asked for has been drawn.
    void Finish();

    /// Of the last frame.
    DrawCounts Counts() const { return counts_; }

    /// Copies `source` over the whole of `destination`, scaling it.
    void Blit(const Texture& source, RenderTexture& destination);

    /// The same through a material, which gets `source` as "_MainTex".
    void Blit(const Texture& source, RenderTexture& destination, const Material& material,
              int pass = kEveryPass);

    /// The material also gets `offsets`, given in the source's pixels, as "uTaps".
    void BlitFourTaps(const Texture& source, RenderTexture& destination, const Material& material,
                      const std::array<Vec2, 4>& offsets);

    /// A texture without depth from a pool, to which it returns when it is let go of.
    std::shared_ptr<RenderTexture> Temporary(int width, int height,
                                             TextureFormat format = TextureFormat::RGBA32);

    Environment environment;

    /// Samples a pixel. Unless set, 4 on a GPU and 1 where the GL is software.
    std::optional<int> samples;

    /// Raised as a frame is about to be drawn, for work that a frame without a picture can skip.
    Event<> drawing;

    /// What it adds is drawn as it comes, after the last camera, in pixels from the top left.
    std::function<void(DrawList&)> overlay;

private:
    gl::Device& Device();
    int Samples();
    void DrawFrame(RenderTexture& screen);
    void DrawCamera(const Camera& camera, RenderTexture& target);

    /// Whether the first two of `cameras` draw into one target, the second over the first as it
    /// is, so that `DrawPair` may draw them together.
    static bool IsPair(std::span<Camera* const> cameras);
    void DrawPair(const Camera& below, const Camera& above, RenderTexture& target);
    void DrawOverlay(RenderTexture& screen);
    void EndFrame();
    void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass,
              const Properties& extra);

    std::unique_ptr<HeadlessContext> ownContext_;
    std::unique_ptr<gl::Device> device_;
    std::unique_ptr<RenderTexture> window_;
    std::unique_ptr<RenderTexture> offscreen_;
    RenderTexturePool pool_;
    std::shared_ptr<Mesh> quad_;
    Mesh skyDome_;
    Material copying_;
    DrawCounts counts_;
};

}  // namespace engine
