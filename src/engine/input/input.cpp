/*
 * Queues what the window reports and turns it into a steady picture of keys and touches once a
 * frame. The feeding calls only append to `pending_`; `BeginFrame` ages the old state, then
 * applies changes in order until `Apply` refuses one. That change and all behind it wait for the
 * next frame, so order is kept and no press or release is lost between two frames.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace engine {

std::optional<Key> ParseKey(std::string_view name) {
    // Digits need their own cases because an enumerator cannot be named by one.
    if (name == "1") return Key::One;
    if (name == "2") return Key::Two;
    if (name == "3") return Key::Three;
    for (const std::string_view known : kEnumNames<Key>) {
        if (ToLower(known) == ToLower(name)) return ParseEnum<Key>(known);
    }
    return std::nullopt;
}

const Touch* Input::FindTouch(int id) const {
    const auto touch = std::ranges::find(touches_, id, &Touch::id);
    return touch == touches_.end() ? nullptr : &*touch;
}

bool Input::Swallow(Key key) {
    const bool wentDown = WentDown(key);
    // Only the edge is hidden: `IsDown` stays true, and the release still shows in `WentUp`.
    if (wentDown) wasDown_.set(Index(key));
    return wentDown;
}

void Input::MoveMouse(const Vec2& position) {
    pendingMouse_ = position;
    MoveFinger(kMouseFinger, position);
}

void Input::SetKey(Key key, bool down) {
    pending_.push_back({down ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(key)});
    if (key == Key::MouseLeft) {
        // The finger goes down where the mouse was last reported, which may be newer than
        // `MousePosition`.
        pending_.push_back({down ? Kind::Press : Kind::Release, kMouseFinger, pendingMouse_});
    }
}

void Input::ReleaseAll() {
    pending_.clear();
    for (const Touch& touch : touches_) pending_.push_back({Kind::Cancel, touch.id});
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        // Queued directly and not through `SetKey`, so the mouse's finger ends as canceled and not
        // as released.
        if (down_[key]) pending_.push_back({Kind::KeyUp, static_cast<int>(key)});
    }
}

void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches_) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = Vec2(0);
    }
    // Must come before the queue is applied, as the difference between the two sets is what went
    // down or up.
    wasDown_ = down_;
    mouse_ = pendingMouse_;
    wheel_ = std::exchange(pendingWheel_, 0.0f);

    while (!pending_.empty() && Apply(pending_.front())) pending_.pop_front();
}

bool Input::Apply(const Change& change) {
    if (change.kind != Kind::KeyDown && change.kind != Kind::KeyUp) return ApplyToFinger(change);

    const auto key = static_cast<std::size_t>(change.id);
    const bool down = change.kind == Kind::KeyDown;
    // A key that already changed in this frame may not change back. Down and up queued together
    // give down now and up next frame.
    if (down_[key] != down && down_[key] != wasDown_[key]) return false;
    down_[key] = down;
    return true;
}

bool Input::ApplyToFinger(const Change& change) {
    const auto touch = std::ranges::find(touches_, change.id, &Touch::id);
    if (touch == touches_.end()) {
        if (change.kind == Kind::Press) {
            touches_.push_back({change.id, Touch::Phase::Began, change.position});
        }
        return true;
    }
    // Even a move waits, so that readers see the touch begin where it was pressed.
    if (touch->phase == Touch::Phase::Began) return false;
    // A new press with the same id waits until the ended touch has been removed; other changes to
    // it are dropped.
    if (touch->IsOver()) return change.kind != Kind::Press;

    if (change.kind == Kind::Release || change.kind == Kind::Cancel) {
        touch->phase = change.kind == Kind::Release ? Touch::Phase::Ended : Touch::Phase::Canceled;
    } else if (change.position != touch->position) {
        // Several moves in one frame add up, and the sum stays if the touch also ends in this
        // frame.
        touch->delta += change.position - touch->position;
        touch->position = change.position;
        touch->phase = Touch::Phase::Moved;
    }
    return true;
}

}  // namespace engine
