/*
 * Builds a living animal's clips as acts, each a name, a length, a frame rate and a function from
 * time to stance. Small helpers make partial stances, which are scaled, added and mixed along key
 * times or a stride. The functions run later, when the clips are recorded on several threads, so
 * they hold copies of what they need and change nothing outside themselves. AtEase is the common
 * ground: idles start and finish in it, and the walk's transitions meet it. Acts are appended to
 * the caller's list, and BuildModel keeps the clips in that order.
 */
#include <algorithm>

#include "forge/animals/acts.h"
#include "forge/animals/gaits.h"

namespace forge::animals {
namespace {

using Kind = Act::Kind;

// Record poses both ends of a clip, so a 3 second act at this rate becomes 45 steps and 46 poses.
constexpr float kCalmFrames = 15;
constexpr float kRunningFrames = 90;

/// Rises from 0 to 1 and back between two times.
float Pulse(float from, float to, float time) {
    // Squaring the sine makes the curve leave 0 and return to it without a slope, so what it
    // scales starts and stops without a jerk. A quarter of the way along it stands at 0.5.
    const float wave = std::sin(kPi * InverseLerp(from, to, time));
    return wave * wave;
}

/// The neck swings down until the ground stops the muzzle.
Stance HeadDown(const Species& species) {
    // Necks that are carried high have further to go: at a rise of 35 the neck turns by 35 + 46 =
    // 81, at 55 by 55 + 46 + 4 = 105, and the body dips and tilts more to help.
    const float tall = SmoothStep(35, 55, NeckRise(species));
    return {.shift = {0, -0.035f - 0.02f * tall, 0},
            .turn = {4.5f + 2.5f * tall, 0, 0},
            .arch = 7,
            .neck = {NeckRise(species) + 46 + 4 * tall, 0, 0},
            .head = {58 - species.head.pitch, 0, 0},
            .ears = Vec2(12)};
}

// The yaw is split so that no joint takes it whole: Looking(-58, 8) turns the neck by -31.9 and
// the head by -23.2, and curls the body slightly. A positive rise lifts, as negative pitch points
// up.
Stance Looking(float yaw, float rise) {
    return {.curl = yaw * 0.08f,
            .neck = {-rise, yaw * 0.55f, 0},
            .head = {-rise * 0.6f, yaw * 0.4f, -yaw * 0.06f}};
}

/// Ears that flick and a tail that swishes, still at both ends of `seconds`.
Stance Fidgets(float time, float seconds) {
    // Sway and tail go by the share of the act and stretch with it, but the ears go by seconds and
    // flick equally fast in a long idle and a short one. In a 3 second act the second ear moves
    // from 1.7 to 2.1 s.
    const float share = time / seconds;
    const float swish = Pulse(0.1f, 0.55f, share) + 0.6f * Pulse(0.6f, 1, share);
    return {
        .shift = {0.008f * Wave(share) * Pulse(0, 1, share), 0, 0},
        .ears = {45 * Pulse(0.8f, 1.15f, time), 40 * Pulse(seconds - 1.3f, seconds - 0.9f, time)},
        .tail = {8 * swish, 38 * swish * Wave(time * 1.1f)}};
}

/// Idles follow each other without a fade, so each begins and ends at ease.
Act Idle(std::string name, Timeline keys, const std::function<Stance(float)>& extra) {
    // The last key sets the length, so the keys must not be empty and must be in order of time.
    const float seconds = keys.back().first;
    return {std::move(name), seconds, Kind::Once, kCalmFrames, [=](float time) {
                // The extra motion need not be at rest at its ends (a chewing jaw is not), so it
                // fades in over the first 0.4 s and out over the last. The keys get no such help
                // and have to start and finish with an empty stance themselves.
                const float present =
                    SmoothStep(0, 0.4f, time) * SmoothStep(seconds, seconds - 0.4f, time);
                return AtEase() + StanceAt(keys, time) + Fidgets(time, seconds) +
                       extra(time) * present;
            }};
}

void AddIdles(std::vector<Act>& acts, const Species& species) {
    const bool grazes = species.temper == Temper::Grazer;
    // Captures by value, because the acts that use it are played long after this function has
    // returned.
    const auto mouth = [grazes](float time) {
        return Stance{.jaw =
                          grazes ? 2.5f + 2.5f * Wave(time * 1.6f) : 5 + 1.5f * Wave(time * 2.2f)};
    };
    const auto feeding = [=](float time) {
        // Cutting off the negative half of the wave leaves a pause between tugs, and the cube
        // sharpens each one. The ramp holds them back until the muzzle is about down, which Idle2
        // reaches at 1.4 s.
        const float tug =
            std::pow(std::max(Wave(time * 0.9f), 0.0f), 3.0f) * SmoothStep(1.2f, 1.8f, time);
        return mouth(time) * (grazes ? 1.6f : 0) + Stance{.head = {(grazes ? -7 : -3) * tug, 0, 0}};
    };
    const Stance down = HeadDown(species);
    // With the neck hanging, the sideways sweep goes into its third angle instead of the second,
    // which Looking uses for a raised neck.
    const auto downTo = [&](float yaw) {
        return down + Stance{.curl = yaw * 0.5f, .neck = {0, 0, yaw}, .head = {0, yaw * 0.6f, 0}};
    };

    acts.push_back(
        Idle("Idle1", {{0, {}}, {1.1f, Looking(12, 2)}, {2, Looking(9, -3)}, {3, {}}}, mouth));
    // Stretches only the time spent at the ground. Going down and coming up take 1.4 s each either
    // way, so Idle2 lasts 2.8 + 5.5 = 8.3 s for a grazer and 2.8 + 3.3 = 6.1 s for a hunter.
    const float lingering = grazes ? 1 : 0.6f;
    acts.push_back(Idle("Idle2",
                        {{0, {}},
                         {1.4f, down},
                         {1.4f + 1.8f * lingering, downTo(12)},
                         {1.4f + 4 * lingering, downTo(-10)},
                         {1.4f + 5.5f * lingering, down},
                         {2.8f + 5.5f * lingering, {}}},
                        feeding));
    acts.push_back(Idle("Idle3",
                        {{0, {}},
                         {0.7f, Looking(-58, 8)},
                         {2, Looking(-64, 6)},
                         {2.9f, Looking(46, 7)},
                         {4.2f, Looking(52, 4)},
                         {5, {}}},
                        [=](float time) { return mouth(time) * 0.5f; }));

    // A grazer paws the ground before it feeds; a hunter stretches and yawns.
    Stance pawing = down * 0.55f;
    // The foot is set after the scaling, so its lift counts in full. From here to the scraping
    // stance it drops from 0.13 to 0.02 and travels 0.24 backwards, and the keys do this twice.
    pawing.feet[kRightFore] = {{0, 0.13f, 0.12f}, 45, 55};
    Stance scraping = down * 0.62f;
    scraping.feet[kRightFore] = {{0, 0.02f, -0.12f}, 40, 18};
    const Stance yawn{.shift = {0, -0.04f, -0.05f},
                      .turn = {4, 0, 0},
                      .arch = -7,
                      .neck = {-14, 10, 0},
                      .head = {-32, 8, -8},
                      .jaw = 38,
                      .ears = Vec2(45),
                      .tail = {25, 0}};
    acts.push_back(
        grazes
            ? Idle("Idle4",
                   {{0, {}},
                    {0.8f, pawing},
                    {1.1f, scraping},
                    {1.45f, pawing},
                    {1.75f, scraping},
                    {2.3f, down},
                    {4.6f, downTo(-12)},
                    {5.9f, Looking(-20, 6)},
                    {7, {}}},
                   feeding)
            : Idle("Idle4",
                   {{0, {}}, {1.1f, yawn * 0.9f}, {1.9f, yawn}, {2.5f, Looking(0, -6)}, {3.8f, {}}},
                   [](float time) {
                       // A shake of the head after the yawn. It is over at 3.4 s, just when Idle
                       // starts to fade the extra motion of this 3.8 s act, so the fade does not
                       // cut it short.
                       return Stance{
                           .head = {0, 0, 22 * Pulse(2.5f, 3.4f, time) * Wave(time * 3.7f)}};
                   }));
}

// The clip lasts exactly one stride, so that its end meets its beginning when it loops.
Act Cycle(std::string name, const Stride& stride, float framesPerSecond) {
    return {std::move(name), stride.seconds, Kind::Loop, framesPerSecond,
            [=](float time) { return stride.At(time); }};
}

/// Each takes one stride, over which the game changes the speed evenly.
void AddWalk(std::vector<Act>& acts, const Species& species) {
    const Stride walk = Stride::Walk(species);
    const float seconds = walk.seconds;
    // The distance covered while speed grows evenly from 0. With a stride of 2 s it is a quarter
    // of the speed after 1 s and once the speed after 2 s, half of what a steady walk covers. It
    // also holds outside the stride: nothing before it, full speed after it.
    const auto starting = [=](float time) {
        const float within = std::clamp(time, 0.0f, seconds);
        return walk.speed * (within * within / (2 * seconds) + std::max(time - seconds, 0.0f));
    };
    // The same curve run backwards: distance is negative until the halt and reaches 0 there, so
    // the speed falls evenly from full to none.
    const auto stopping = [=](float time) { return -starting(seconds - time); };
    // The first quarter blends out of `first` and the last quarter into `last`, so the end frames
    // match the neighbouring clips exactly and only the middle half is the pure change of speed.
    const auto joined = [=](const Stance& first, const Stance& middle, const Stance& last,
                            float time) {
        return Mix(Mix(first, middle, SmoothStep(0, 0.25f, time / seconds)), last,
                   SmoothStep(0.75f, 1, time / seconds));
    };
    acts.push_back(Cycle("Walk", walk, 40));
    acts.push_back({"IdleToWalk", seconds, Kind::Once, 30, [=](float time) {
                        return joined(AtEase(), walk.At(time, starting), walk.At(time), time);
                    }});
    acts.push_back({"WalkToIdle", seconds, Kind::Once, 30, [=](float time) {
                        return joined(walk.At(time), walk.At(time, stopping), AtEase(), time);
                    }});
}

/// The body hunches from the blow and the head is thrown up.
Stance Flinch(float share) {
    const Stance struck{.shift = {0.04f, -0.03f, 0},
                        .turn = {-4, 5, -8},
                        .arch = 15,
                        .curl = -14,
                        .neck = {-22, -12, 0},
                        .head = {-24, -8, 8},
                        .jaw = 14,
                        .ears = Vec2(30),
                        .tail = {25, 30}};
    // The blow peaks at 0.22 of the act, and the longer way back through 0.3 of it lets the body
    // settle instead of springing upright.
    return StanceAt({{0, {}}, {0.22f, struck}, {0.55f, struck * 0.3f}, {0.9f, {}}}, share);
}

/// The game plays these at a standstill as well as on the run, and leaves them at four fifths.
void AddFlinches(std::vector<Act>& acts, const Species& species) {
    const Stride run = Stride::Gallop(species);
    const Stride limp = Stride::Limp(species);
    const Stance stumble{.shift = {0, -0.11f, 0}, .turn = {11, 0, -11}, .neck = {8, 0, 0}};
    const auto add = [&](std::string name, const std::function<Stance(float)>& from,
                         const Stride& to, float stumbling) {
        // Makes four fifths of the act equal one whole stride, so the game leaves it where the
        // next clip's stride begins. A stride of 0.6 s gives an act of 0.75 s, and 0.8 * 0.75 is
        // 0.6 again.
        const float seconds = to.seconds / 0.8f;
        acts.push_back({std::move(name), seconds, Kind::Once, 45, [=](float time) {
                            const float share = time / seconds;
                            // The blend into the new gait is complete at 0.7, ahead of the point
                            // where the game leaves. Flinch and stumble are added on top, so the
                            // legs keep their stride underneath.
                            return Mix(from(time), to.At(time), SmoothStep(0.15f, 0.7f, share)) +
                                   Flinch(share) +
                                   stumble * (stumbling * Pulse(0.1f, 0.85f, share));
                        }});
    };
    const auto running = [=](float time) { return run.At(time); };
    add("HitToRun", running, run, 0);
    add(
        "HitToWound", [](float) { return AtEase(); }, limp, 1);
    add("RunHitToWounded", running, limp, 1);
    add(
        "WoundedWalkHitReact", [=](float time) { return limp.At(time); }, limp, 0.5f);
}

/// The game holds the first frame for a while; the rest is a glance each way and a crouch.
Act Vigilance(const Species& species) {
    const Stance alert = Alert(species);
    const Stance crouch = AtEase() + Stance{.shift = {0, -0.07f, -0.05f},
                                            .turn = {-2, 0, 0},
                                            .arch = 6,
                                            .ears = Vec2(25),
                                            .tail = {30, 0}};
    // These keys are whole stances with AtEase already in them, so they are played as they are;
    // Idle's keys are only differences from it. Pairs such as 34 and 36 hold a glance with a
    // slight drift.
    const Timeline keys{{0, alert},
                        {0.25f, alert + Looking(34, 0)},
                        {0.5f, alert + Looking(36, 0)},
                        {0.75f, alert + Looking(-26, 0)},
                        {0.95f, alert + Looking(-24, 0)},
                        {1.25f, crouch}};
    return {"Vigilance", keys.back().first, Kind::Once, 24,
            [=](float time) { return StanceAt(keys, time); }};
}

Act Stun(const Species& species) {
    constexpr float kSeconds = 3;
    const Stance drooping = HeadDown(species) * 0.5f;
    return {"Stun", kSeconds, Kind::Loop, kCalmFrames, [=](float time) {
                // Runs from 0 to 1 over the loop. The waves take it once or twice over, never a
                // fraction, so that the ends can meet. The growing delays of 0.05, 0.15 and 0.25
                // let the sway pass from body to neck to head.
                const float phase = time / kSeconds;
                Stance stance =
                    drooping +
                    Stance{.shift = {0.05f * Wave(phase), -0.05f + 0.015f * Wave(phase * 2),
                                     0.03f * Wave(phase + 0.25f)},
                           .turn = {0, 0, -5 * Wave(phase - 0.05f)},
                           .neck = {5 * Wave(phase * 2), 16 * Wave(phase - 0.15f), 0},
                           .head = {0, 0, -16 * Wave(phase - 0.25f)},
                           .jaw = 9,
                           .ears = Vec2(40)};
                // Feet are set apart on both sides, right ones towards positive x, to brace the
                // swaying body.
                for (int leg = 0; leg < kLegCount; ++leg)
                    stance.feet[leg].offset.x = IsRight(leg) ? 0.08f : -0.08f;
                return stance;
            }};
}

}  // namespace

// Diagonal pairs are staggered: right fore and left hind stand forward, the other two back.
// Changing this moves the ends of the idles and of both walk transitions together.
Stance AtEase() {
    Stance stance{.shift = {0, -0.006f, 0}};
    stance.feet[kRightFore].offset.z = 0.05f;
    stance.feet[kLeftFore].offset.z = -0.06f;
    stance.feet[kRightHind].offset.z = -0.07f;
    stance.feet[kLeftHind].offset.z = 0.1f;
    return stance;
}

Stance Alert(const Species& species) {
    // Takes back 35 percent of the head's own pitch, so a species that carries its head at 20 has
    // it turned by -7.
    return AtEase() + Stance{.turn = {-1, 0, 0},
                             .neck = {-16, 0, 0},
                             .head = {-species.head.pitch * 0.35f, 0, 0},
                             .ears = Vec2(-14),
                             .tail = {22, 0}};
}

void AddLivingActs(std::vector<Act>& acts, const Species& species) {
    AddIdles(acts, species);
    AddWalk(acts, species);
    acts.push_back(Cycle("Run", Stride::Gallop(species), kRunningFrames));
    acts.push_back(Cycle("WoundedWalk", Stride::Limp(species), kRunningFrames));
    AddFlinches(acts, species);
    acts.push_back(Vigilance(species));
    acts.push_back(Stun(species));
}

}  // namespace forge::animals
