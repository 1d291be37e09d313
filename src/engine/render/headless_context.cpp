/*
 * Starts OpenGL ES 3 through EGL on Mesa's surfaceless platform, with an off-screen pbuffer as the
 * surface to draw to. Construction either leaves the context current on the calling thread or
 * shuts the display down and throws; destruction lets go of the context before ending the display.
 */
#include "engine/render/headless_context.h"

#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

bool MakeContextCurrent(EGLDisplay display, int width, int height) {
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;

    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count must be checked before the
    // config is used.
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) return false;

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    return surface && context && eglMakeCurrent(display, surface, surface, context);
}

}  // namespace

HeadlessContext::HeadlessContext(int width, int height)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    if (MakeContextCurrent(display_, width, height)) return;
    // Read before eglTerminate, which would overwrite the error. The destructor does not run when
    // the constructor throws, so the display is ended here.
    const EGLint error = eglGetError();
    eglTerminate(display_);
    throw std::runtime_error(fmt::format(
        "cannot start OpenGL ES 3 (EGL error {:#x}); install libegl1, libgles2 and libgl1-mesa-dri",
        error));
}

HeadlessContext::~HeadlessContext() {
    // Ending the display frees the surface and the context with it.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display_);
    eglReleaseThread();
}

bool HeadlessContext::IsAnyCurrent() {
    // Without a current context, glGetString returns null.
    return glGetString(GL_VERSION) != nullptr;
}

}  // namespace engine
