#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title;

    /// In the desktop's units, each of which may be several pixels.
    glm::ivec2 size{1280, 720};
    bool fullScreen = false;
};

/// The game's resizable window, whose OpenGL ES 3 context is current while it lives.
///
/// It must outlive the `Engine` that draws in it.
class Window {
public:
    /// Throws `std::runtime_error` with one line that says what failed and what to do.
    explicit Window(const WindowSettings& settings);

    /// It starts hidden, so that a launch that fails neither flashes nor takes the focus.
    void Reveal();

    glm::ivec2 SizeInPixels() const;

    /// From the desktop's units, top row first, to the screen positions that the game uses.
    Vec2 ToScreen(const Vec2& point) const;

    void ToggleFullScreen();
    void KeepDisplayAwake(bool awake);

    /// Shows what was drawn.
    void Present();

private:
    /// SDL's video, for as long as this lives.
    struct Display {
        Display();
        ~Display();
        Display(const Display&) = delete;
        Display& operator=(const Display&) = delete;
    };

    Display display_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
