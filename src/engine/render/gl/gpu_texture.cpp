/*
 * Gives textures their GL storage and render textures their framebuffers. Binding a texture sends
 * what its revision or sampling shows to have changed. Binding a target builds its framebuffers
 * the first time, attaching the same texture copies that shaders sample, so a drawn picture needs
 * no further copy. A multisampled target is the exception: it is drawn into a renderbuffer, and
 * must be resolved before its texture holds the picture.
 */
#include "engine/render/gl/gpu_texture.h"

#include "engine/core/log.h"

namespace engine::gl {
namespace {

GLenum StorageFormat(TextureFormat format) {
    switch (format) {
        case TextureFormat::ARGB1555: return GL_RGB5_A1;
        case TextureFormat::Depth24: return GL_DEPTH_COMPONENT24;
        case TextureFormat::RGBA32: break;
    }
    return GL_RGBA8;
}

GLint ShrinkingFilter(const Sampling& sampling) {
    const bool nearest = sampling.filter == Filter::Nearest;
    // A mipmapped filter would make a picture that has only its first level incomplete, and it
    // would sample as black. Trilinear therefore falls back to linear here.
    if (!sampling.mips) return nearest ? GL_NEAREST : GL_LINEAR;
    if (sampling.filter == Filter::Trilinear) return GL_LINEAR_MIPMAP_LINEAR;
    return nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
}

void Apply(const Sampling& sampling) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, ShrinkingFilter(sampling));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    sampling.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    // A wrap that is neither Clamp nor Repeat repeats across and clamps up and down.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                    sampling.wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    sampling.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Upload(const Texture& texture) {
    // A render texture has no pixels to send, only storage of one level for the GPU to fill.
    if (dynamic_cast<const RenderTexture*>(&texture)) {
        glTexStorage2D(GL_TEXTURE_2D, 1, StorageFormat(texture.Format()), texture.Width(),
                       texture.Height());
        return;
    }
    texture.WithPixels([](const Image& image) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.Pixels().data());
    });
}

}  // namespace

void GpuTexture::Bind(const Texture& texture) {
    // Changing storage that the frame has drawn with makes a software GL finish those draws first,
    // so a picture that changes, such as the glyphs, goes into new storage. Render textures keep
    // theirs, which framebuffers hold.
    const bool isRedrawn = revision_ >= 0 && revision_ != texture.Revision();
    if (isRedrawn && !dynamic_cast<const RenderTexture*>(&texture)) texture_.Renew();
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
    if (revision_ == texture.Revision() && sampling_ == texture.sampling) return;

    if (revision_ != texture.Revision()) Upload(texture);
    // The smaller levels are made from the first, so this follows the upload. The sampling is set
    // even when only the pixels changed, because a renewed texture starts with the GL's defaults.
    if (texture.sampling.mips) glGenerateMipmap(GL_TEXTURE_2D);
    Apply(texture.sampling);
    revision_ = texture.Revision();
    sampling_ = texture.sampling;
}

void GpuTarget::Bind(const RenderTexture& target, Copies<GpuTexture>& textures) {
    const RenderTexture::Layout& layout = target.GetLayout();
    if (layout.isWindow) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!isBuilt_) Build(target, textures);
    glBindFramebuffer(GL_FRAMEBUFFER, layout.samples > 1 ? multisampled_.Name() : plain_.Name());
}

void GpuTarget::Build(const RenderTexture& target, Copies<GpuTexture>& textures) {
    const int samples = target.GetLayout().samples;
    const auto attachTexture = [&](GLenum attachment, const Texture& texture) {
        GpuTexture& copy = textures.Of(texture);
        // Binding makes the storage if there is none yet; a texture without any cannot be drawn
        // into.
        copy.Bind(texture);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, copy.Name(), 0);
    };
    const auto attachBuffer = [&](GLenum attachment, RenderbufferHandle& buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        // One sample is passed as 0, because for 1 the GL may pick more, and the buffer would then
        // not match a plain texture in the same framebuffer.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format,
                                         target.Width(), target.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };

    glBindFramebuffer(GL_FRAMEBUFFER, plain_.Name());
    attachTexture(GL_COLOR_ATTACHMENT0, target);
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.Name());
        attachBuffer(GL_COLOR_ATTACHMENT0, samples_, StorageFormat(target.Format()));
    }
    // The depth goes to the framebuffer bound last, which is the one that will be drawn into: the
    // multisampled one if there is one, else the plain one.
    if (target.DepthTexture()) {
        attachTexture(GL_DEPTH_ATTACHMENT, *target.DepthTexture());
    } else if (target.GetLayout().depth == RenderTexture::Depth::Buffer) {
        attachBuffer(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24);
    }

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("cannot draw into the texture \"{}\" of {}x{}", target.Name(), target.Width(),
                   target.Height());
    }
    // Set even after a failure, so that the complaint is logged once and not at each bind.
    isBuilt_ = true;
}

void GpuTarget::Resolve(const RenderTexture& target) {
    if (target.GetLayout().samples <= 1) return;
    const int width = target.Width();
    const int height = target.Height();
    // A blit obeys the scissor, so one left by the last draw would cut off part of the picture.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain_.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Pixels cannot be read straight from a multisampled framebuffer, so reading moves to the
    // resolved one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_.Name());
}

}  // namespace engine::gl
