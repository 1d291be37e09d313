#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/handles.h"
#include "engine/render/shader.h"

namespace engine::gl {

/// One variant of one pass of a shader, compiled.
class Program {
public:
    /// Where a uniform's value comes from.
    enum class Source { Property, Tiling, Texel, ToWorld, NormalToWorld, WorldToClip, Skin };

    struct Uniform {
        /// For `Texel`, the name of the texture that is measured.
        PropertyName name;
        Source source;
        GLint location;
        GLenum type;

        /// A sampler's texture unit.
        GLint unit;
    };

    /// `macros` are lines of #define. Code that does not compile gives an invalid program.
    Program(const ShaderPass& pass, const std::string& macros);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsValid() const { return fault_.empty(); }

    /// The compiler's first complaint and the line of code that it is about.
    const std::string& Fault() const { return fault_; }

    void Use() const { glUseProgram(name_); }
    const std::vector<Uniform>& Uniforms() const { return uniforms_; }

private:
    void Attach(GLenum stage, const std::string& code);
    void Link();
    void ListUniforms();

    GLuint name_ = glCreateProgram();
    std::string fault_;
    std::vector<Uniform> uniforms_;
};

}  // namespace engine::gl
