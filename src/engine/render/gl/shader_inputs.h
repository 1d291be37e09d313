#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/render/gl/device.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/program.h"

namespace engine::gl {

/// Finds the values that a shader asks for in one draw, and with them the variant that it needs.
class ShaderInputs {
public:
    /// `worldToClip` is the setting's, fitted to the target. All three must outlive this.
    ShaderInputs(const Draw& draw, const Device::Setting& setting, const Mat4& worldToClip);

    /// One bit for each macro that may be defined.
    std::uint32_t Variant() const;
    std::string Macros() const;

    /// The program must be in use.
    void Send(const Program& program, Copies<GpuTexture>& textures) const;

private:
    /// Calls `visit(macro, isDefined)` for every macro, always in the same order.
    template <class Visitor>
    void VisitMacros(Visitor visit) const;

    /// Null when nobody has a value of that name and type.
    template <class T>
    const T* Find(PropertyName name) const;
    const Texture& TextureFor(PropertyName name) const;

    void SendProperty(const Program::Uniform& uniform, const Vec4& fallback) const;
    void SendSkin(GLint location) const;

    const Draw& draw_;
    const Shader& shader_;
    const Mat4& worldToClip_;

    /// In order of rank.
    std::array<const Properties*, 4> sources_;
};

}  // namespace engine::gl
