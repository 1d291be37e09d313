/*
 * Maps the elapsed share of a change to the share that is done. `Ease` clamps `t` and picks a
 * formula; only the accelerating curves are written out, and `Out` and `InOut` derive the others
 * by mirroring and halving them.
 */
#include "engine/animation/easing.h"

#include "engine/core/math.h"

namespace engine {
namespace {

using Pace = float (*)(float);

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Out(Pace in, float t) {
    return 1 - in(1 - t);
}

// Each half is the curve at half size: `Quad` at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Pace in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Ease(Easing easing, float t) {
    t = Clamp01(t);
    switch (easing) {
        case Easing::Linear: break;
        case Easing::Step: return t < 1 ? 0 : 1;
        case Easing::InQuad: return Quad(t);
        case Easing::OutQuad: return Out(Quad, t);
        case Easing::InOutQuad: return InOut(Quad, t);
        case Easing::InCubic: return Cubic(t);
        case Easing::OutCubic: return Out(Cubic, t);
        case Easing::InOutCubic: return InOut(Cubic, t);
        case Easing::InBack: return Back(t);
        case Easing::OutBack: return Out(Back, t);
    }
    return t;
}

}  // namespace engine
