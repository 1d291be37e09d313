/*
 * Makes walking, galloping and limping from a few numbers and a carriage function. The three
 * makers choose speed, stride time and footfalls; `At` asks the carriage for the body and then
 * places each foot that the carriage does not hold up. Lengths are in statures, so one set of
 * numbers serves animals of any size. A foot that is down is tied to the ground covered and not to
 * the clock, so it does not slide when the pace changes.
 */
#include "forge/animals/gaits.h"

#include <algorithm>

namespace forge::animals {
namespace {

/// A wave that peaks at `peak`.
float Swell(float phase, float peak) {
    // At the peak this is a quarter turn, where the sine is 1; half a turn later it is -1.
    return Wave(phase - peak + 0.25f);
}

/// Tall animals swing slowly, as long pendulums do.
float Pendulum(const Species& species, float secondsAtOneMetre) {
    return secondsAtOneMetre * std::sqrt(species.Stature());
}

Stance GallopingBody(const Species& species, float phase) {
    const float flex = species.gait.flex;
    const float pitch = -(3.5f + flex * 0.12f) * Swell(phase, 0.06f);
    // Only necks that rise more than 12 degrees are lowered: one of 52 comes down by 22.
    const float lowering = std::max(NeckRise(species) - 12, 0.0f) * 0.55f;
    return {.shift = {0, -0.025f + 0.04f * Swell(phase, 0.88f), 0.02f * Swell(phase, 0.3f)},
            .turn = {pitch, 0, 2 * Swell(phase, 0.3f)},
            .arch = flex * (0.1f + Swell(phase, 0.82f)),
            .neck = {lowering - pitch * 0.6f + 5 * Swell(phase, 0.6f), 0, 0},
            .head = {-pitch - species.head.pitch * 0.25f - flex * 0.3f * Swell(phase, 0.82f), 0, 0},
            .jaw = species.temper == Temper::Hunter ? 12 + 4 * Swell(phase, 0.6f) : 2,
            .ears = Vec2(28),
            .tail = {48 + 14 * Swell(phase, 0.62f), 8 * Wave(phase)}};
}

}  // namespace

float NeckRise(const Species& species) {
    const Vec4 neck = species.neck[2] - species.neck[0];
    return glm::degrees(std::atan2(neck.y, neck.z));
}

Stride Stride::Walk(const Species& species) {
    constexpr float kStanceLength = 0.6f;
    constexpr float kDuty = 0.64f;
    const float speed = species.gait.walk / species.Stature();
    const float lowering = 4 + std::max(NeckRise(species), 0.0f) * 0.28f;
    const auto carriage = [lowering](float phase) {
        return Stance{
            .shift = {0.008f * Wave(phase), -0.012f + 0.006f * Swell(phase * 2, 0.64f), 0},
            .turn = {0.6f * Wave(phase * 2), 0, 1.6f * Wave(phase + 0.1f)},
            .curl = 4 * Swell(phase, 0.1f),
            .neck = {lowering + 3 * Swell(phase * 2, 0.8f), -3 * Swell(phase, 0.1f), 0},
            .head = {2 + 1.5f * Swell(phase * 2, 0.9f), 0, 0},
            .ears = Vec2(4),
            .tail = {4, 12 * Wave(phase - 0.2f)}};
    };
    // The time follows from the step: at 1.25 statures a second a stride lasts 0.75 seconds, and a
    // foot is down for 0.48 of them, in which 0.6 statures pass. Feet of a pair land half a stride
    // apart.
    return {kStanceLength / kDuty / speed,
            speed,
            kDuty,
            {0.74f, 0.24f, 0.5f, 0},
            {0.085f, 0.06f},
            {48, 14},
            {-0.01f, 0.04f},
            carriage};
}

Stride Stride::Gallop(const Species& species) {
    constexpr float kStanceLength = 0.76f;
    const float speed = species.gait.run / species.Stature();
    const float seconds = Pendulum(species, 0.5f);
    // Here size sets the time, and the duty follows from it: at 8.33 statures a second and 0.6
    // seconds a stride covers 5 statures, so a foot is down for 0.152 of it. The carriage keeps a
    // reference, so the species must outlive the stride.
    return {seconds,
            speed,
            std::min(kStanceLength / (speed * seconds), 0.4f),
            {0.52f, 0.4f, 0.11f, 0},
            {0.3f, 0.22f},
            {95, 20},
            {0, 0.02f},
            [&species](float phase) { return GallopingBody(species, phase); }};
}

Stride Stride::Limp(const Species& species) {
    constexpr float kStanceLength = 0.7f;
    const float speed = species.gait.run * kWoundedPace / species.Stature();
    const float seconds = Pendulum(species, 0.56f);
    const auto carriage = [&species](float phase) {
        // The head is thrown up to take the weight off the one foreleg, and then sinks.
        const float lurch = Swell(phase, 0.66f);
        Stance stance = GallopingBody(species, phase) * 0.75f +
                        Stance{.shift = {-0.02f, -0.015f - 0.02f * lurch, 0},
                               .turn = {2 + 2.5f * lurch, 0, 3 + 3 * lurch},
                               .neck = {8 + 10 * lurch, 0, 0},
                               .head = {6 + 5 * lurch, 0, -5},
                               .ears = Vec2(20),
                               .tail = {-32, 0}};
        // The 1 at the end marks the foot as carried, which makes `At` leave it where it is put
        // here.
        stance.feet[kRightFore] = {
            {0, 0.24f + 0.03f * lurch, 0.03f + 0.06f * Wave(phase)}, 75, 72, 1};
        return stance;
    };
    return {seconds,
            speed,
            std::min(kStanceLength / (speed * seconds), 0.45f),
            {0, 0.46f, 0.16f, 0},
            {0.18f, 0.13f},
            {70, 20},
            {0.02f, 0.08f},
            carriage};
}

Stance Stride::At(float time) const {
    return At(time, [this](float moment) { return moment * speed; });
}

Stance Stride::At(float time, const std::function<float(float)>& covered) const {
    constexpr float kInstant = 0.01f;
    // The present speed as a share of the usual one, measured over 0.02 seconds. The body moves
    // less as the animal slows down.
    const float pace =
        (covered(time + kInstant) - covered(time - kInstant)) / (2 * kInstant * speed);
    Stance stance = carriage(time / seconds) * pace;
    for (int leg = 0; leg < kLegCount; ++leg) {
        Footing& foot = stance.feet[leg];
        if (foot.carried > 0) continue;

        // Each footprint lies where the body is in the middle of that stance.
        const int end = IsFore(leg) ? 0 : 1;
        const float steps = time / seconds - touchdowns[leg];
        // Stays within 0 and 1 before the first touchdown too: -0.74 steps give 0.26.
        const float phase = glm::fract(steps);
        const auto print = [&](float step) {
            return covered((step + touchdowns[leg] + duty / 2) * seconds);
        };
        // How far the present footprint lies ahead of the body. At a steady walk it goes from 0.3
        // at touchdown to -0.3 at lift-off.
        const float here = print(std::floor(steps)) - covered(time);
        const float step = print(std::floor(steps) + 1) - print(std::floor(steps));
        // A step a quarter as long as usual is made with half the effort, and a standing animal
        // does not lift its feet.
        const float effort = std::sqrt(Clamp01(step / (speed * seconds)));
        const float pushOff = (22 + fold[0] * 0.25f) * effort;
        if (phase < duty) {
            // The division brings the push to its full value just as the foot leaves the ground,
            // where the swing takes over from the same angle.
            foot = {{0, 0, here + lead[end] * pace},
                    pushOff * SmoothStep(0.55f, 1.15f, phase / duty) / SmoothStep(0.55f, 1.15f, 1)};
            continue;
        }

        // In the air a foot trails on for a moment, swings through, and is drawn back to land.
        const float swing = (phase - duty) / (1 - duty);
        const float stanceLength = speed * seconds * duty;
        const float steady = here + step * swing;
        // Negative early in the swing, positive later and 0 at both ends, so the foot still meets
        // its footprints. The limit keeps long gallop strides from throwing it too far.
        const float eased = (SmoothStep(0, 1, swing) - swing) * std::min(step, stanceLength * 2.7f);
        const float height = std::sin(kPi * std::pow(swing, end == 0 ? 0.95f : 0.7f));
        // The fold is over at 0.88 of the swing, so the leg is stretched again before it lands.
        const float tuck = std::sin(kPi * std::pow(Clamp01(swing / 0.88f), 0.85f));
        // Rounding can leave the sine just below 0 at the end of the swing, and a broken power of
        // that is not a number.
        foot = {{0, lift[end] * effort * std::pow(std::max(height, 0.0f), 0.9f),
                 steady + eased + lead[end] * pace},
                pushOff * SmoothStep(0.6f, 0, swing) +
                    (35 + fold[0] * 0.55f) * tuck * effort * (end == 0 ? 1 : 0.6f),
                fold[end] * tuck * effort};
    }
    return stance;
}

}  // namespace forge::animals
