/*
 * Builds a row of segment sprites and animates changes in how many are lit. CreateSlider must come
 * first: it works out the width scale and fills the array that the rest index. UpdateSlider
 * compares the new value with currentLen, moves the effect to the change and starts Blink, which
 * drives the alpha through Show frame by frame.
 */
#include "screens/hunt/energy_slider.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/ui/tween.h"

namespace kestrova {
namespace {

using engine::ui::Sprite;

constexpr Vec2 kDesignSize{800, 480};
constexpr float kLitAlpha = 0.5f;
constexpr Color kSegmentColor{0.5f, 0.5f, 0.5f, 1};
constexpr int kSegmentDepth = 16;
constexpr float kBlinkDelay = 0.7f;

/// Brightness a second: there, back, and there again.
constexpr std::array<float, 3> kBlinkSpeeds{4, 3, 4};

}  // namespace

void EnergySlider::Describe(Description<EnergySlider>& type) {
    type.Field("allAtlas", &EnergySlider::allAtlas)
        .Field("spriteName", &EnergySlider::spriteName)
        .Field("width", &EnergySlider::width)
        .Field("height", &EnergySlider::height)
        .Field("intervalWidth", &EnergySlider::intervalWidth)
        .Field("startx", &EnergySlider::startx)
        .Field("starty", &EnergySlider::starty)
        .Field("EnergyEffect", &EnergySlider::EnergyEffect);
}

void EnergySlider::CreateSlider(int len, int current) {
    // The height is fixed at 480 units and the width follows the aspect: a 2:1 screen is 960 units
    // wide, which makes widthRatio 1.2.
    currentWidth = engine::Screen::Get().Aspect() * kDesignSize.y;
    widthRatio = currentWidth / kDesignSize.x;
    currentLen = std::min(std::max(current, 0), len);

    for (int index = 0; index < len; ++index) {
        SceneObject& object = Object().AddChild("Segment");
        object.SetLocalPosition(PlaceOf(static_cast<float>(index)));
        Sprite& segment = object.AddComponent<Sprite>();
        segment.atlas = allAtlas;
        segment.sprite = spriteName;
        segment.size = glm::ceil(Vec2(width * widthRatio, height));
        segment.color = kSegmentColor;
        segment.alpha = kLitAlpha;
        segment.depth = kSegmentDepth;
        // The whole row is made now and the segments past the value are switched off, so a later
        // gain only has to enable them.
        segment.SetEnabled(index < currentLen);
        array.emplace_back(segment);
    }
    if (auto* effect = EnergyEffect ? EnergyEffect->GetComponent<Sprite>() : nullptr) {
        // The effect widens with the screen but is never made smaller than its own size.
        effect->size = effect->Size() * std::max(widthRatio, 1.0f);
    }
}

void EnergySlider::UpdateSlider(int len) {
    len = std::clamp(len, 0, static_cast<int>(array.size()));
    const int before = std::exchange(currentLen, len);
    if (len < before) {
        // The effect lies on the last segment, or between the two when two are lost.
        PlayEffect(static_cast<float>(before) - (before - len == 2 ? 1.5f : 1));
        StartRoutine(Blink(len, before, false));
    } else if (len > before) {
        PlayEffect(static_cast<float>(len - 1));
        // Of several gained segments only the last blinks. From 2 to 5, segments 2 and 3 light at
        // once and 4 blinks; for a gain of one this range is empty.
        Show(before, len - 1, 1);
        StartRoutine(Blink(len - 1, len, true));
    }
}

Vec3 EnergySlider::PlaceOf(float segment) const {
    // A startx of 0.5 gives x = 0 for segment 0. The segment may be a fraction, which places the
    // effect between two.
    return {(startx - 0.5f) * currentWidth + intervalWidth * widthRatio * segment,
            starty * kDesignSize.y, 0};
}

void EnergySlider::PlayEffect(float segment) const {
    if (!EnergyEffect) return;
    EnergyEffect->SetLocalPosition(PlaceOf(segment));
    for (auto* tween : EnergyEffect->GetComponentsInChildren<engine::ui::Tween>()) tween->Restart();
}

void EnergySlider::Show(int first, int end, float brightness) const {
    for (int index = first; index < end; ++index) {
        array[index]->SetEnabled(true);
        array[index]->alpha = brightness * kLitAlpha;
    }
}

Routine EnergySlider::Blink(int first, int end, bool isGained) {
    co_await engine::RealSeconds(kBlinkDelay);
    float brightness = isGained ? 0 : 1;
    for (const float speed : kBlinkSpeeds) {
        // Three passes flip the brightness three times, so a loss runs 1, 0, 1, 0 and ends dark,
        // while a gain runs 0, 1, 0, 1 and ends lit.
        const float goal = 1 - brightness;
        // The exact comparison relies on MoveTowards returning the goal itself once it is within a
        // step.
        while (brightness != goal) {
            const float step = speed * engine::Time::Get().RealDelta();
            brightness = engine::MoveTowards(brightness, goal, step);
            Show(first, end, brightness);
            co_await engine::NextFrame();
        }
    }
}

}  // namespace kestrova
