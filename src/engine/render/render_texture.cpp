/*
 * Builds textures to draw into, with a second one for readable depth, and lends them out from a
 * pool that recognises a free texture by its reference count.
 */
#include "engine/render/render_texture.h"

namespace engine {
namespace {

constexpr int kMostIdleFrames = 120;

Sampling SamplingFor(TextureFormat format) {
    // The GL cannot filter depths.
    return {format == TextureFormat::Depth24 ? Filter::Nearest : Filter::Bilinear, Wrap::Clamp,
            false};
}

}  // namespace

RenderTexture::RenderTexture(std::string name, const Layout& layout)
    : Texture(std::move(name), glm::max(glm::ivec2(layout.width, layout.height), 1), layout.format,
              SamplingFor(layout.format)),
      layout_(layout) {
    if (layout.depth != Depth::Readable) return;
    // The pool compares the layout that was asked for, not this changed one, so a request for
    // several samples still finds its texture again.
    layout_.samples = 1;
    depthTexture_ = std::make_shared<RenderTexture>(
        path + " depth", Layout{Width(), Height(), Depth::None, TextureFormat::Depth24});
}

std::shared_ptr<RenderTexture> RenderTexturePool::Take(const RenderTexture::Layout& layout) {
    for (Entry& entry : entries_) {
        // The pool holds one pointer itself, so a count above 1 means that somebody still uses the
        // texture.
        if (entry.texture.use_count() > 1 || entry.layout != layout) continue;
        entry.idleFrames = 0;
        // The last borrower may have changed the sampling.
        entry.texture->sampling = SamplingFor(layout.format);
        return entry.texture;
    }
    entries_.push_back({layout, std::make_shared<RenderTexture>("Temporary", layout)});
    return entries_.back().texture;
}

void RenderTexturePool::EndFrame() {
    for (Entry& entry : entries_) ++entry.idleFrames;
    // Frames count from the last `Take`, even while the texture is lent. One held for longer
    // leaves the pool but lives on with its borrower.
    std::erase_if(entries_, [](const Entry& entry) { return entry.idleFrames > kMostIdleFrames; });
}

}  // namespace engine
