#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A texture that cameras and blits draw into. It reads bilinearly, clamped and without mips, and
/// its top row is v = 0 like any other picture's.
class RenderTexture : public Texture {
public:
    /// A `Readable` depth buffer is a texture itself and rules multisampling out.
    enum class Depth { None, Buffer, Readable };

    struct Layout {
        int width = 1;
        int height = 1;
        Depth depth = Depth::None;
        TextureFormat format = TextureFormat::RGBA32;
        int samples = 1;

        /// Stands for the window, which can be drawn into but not read by a shader.
        bool isWindow = false;

        friend bool operator==(const Layout&, const Layout&) = default;
    };

    RenderTexture(std::string name, const Layout& layout);

    const Layout& GetLayout() const { return layout_; }

    bool AddTo(Fingerprint& print) const override {
        Texture::AddTo(print);
        return false;
    }

    /// Null unless the depth is `Readable`.
    const std::shared_ptr<RenderTexture>& DepthTexture() const { return depthTexture_; }

private:
    Layout layout_;
    std::shared_ptr<RenderTexture> depthTexture_;
};

/// Lends render textures, so that effects need not make new ones every frame.
class RenderTexturePool {
public:
    /// Its contents are undefined. It returns to the pool when the last pointer to it goes.
    std::shared_ptr<RenderTexture> Take(const RenderTexture::Layout& layout);

    /// Frees what nobody has taken for a while.
    void EndFrame();

private:
    struct Entry {
        RenderTexture::Layout layout;
        std::shared_ptr<RenderTexture> texture;
        int idleFrames = 0;
    };

    std::vector<Entry> entries_;
};

}  // namespace engine
