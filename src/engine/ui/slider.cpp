/*
 * Turns a value into a sprite's fill and a thumb's place, and a finger's place back into a value,
 * both along the world track that `TrackOf` gives. A touch changes only `value` and calls
 * `onChange`; the fill and the thumb follow when `Arrange` next runs.
 */
#include "engine/ui/slider.h"

#include "engine/ui/root.h"
#include "engine/ui/touch_router.h"

namespace engine::ui {
namespace {

/// Where a sprite's fill begins and ends, in the world.
std::pair<Vec3, Vec3> TrackOf(const Sprite& sprite) {
    const auto between = [&sprite](Side from, Side to) {
        const auto at = [&sprite](Side side) {
            return sprite.Object().PointToWorld(Vec3(PointOn(sprite.LocalRect(), side), 0));
        };
        return std::pair(at(from), at(to));
    };
    switch (sprite.fillDirection) {
        case FillDirection::Left: return between(Side::Right, Side::Left);
        case FillDirection::Up: return between(Side::Bottom, Side::Top);
        case FillDirection::Down: return between(Side::Top, Side::Bottom);
        // The round fills have no straight track and share the one from left to right.
        default: return between(Side::Left, Side::Right);
    }
}

}  // namespace

void Slider::Describe(Description<Slider>& type) {
    type.Field("value", &Slider::value).Field("bar", &Slider::bar).Field("thumb", &Slider::thumb);
    type.Field("onChange", &Slider::onChange);
}

void Slider::Arrange() {
    // Progress through nothing, 0 / 0, shows as none.
    value = std::isnan(value) ? 0 : Clamp01(value);
    Sprite* sprite = Bar();
    if (!sprite) return;

    sprite->fill = value;
    if (thumb) {
        const auto [start, end] = TrackOf(*sprite);
        thumb->SetPosition(Lerp(start, end, value));
    }
}

void Slider::OnPress(bool pressed) {
    if (pressed) FollowFinger();
}

void Slider::FollowFinger() {
    const Sprite* sprite = Bar();
    const auto* root = Object().GetComponentInParents<Root>();
    if (!sprite || !root || !IsEnabled()) return;

    const auto [start, end] = TrackOf(*sprite);
    const Vec3 finger = root->ScreenToWorld(TouchRouter::Get().Current().position);
    // Projects the finger onto the track, so its distance to the side drops out. On a track 4
    // long, a finger 1 along gives 4 / 16 = 0.25.
    const float pointed =
        InverseLerp(0, LengthSquared(end - start), glm::dot(finger - start, end - start));
    // The new value is stored before the call, so the callback can read it from the slider. A
    // finger that leaves the value as it was calls nothing.
    if (std::exchange(value, pointed) != pointed) onChange(pointed);
}

}  // namespace engine::ui
