/*
 * Sets the sleep timeout and measures the screen against the standard layout. The size is read
 * once and cached, so a later resize does not alter the scales, while the dots per inch are read
 * at each call.
 */
#include "framework/core/screen_metrics.h"

#include "engine/core/screen.h"

void kestrova::KeepScreenAwake(bool awake) {
    constexpr int kSleepSeconds = 60;
    engine::Screen::Get().sleepTimeout = awake ? std::nullopt : std::optional(kSleepSeconds);
}

namespace kestrova::MyGlobalDefine {
namespace {

constexpr Vec2 kStandardSize{STANDARD_SCREEN_WIDTH, STANDARD_SCREEN_HEIGHT};
constexpr float kLeastScale = 0.6f;
constexpr float kMostScale = 1.8f;
constexpr float kUsualDpi = 143;

Vec2 FirstSeenSize() {
    static const Vec2 size = engine::Screen::Get().Size();
    return size;
}

}  // namespace

Vec2 GetScreenScale() {
    return glm::clamp(FirstSeenSize() / kStandardSize, kLeastScale, kMostScale);
}

Vec2 GetScreenScaleRec() {
    // Clamped separately, so not always the inverse: a width of 1600 gives 1.8 above but 0.6 here.
    return glm::clamp(kStandardSize / FirstSeenSize(), kLeastScale, kMostScale);
}

float GetScreenDPI() {
    const float dpi = engine::Screen::Get().dpi;
    return std::clamp(dpi > 0 ? dpi : kUsualDpi, 100.0f, 10000.0f);
}

}  // namespace kestrova::MyGlobalDefine
