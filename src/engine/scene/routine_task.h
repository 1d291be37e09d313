#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// A started routine and what it is waiting for. The `Scheduler` owns these.
struct RoutineTask {
    /// The routine goes on when all of this holds.
    struct Wait {
        RoutinePhase phase = RoutinePhase::Frame;
        std::int64_t frame = 0;
        double gameTime = 0;
        double realTime = 0;
        RoutineHandle other;
    };

    RoutineTask(const Component& startedBy, Routine routine);

    bool IsDue(RoutinePhase phase) const;
    void Resume();

    /// The routine's locals go at once, or, when it is stopped from inside, at its next wait.
    void Stop();

    const Component* owner;
    std::optional<Routine> outermost;
    Routine::Handle innermost;
    Wait wait;
    bool isResuming = false;
    bool isOver = false;
};

}  // namespace engine
