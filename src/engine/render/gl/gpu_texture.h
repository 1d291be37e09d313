#pragma once

#include <optional>

#include "engine/render/gl/handles.h"
#include "engine/render/render_texture.h"

namespace engine::gl {

/// A texture's storage.
class GpuTexture {
public:
    /// Binds it to the active unit, sending the pixels and the sampling first where they changed.
    void Bind(const Texture& texture);

    GLuint Name() { return texture_.Name(); }

private:
    TextureHandle texture_;
    std::optional<Sampling> sampling_;
    int revision_ = -1;
};

/// The framebuffer of a render texture.
class GpuTarget {
public:
    /// Binds it for drawing, building it first when it is new.
    void Bind(const RenderTexture& target, Copies<GpuTexture>& textures);

    /// Brings what has been drawn into the texture and binds that for reading. It does work only
    /// for a multisampled target.
    void Resolve(const RenderTexture& target);

private:
    void Build(const RenderTexture& target, Copies<GpuTexture>& textures);

    FramebufferHandle plain_;
    FramebufferHandle multisampled_;
    RenderbufferHandle samples_;
    RenderbufferHandle depth_;
    bool isBuilt_ = false;
};

}  // namespace engine::gl
