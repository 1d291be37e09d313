/*
 * Compiles a shader pass into a GL program and lists its uniforms, each with the source its value
 * comes from. Both stages are compiled in any case, but linking and listing go ahead only while
 * the program is valid. A failure is kept as text, quoting the line of code at fault where the log
 * gives its number.
 */
#include "engine/render/gl/program.h"

#include <array>

#include <fmt/format.h>

#include "engine/render/gl/shader_prelude.h"
#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

constexpr std::string_view kTexelSuffix = "Texel";
constexpr GLsizei kLongestText = 512;

/// Line numbers mean little once includes are pasted in, so the line itself is quoted.
std::string Explain(std::string_view log, std::string_view code) {
    const std::string_view complaint = Split(log, '\n').front();
    // In a log such as "ERROR: 0:12: syntax error" the line number follows "0:", so 12 is read and
    // lines[11] quoted. The number stays 0 when none is found.
    const std::size_t start = complaint.find("0:");
    std::size_t number = 0;
    if (start != std::string_view::npos) {
        std::from_chars(complaint.data() + start + 2, complaint.data() + complaint.size(), number);
    }
    const std::vector<std::string_view> lines = Split(code, '\n');
    if (number == 0 || number > lines.size()) return fmt::format("rejected: {}", complaint);
    return fmt::format("{}, in \"{}\"", complaint, Trim(lines[number - 1]));
}

Program::Source SourceOf(std::string_view name) {
    if (name == "uToWorld") return Program::Source::ToWorld;
    if (name == "uNormalToWorld") return Program::Source::NormalToWorld;
    if (name == "uWorldToClip") return Program::Source::WorldToClip;
    // The GL reports an array uniform under the name of its first element.
    if (name == "uSkin[0]") return Program::Source::Skin;
    if (name.ends_with(kTilingSuffix)) return Program::Source::Tiling;
    return name.ends_with(kTexelSuffix) ? Program::Source::Texel : Program::Source::Property;
}

}  // namespace

Program::Program(const ShaderPass& pass, const std::string& macros) {
    // The version directive has to come first, and the macros precede the preludes so that these
    // can test them.
    const std::string head = fmt::format("#version 300 es\n#define MOST_BONES {}\n{}{}", kMostBones,
                                         macros, kCommonPrelude);
    Attach(GL_VERTEX_SHADER, fmt::format("{}{}{}", head, kVertexPrelude, pass.vertex));
    Attach(GL_FRAGMENT_SHADER, fmt::format("{}{}{}", head, kFragmentPrelude, pass.fragment));
    if (IsValid()) Link();
    if (IsValid()) ListUniforms();
}

void Program::Attach(GLenum stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // The validity check keeps a fragment stage's complaint from replacing that of a broken vertex
    // stage.
    if (compiled == GL_FALSE && IsValid()) {
        std::array<char, kLongestText> log{};
        glGetShaderInfoLog(shader, kLongestText, nullptr, log.data());
        fault_ = Explain(log.data(), code);
    }

    // The program keeps it alive from here on.
    glAttachShader(name_, shader);
    glDeleteShader(shader);
}

void Program::Link() {
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked != GL_FALSE) return;

    std::array<char, kLongestText> log{};
    glGetProgramInfoLog(name_, kLongestText, nullptr, log.data());
    // A link fault belongs to neither stage alone, so there is no code to quote from.
    fault_ = Explain(log.data(), "");
}

void Program::ListUniforms() {
    // Setting a uniform acts on the program in use, so this must precede the sampler units below.
    Use();
    GLint count = 0;
    GLint nextUnit = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, kLongestText> text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, index, kLongestText, nullptr, &size, &type, text.data());
        const GLint location = glGetUniformLocation(name_, text.data());

        std::string_view name = text.data();
        const Source source = SourceOf(name);
        // What remains is the texture's own name: "_MainTexTexel" becomes "_MainTex".
        if (source == Source::Texel) name.remove_suffix(kTexelSuffix.size());
        uniforms_.push_back({name, source, location, type, nextUnit});
        // Samplers get units 0, 1, 2 in the order listed. The entry above records the unit before
        // it moves on, so the two agree; for other types that number has no use.
        if (type == GL_SAMPLER_2D) glUniform1i(location, nextUnit++);
    }
}

}  // namespace engine::gl
