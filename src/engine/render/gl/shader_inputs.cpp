/*
 * Resolves what a shader needs for one draw by looking through four ranked sets of properties. The
 * same lookup decides which macros are defined, giving both a variant's bits and its #define
 * lines, and later supplies the values that `Send` uploads uniform by uniform. Transforms and the
 * skin come from the draw itself and the given projection instead of from the properties. The
 * object keeps references, so it serves for the length of a draw and not beyond.
 */
#include "engine/render/gl/shader_inputs.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

const PropertyName kLightmap = "uLightmap";

void SendMatrix(const Program::Uniform& uniform, const Mat4& matrix) {
    if (uniform.type == GL_FLOAT_MAT4x2) {
        // The conversion keeps the first two rows of each of the four columns, in the column order
        // that GL expects.
        return glUniformMatrix4x2fv(uniform.location, 1, GL_FALSE,
                                    glm::value_ptr(glm::mat4x2(matrix)));
    }
    if (uniform.type == GL_FLOAT_MAT3) {
        return glUniformMatrix3fv(uniform.location, 1, GL_FALSE, glm::value_ptr(Mat3(matrix)));
    }
    glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(matrix));
}

/// False when the uniform is a matrix.
bool SendVector(const Program::Uniform& uniform, const Vec4& vector) {
    switch (uniform.type) {
        case GL_BOOL:
        case GL_INT: glUniform1i(uniform.location, static_cast<GLint>(vector.x)); return true;
        case GL_FLOAT: glUniform1f(uniform.location, vector.x); return true;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &vector.x); return true;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &vector.x); return true;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &vector.x); return true;
        default: return false;
    }
}

}  // namespace

// The scene outranks the material, which outranks the globals, and the shader's defaults come
// last.
ShaderInputs::ShaderInputs(const Draw& draw, const Device::Setting& setting,
                           const Mat4& worldToClip)
    : draw_(draw),
      shader_(setting.shader),
      worldToClip_(worldToClip),
      sources_{&setting.scene, draw.material, &Shader::Globals(), &setting.shader.Defaults()} {}

template <class T>
const T* ShaderInputs::Find(PropertyName name) const {
    for (const Properties* source : sources_) {
        // A value of the right name but another type does not end the search: the sources of lower
        // rank are still asked.
        if (const T* value = std::get_if<T>(source->Find(name))) return value;
    }
    return nullptr;
}

template <class Visitor>
void ShaderInputs::VisitMacros(Visitor visit) const {
    visit("SKINNED", !draw_.skin.empty());
    // Only the scene's properties are asked, so a lightmap named by a material or a global does
    // not define the macro.
    visit("LIGHTMAP", sources_.front()->Find(kLightmap) != nullptr);
    for (const Shader::Switch& option : shader_.Switches()) {
        const Vec4* value = Find<Vec4>(option.property);
        // The fourth component is ignored: (0, 0, 0, 1) leaves the macro undefined, as does a
        // property that is not found.
        visit(option.macro, value && Vec3(*value) != Vec3(0));
    }
}

std::uint32_t ShaderInputs::Variant() const {
    std::uint32_t bits = 0;
    // Each macro shifts the earlier ones up a bit. With SKINNED on, LIGHTMAP off and one switch
    // on, the bits grow 1, 10, 101, which is 5. The numbers compare only between draws with the
    // same shader, since the switches are the shader's own.
    VisitMacros([&](std::string_view, bool isDefined) { bits = bits << 1 | (isDefined ? 1 : 0); });
    return bits;
}

std::string ShaderInputs::Macros() const {
    std::string lines;
    // Goes through the same visit as `Variant`, so equal bits for a shader mean equal text.
    VisitMacros([&](std::string_view macro, bool isDefined) {
        if (isDefined) lines += fmt::format("#define {}\n", macro);
    });
    return lines;
}

const Texture& ShaderInputs::TextureFor(PropertyName name) const {
    // The draw's own texture outranks all four sources, but for the main texture alone.
    if (draw_.texture && name == kMainTexture) return *draw_.texture;
    const auto* texture = Find<std::shared_ptr<Texture>>(name);
    return texture ? **texture : *Texture::Plain("white");
}

void ShaderInputs::Send(const Program& program, Copies<GpuTexture>& textures) const {
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (uniform.type == GL_SAMPLER_2D) {
            const Texture& texture = TextureFor(uniform.name);
            // The unit must be selected before the bind, because GL binds a texture to whichever
            // unit is active.
            glActiveTexture(GL_TEXTURE0 + uniform.unit);
            textures.Of(texture).Bind(texture);
            continue;
        }
        switch (uniform.source) {
            case Program::Source::Property: SendProperty(uniform, Vec4(0)); break;
            // Falling back to zero here would shrink the texture coordinates to a single point, as
            // `Tile` multiplies by the first two components.
            case Program::Source::Tiling: SendProperty(uniform, kNoTiling); break;
            case Program::Source::ToWorld: SendMatrix(uniform, draw_.toWorld); break;
            case Program::Source::WorldToClip: SendMatrix(uniform, worldToClip_); break;
            case Program::Source::Skin: SendSkin(uniform.location); break;
            case Program::Source::NormalToWorld:
                // The inverse transpose keeps normals perpendicular to surfaces under uneven
                // scale: where x is stretched by 2, a normal's x is halved. It does not keep their
                // length, so the vertex prelude normalizes them.
                SendMatrix(uniform, Mat4(glm::inverseTranspose(Mat3(draw_.toWorld))));
                break;
            case Program::Source::Texel: {
                const Texture& texture = TextureFor(uniform.name);
                const Vec2 size(texture.Width(), texture.Height());
                // A texture of 256 by 128 gives (1/256, 1/128, 256, 128). `SendVector` passes on
                // as many components as the uniform has.
                SendVector(uniform, Vec4(1.0f / size, size));
                break;
            }
        }
    }
}

void ShaderInputs::SendProperty(const Program::Uniform& uniform, const Vec4& fallback) const {
    const Vec4* vector = Find<Vec4>(uniform.name);
    // `SendVector` sends nothing for a matrix uniform and returns false, and only then is a matrix
    // looked up. One that is not found is sent as zeros.
    if (SendVector(uniform, vector ? *vector : fallback)) return;
    const Mat4* matrix = Find<Mat4>(uniform.name);
    SendMatrix(uniform, matrix ? *matrix : Mat4(0));
}

void ShaderInputs::SendSkin(GLint location) const {
    std::array<glm::mat3x4, kMostBones> rows;
    const std::size_t count = std::min(draw_.skin.size(), rows.size());
    for (std::size_t bone = 0; bone < count; ++bone) {
        // After the transpose, the three columns kept are the bone's first three rows. The row
        // dropped is the last, which is 0, 0, 0, 1 for an affine matrix. Bones beyond `kMostBones`
        // are not sent.
        rows[bone] = glm::mat3x4(glm::transpose(draw_.skin[bone]));
    }
    glUniformMatrix3x4fv(location, static_cast<GLsizei>(count), GL_FALSE, glm::value_ptr(rows[0]));
}

}  // namespace engine::gl
