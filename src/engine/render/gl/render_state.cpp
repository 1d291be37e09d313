/*
 * Puts a render state into effect as GL calls for blending, colour writes, culling, depth and
 * polygon offset. `Apply` does this anew for each call, with one helper to turn a capability on or
 * off and two to translate the engine's blend modes and depth tests into GL's constants.
 */
#include "engine/render/gl/render_state.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// The target's alpha ends up as coverage, whatever happens to its colour.
void SetBlendFactors(Blend blend) {
    switch (blend) {
        case Blend::Off: return;
        case Blend::Alpha:
            // Alpha has its own source factor of one: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 =
            // 0.75. With the colour's factor it would give 0.25 + 0.25 = 0.5.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                       GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The alpha factors zero and one keep the target's alpha, so adding light leaves coverage
        // as it was.
        case Blend::Add: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::AddAlpha: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

GLenum Comparison(DepthTest test) {
    switch (test) {
        case DepthTest::Less: return GL_LESS;
        case DepthTest::Equal: return GL_EQUAL;
        case DepthTest::Greater: return GL_GREATER;
        case DepthTest::Always: return GL_ALWAYS;
        case DepthTest::LessEqual: break;
    }
    return GL_LEQUAL;
}

}  // namespace

void Apply(const RenderState& state, bool isMirrored) {
    Switch(GL_BLEND, state.blend != Blend::Off);
    SetBlendFactors(state.blend);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);

    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    glFrontFace(isMirrored ? GL_CCW : GL_CW);

    // A test that is off costs a software GL less than one that always passes.
    Switch(GL_DEPTH_TEST, state.depthTest != DepthTest::Always || state.depthWrite);
    glDepthFunc(Comparison(state.depthTest));
    // GL writes no depth while the test is disabled, which is why `Always` keeps the test on when
    // depth is written.
    glDepthMask(state.depthWrite);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
    glPolygonOffset(state.depthOffset, state.depthOffset);
}

}  // namespace engine::gl
