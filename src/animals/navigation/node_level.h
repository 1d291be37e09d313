#pragma once

namespace kestrova {

/// What a navigation node is for: an exit, one of five bands of spawn places, an entry, or just the
/// way. The forge writes these names into the landscapes, so it shares this list, which is why it
/// stands alone and includes nothing.
enum class NodeLevel {
    InOutState,
    NearState,
    MiddleState,
    MiddleFarState,
    FarState,
    FarthestState,
    InState,
    SmoothState,
};

}  // namespace kestrova
