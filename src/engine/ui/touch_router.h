#pragma once

#include <list>

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/ui/hit_area.h"

namespace engine::ui {

class Root;
class ScrollView;

/// Hands each touch to the frontmost hit area under it, and to the scroll view around that area.
class TouchRouter : public Service<TouchRouter> {
public:
    /// A finger that came down on the interface. Positions are pixels from the bottom left.
    struct Finger {
        int id = -1;
        Vec2 position{0};
        Vec2 pressPosition{0};

        /// A listener may set this, so that a finger that has wandered ends in no click.
        bool dragCancelsClick = false;
    };

    /// The finger that a `TouchListener` is being told about; its id is -1 at other times.
    Finger& Current() { return current_ ? *current_ : none_ = {}; }

    /// True from the frame in which a finger lands on a hit area up to the one in which it lifts.
    bool HoldsFinger(int id) const;

    /// Null when a touch at this pixel would pass through the interface.
    HitArea* HitAt(const Vec2& pixel) const;

    /// Delivers this frame's touches and turns of the wheel.
    void Route();

    /// Ends the presses on an area that can no longer be touched.
    void LetGoOf(const HitArea& area);

private:
    struct Hold {
        Finger finger;
        Ref<Root> root;

        /// Null when the press was refused or has been lost.
        Ref<HitArea> pressed;
        Ref<ScrollView> scrollView;
        bool hasWandered = false;
        bool isClicking = false;
        bool isOver = false;
    };

    void Begin(const Touch& touch);
    void Move(Hold& hold, const Vec2& position);
    void End(Hold& hold, bool lifted);
    void TurnWheel(float notches) const;

    template <class Message>
    void Tell(Hold& hold, Message message);

    std::list<Hold> holds_;
    Finger* current_ = nullptr;
    Finger none_;
};

}  // namespace engine::ui
