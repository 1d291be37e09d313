#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

/// The surface that the game is shown on, real or imagined. Screen positions are in pixels from the
/// bottom left, y up.
class Screen : public Service<Screen> {
public:
    Screen(int width, int height) { Resize(width, height); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }
    float Aspect() const { return Size().x / Size().y; }

    void Resize(int width, int height) {
        width_ = std::max(width, 1);
        height_ = std::max(height, 1);
    }

    /// Dots per inch; 0 when unknown.
    float dpi = 0;

    /// Idle seconds after which the display may sleep; none keeps it awake.
    std::optional<int> sleepTimeout;

private:
    int width_ = 1;
    int height_ = 1;
};

}  // namespace engine
