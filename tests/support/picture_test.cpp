/*
 * Lets tests draw into a 64 by 64 picture and compare its colours. Call Capture before At, which
 * reads only the stored picture.
 */
#include "support/picture_test.h"

#include <fmt/format.h>

namespace support {

using engine::Color;

PictureTest::PictureTest() : EngineTest({.width = kSide, .height = kSide}) {
    engine::Graphics::Get().samples = 1;
}

void PictureTest::Capture() {
    picture = engine::Graphics::Get().Capture();
}

Color PictureTest::At(float x, float y) const {
    // Viewport y runs upwards and rows run downwards: (0.25, 0.75) becomes pixel (16, 16). Keep x
    // below 1 and y above 0, as those edges give 64, one past the last pixel.
    const glm::ivec2 place(engine::Vec2(x, 1 - y) *
                           engine::Vec2(picture.Width(), picture.Height()));
    return picture.At(place.x, place.y).ToColor();
}

testing::Matcher<Color> LooksLike(const Color& wanted, float tolerance) {
    const auto near = [&](const char* name, float Color::*channel) {
        return testing::Field(name, channel, testing::FloatNear(wanted.*channel, tolerance));
    };
    return testing::AllOf(near("r", &Color::r), near("g", &Color::g), near("b", &Color::b));
}

}  // namespace support

void engine::PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}
