#include "engine/platform/window.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestSize{320, 240};

/// The kinds of desktop that are there to try. Left to itself, SDL would fall back on a driver
/// whose windows nobody can see.
const char* DesktopDrivers() {
    const bool hasWayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    return hasWayland ? "x11,wayland" : "x11";
}

SDL_Window* OpenHidden(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
        settings.size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

}  // namespace

Window::Display::Display() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // A finger must not count a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format(
            "cannot open a display ({}); start the game from a desktop, with DISPLAY set",
            SDL_GetError()));
    }

    // The game takes no typing, and an input method would swallow its keys.
    SDL_StopTextInput();
}

Window::Display::~Display() {
    SDL_Quit();
}

Window::Window(const WindowSettings& settings)
    : window_(OpenHidden(settings), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_) {
        throw std::runtime_error(fmt::format(
            "cannot start OpenGL ES 3 ({}); install libgl1-mesa-dri, libgl1, libegl1 and libgles2",
            SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);

    // Where the driver can, a late frame is shown at once instead of waiting a whole refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (settings.fullScreen) ToggleFullScreen();
}

void Window::Reveal() {
    SDL_ShowWindow(window_.get());
}

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToScreen(const Vec2& point) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return Vec2(point.x, static_cast<float>(size.y) - point.y) * Vec2(SizeInPixels()) / Vec2(size);
}

void Window::ToggleFullScreen() {
    const bool isFull = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::KeepDisplayAwake(bool awake) {
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace engine
