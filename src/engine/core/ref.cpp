#include "engine/core/ref.h"

namespace engine {

Lifetime Lifetime::Begin() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(generations_.size()));
        generations_.push_back(1);
    }
    Lifetime lifetime;
    lifetime.slot_ = freeSlots_.back();
    lifetime.generation_ = generations_[lifetime.slot_];
    freeSlots_.pop_back();
    return lifetime;
}

void Lifetime::End() {
    if (IsOver()) return;

    // A slot whose count has wrapped is retired, so that an old Ref can never come back to life.
    if (++generations_[slot_] != 0) freeSlots_.push_back(slot_);
}

}  // namespace engine
