#pragma once

namespace engine {

/// How a change is paced. "In" starts gently and "Out" arrives gently; `Back` overshoots, and
/// `Step` stays at the start until the time is up.
enum class Easing {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
};

/// The share of the change that is done at `t`, which is clamped to 0..1.
float Ease(Easing easing, float t);

}  // namespace engine
