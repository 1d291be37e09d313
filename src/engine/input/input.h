#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

/// The mouse's buttons count as keys.
enum class Key {
    // clang-format off
    Back, Space, Left, Right, Up, Down, MouseLeft, MouseRight, One, Two, Three,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
};

/// Takes a key's name in any case, or a digit.
std::optional<Key> ParseKey(std::string_view name);

/// One finger on the screen. Positions are pixels from the bottom left.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};

    /// Movement since the last frame.
    Vec2 delta{0};

    bool IsOver() const { return phase == Phase::Ended || phase == Phase::Canceled; }
};

/// The touches and keys of this frame, the same for every reader from its start to its end.
///
/// The window or the driver feeds it at any time; that shows from the next frame. However quick a
/// tap is, it is down for one frame and up in a later one.
class Input : public Service<Input> {
public:
    /// The mouse is this finger while its left button is down.
    static constexpr int kMouseFinger = 0;

    /// In the order in which they came down. A touch is listed for the last time as it ends.
    std::span<const Touch> Touches() const { return touches_; }
    const Touch* FindTouch(int id) const;

    bool IsDown(Key key) const { return down_[Index(key)]; }
    bool WentDown(Key key) const { return IsDown(key) && !wasDown_[Index(key)]; }
    bool WentUp(Key key) const { return !IsDown(key) && wasDown_[Index(key)]; }

    /// Whether the key went down in this frame; later readers are told that it did not.
    bool Swallow(Key key);

    Vec2 MousePosition() const { return mouse_; }

    /// Notches turned in this frame, positive away from the user.
    float Wheel() const { return wheel_; }

    void PressFinger(int id, const Vec2& position) {
        pending_.push_back({Kind::Press, id, position});
    }
    void MoveFinger(int id, const Vec2& position) {
        pending_.push_back({Kind::Move, id, position});
    }
    void ReleaseFinger(int id) { pending_.push_back({Kind::Release, id}); }
    void MoveMouse(const Vec2& position);
    void SetKey(Key key, bool down);
    void TurnWheel(float notches) { pendingWheel_ += notches; }

    /// Cancels every touch and lifts every key, for releases that will never arrive.
    void ReleaseAll();

    void BeginFrame();

private:
    enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp };

    /// `id` is a finger's or a key's.
    struct Change {
        Kind kind;
        int id;
        Vec2 position{0};
    };

    static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Z) + 1;

    /// False when the change would hide an earlier one of this frame, and has to wait.
    bool Apply(const Change& change);
    bool ApplyToFinger(const Change& change);

    std::deque<Change> pending_;
    std::vector<Touch> touches_;
    std::bitset<kKeyCount> down_;
    std::bitset<kKeyCount> wasDown_;
    Vec2 pendingMouse_{0};
    Vec2 mouse_{0};
    float pendingWheel_ = 0;
    float wheel_ = 0;
};

}  // namespace engine
