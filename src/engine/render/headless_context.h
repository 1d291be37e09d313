#pragma once

namespace engine {

/// An OpenGL ES 3 context that needs no display. It is current on this thread while it lives.
class HeadlessContext {
public:
    /// The size is that of the hidden surface that takes a window's place. Throws
    /// `std::runtime_error`, saying what to install, when there is no such GL.
    HeadlessContext(int width, int height);
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    /// Whether this thread has a GL context, this kind or a window's.
    static bool IsAnyCurrent();

private:
    void* display_;
};

}  // namespace engine
