/*
 * Advances a position counted in frames and turns it into one of the atlas names that share the
 * prefix. The names are looked up at every showing, so a changed prefix or atlas counts from then
 * on.
 */
#include "engine/ui/sprite_animation.h"

#include "engine/core/time.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

void SpriteAnimation::Describe(Description<SpriteAnimation>& type) {
    type.Field("prefix", &SpriteAnimation::prefix);
    type.Field("framesPerSecond", &SpriteAnimation::framesPerSecond);
    type.Field("loops", &SpriteAnimation::loops).Field("realTime", &SpriteAnimation::realTime);
    type.Method("Restart", &SpriteAnimation::Restart);
}

void SpriteAnimation::Restart() {
    position_ = 0;
    playing_ = true;
    Show();
}

void SpriteAnimation::OnFrame() {
    if (!playing_) return;
    const Time& time = Time::Get();
    // A negative rate counts as zero, which keeps the position from falling below 0 before it
    // becomes an index.
    position_ += std::max(framesPerSecond, 0.0f) * (realTime ? time.RealDelta() : time.Delta());
    Show();
}

void SpriteAnimation::Show() {
    auto* sprite = Object().GetComponent<Sprite>();
    if (!sprite || !sprite->atlas) return;
    const std::vector<std::string> frames = sprite->atlas->NamesStartingWith(prefix);
    if (frames.empty()) return;

    const auto length = static_cast<float>(frames.size());
    if (loops) position_ = Repeat(position_, length);
    // Of 4 frames, position 3.9 shows the last one. At 4.2 a loop has wrapped to 0.2, while a
    // single run stops and stays on the last frame.
    playing_ = position_ < length;
    sprite->sprite = playing_ ? frames[static_cast<std::size_t>(position_)] : frames.back();
}

}  // namespace engine::ui
