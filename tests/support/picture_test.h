#pragma once

#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace support {

/// A test that draws, on a small square screen, and looks at the pixels.
class PictureTest : public EngineTest {
protected:
    static constexpr int kSide = 64;

    PictureTest();

    /// Draws the scene as it is.
    void Capture();

    /// The last capture's colour at a viewport point: 0..1 from the bottom left.
    engine::Color At(float x, float y) const;

    engine::Image picture;
};

/// Matches a colour whose red, green and blue are each within `tolerance` of those wanted.
testing::Matcher<engine::Color> LooksLike(const engine::Color& wanted, float tolerance = 0.02f);

}  // namespace support

namespace engine {
void PrintTo(const Color& color, std::ostream* out);
}
