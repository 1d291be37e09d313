#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/draw.h"
#include "engine/render/render_texture.h"

namespace engine::gl {

/// The engine's one door to the GL. It needs a current context from construction to destruction,
/// and is the only thing that may change that context's state.
class Device {
public:
    /// What a draw is combined with.
    struct Setting {
        const Shader& shader;
        std::size_t pass = 0;
        const Mat4& worldToClip;

        /// The engine's own values: the view, the light, the lightmap. They outrank the material's.
        const Properties& scene;

        /// When not empty, the triangles to draw in place of the draw's submesh.
        std::span<const std::uint32_t> choice;

        /// A flat draw, such as a blit, ignores whatever the pass says about depth and culling.
        bool isFlat = false;
    };

    Device();
    ~Device();

    bool IsSoftware() const;

    /// What follows is drawn into `target`, and the previous target is ready to be sampled.
    void SetTarget(const RenderTexture& target);

    /// Clears the depth, and the colour when one is given.
    void Clear(const std::optional<Color>& color);
    void Submit(const Draw& draw, const Setting& setting);

    /// Copies the window's picture into the present target, which is not multisampled.
    void CopyFromWindow();

    /// Waits for the drawing to end. Afterwards no target is set.
    Image Read(const RenderTexture& source);
    void Finish();

    /// Frees the copies of resources that are gone, and says what was drawn since the last call.
    /// Afterwards no target is set.
    DrawCounts EndFrame();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine::gl
