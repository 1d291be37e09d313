#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The running components that take one recurring step, in the order in which they began to run.
///
/// Leaving only blanks a slot, so components may come and go while the list is walked.
class StepList {
public:
    explicit StepList(Step step) : step_(static_cast<std::size_t>(step)) {}

    void Add(Component& component) {
        component.stepSlots_[step_] = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(&component);
    }

    void Remove(Component& component) {
        slots_[component.stepSlots_[step_]] = nullptr;
        hasBlanks_ = true;
    }

    /// Closes the gaps. Not while the list is walked.
    void Compact() {
        if (!std::exchange(hasBlanks_, false)) return;
        std::erase(slots_, nullptr);
        for (std::uint32_t i = 0; i < slots_.size(); ++i) slots_[i]->stepSlots_[step_] = i;
    }

    std::size_t Size() const { return slots_.size(); }

    /// Null where a component has left.
    Component* operator[](std::size_t slot) const { return slots_[slot]; }

private:
    std::size_t step_;
    std::vector<Component*> slots_;
    bool hasBlanks_ = false;
};

}  // namespace engine
