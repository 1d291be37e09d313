/*
 * Builds the death clips as timelines of key stances: an animal topples where it stands, collapses
 * over its knees, or tumbles out of a gallop. Each timeline opens with its own fall and then hands
 * over to a shared landing, which rocks the body to rest in the lying stance. `side` is 1 or -1
 * and mirrors the fall. Key times are for a stature of 1 and are stretched to the animal's size
 * when the clip is made.
 */
#include "forge/animals/acts.h"
#include "forge/animals/gaits.h"

namespace forge::animals {
namespace {

Stance WithFeet(Stance stance, const Footing& fore, const Footing& hind) {
    stance.feet = {fore, fore, hind, hind};
    return stance;
}

/// Heavy animals take longer over falling.
Act Death(std::string name, const Species& species, const Timeline& keys) {
    // At a stature of 2.25 the slowness is 1.5, so keys that end at 2.12 make a clip of 3.18
    // seconds, and second 1.5 of the clip shows key time 1. The function holds its own copy of the
    // keys, as the caller's are temporary.
    const float slowness = std::sqrt(species.Stature());
    return {std::move(name), keys.back().first * slowness, Act::Kind::Final, 30,
            [=](float time) { return StanceAt(keys, time / slowness); }};
}

// An offset to add to a standing stance, not a stance in itself. A side of 0 gives a flinch
// without any sideways part.
Stance Struck(float side) {
    return {.shift = {-0.03f * side, 0.005f, -0.02f},
            .turn = {-3, 0, 4 * side},
            .arch = 10,
            .curl = 10 * side,
            .neck = {-18, 10 * side, 0},
            .head = {-22, 0, 0},
            .jaw = 14,
            .ears = Vec2(40),
            .tail = {30, 0}};
}

/// The legs give way and the body keels over them, with the head trailing.
Timeline Toppling(const Species& species, const Stance& from, float side) {
    // Sagging is added to `from`, but keeling is a stance of its own. So the pose the animal stood
    // in is gone by 0.76, whichever one it was.
    const Stance sagging = from + Stance{.shift = {-0.12f * side, -0.17f, 0},
                                         .turn = {5, 0, 15 * side},
                                         .arch = 12,
                                         .neck = {-4, 16 * side, 0},
                                         .head = {-10, 0, -8 * side},
                                         .jaw = 10,
                                         .ears = Vec2(40)};
    const Stance keeling = WithFeet({.shift = {-0.33f * side, -0.38f, 0},
                                     .turn = {3, 4 * side, 48 * side},
                                     .arch = 10,
                                     .neck = {6, 30 * side, 0},
                                     .head = {-10, 0, -15 * side},
                                     .jaw = 12,
                                     .ears = Vec2(35),
                                     .tail = {25, 30 * side},
                                     .fallen = 0.25f},
                                    {{0, 0.1f, 0}, 30, 40, 0.4f}, {{0, 0.1f, 0.03f}, 20, 0, 0.4f});
    Timeline keys{{0, from}, {0.13f, from + Struck(side)}, {0.5f, sagging}, {0.76f, keeling}};
    AddLanding(
        keys, 0.92f,
        Lying(species, side) + Stance{.shift = {-0.55f * side, 0, 0}, .turn = {0, 8 * side, 0}});
    return keys;
}

/// Onto the knees, onto the chest, and over.
Timeline Collapsing(const Species& species, float side) {
    // The forelegs fold by 95 and 85 while the hind legs hardly bend, which tips the trunk
    // forward. Only then does the chest drop, to nearly the height at which the body will lie.
    const Stance kneeling = WithFeet({.shift = {0, -0.2f, 0.08f},
                                      .turn = {19, 0, 3 * side},
                                      .arch = 6,
                                      .neck = {-14, 0, 0},
                                      .head = {-22, 0, 0},
                                      .jaw = 10,
                                      .ears = Vec2(40),
                                      .tail = {20, 0}},
                                     {{0, 0.01f, -0.1f}, 95, 85}, {{0, 0, 0.02f}, 10});
    const Stance prone =
        WithFeet({.shift = {-0.05f * side, -0.46f, 0.14f},
                  .turn = {7, 0, 16 * side},
                  .arch = 10,
                  .neck = {16, 8 * side, 0},
                  .head = {-10, 0, 0},
                  .jaw = 8,
                  .ears = Vec2(35),
                  .fallen = 0.95f},
                 {{0.06f * side, 0.02f, -0.14f}, 130, 125}, {{0.12f * side, 0, 0.16f}, 10});
    Timeline keys{{0, AtEase()}, {0.13f, AtEase() + Struck(0)}, {0.52f, kneeling}, {0.85f, prone}};
    AddLanding(keys, 1.3f, Lying(species, side) + Stance{.shift = {-0.3f * side, 0, 0.16f}});
    return keys;
}

/// The game stops the root dead, so the clip itself carries the body on into a skid. `violence`
/// is how far the hindquarters fly up and slew round.
Timeline Tumbling(const Species& species, float side, float violence) {
    const Stride run = Stride::Gallop(species);
    // The way that the run would cover in 0.34 of key time. The root factor makes up for the
    // stretching of the clip: a run of 12 at a stature of 1.44 is 8.33 statures a second, or 10
    // per unit of key time, so the skid is 3.4 statures.
    const float skid = run.speed * std::sqrt(species.Stature()) * 0.34f;
    const auto on = [&](float share) { return Stance{.shift = {0, 0, skid * share}}; };
    const Stance diving = WithFeet({.shift = {0, -0.2f, 0},
                                    .turn = {17 + 8 * violence, 0, 8 * side},
                                    .arch = 6,
                                    .neck = {4, 0, 0},
                                    .head = {-24, 0, 0},
                                    .jaw = 12,
                                    .ears = Vec2(45),
                                    .tail = {60, 0},
                                    .fallen = 0.1f},
                                   {{0, 0.3f, -0.2f}, 90, 100, 1}, {{0, 0.14f, -0.32f}, 60, 0, 1});
    const Stance ploughing =
        WithFeet({.shift = {-0.08f * side, -0.4f, 0},
                  .turn = {14 + 22 * violence, -22 * side * violence, 42 * side},
                  .arch = 16,
                  .neck = {0, 22 * side, 0},
                  .head = {-25, 0, 0},
                  .jaw = 14,
                  .ears = Vec2(45),
                  .tail = {70, 20 * side},
                  .fallen = 1},
                 {{0, 0.34f, -0.22f}, 90, 100, 1}, {{0, 0.1f, -0.2f}, 50, 0, 1});
    const Stance lying =
        Lying(species, side) +
        Stance{.shift = {-0.25f * side, 0, 0}, .turn = {0, -(14 + 45 * violence) * side, 0}};
    // The first two keys carry on the gallop at its own pace: 0.04 of a stride takes as long as
    // 0.02 of key time, since both grow with the root of the stature.
    Timeline keys{{0, run.At(run.seconds * 0.3f)},
                  {0.02f, run.At(run.seconds * 0.34f) + on(0.05f)},
                  {0.18f, diving + on(0.42f)},
                  {0.36f, ploughing + on(0.7f)}};
    // Taken before the landing adds its keys, so that it is the index of the first of them.
    const std::size_t landed = keys.size();
    AddLanding(keys, 0.56f, lying + on(1));
    // All landing keys stand at the end of the skid. Pulling the first two back to 0.88 and 0.96
    // of it lets the body slide on a little after it hits the ground.
    keys[landed].second = keys[landed].second + on(-0.12f);
    keys[landed + 1].second = keys[landed + 1].second + on(-0.04f);
    return keys;
}

}  // namespace

Stance Lying(const Species& species, float side) {
    // Wide horns hold the head upright; otherwise it lies on its cheek.
    float spread = 0;
    if (species.horns && !species.horns->tusks) {
        for (const Vec4& point : species.horns->beams[0].path) spread = std::max(spread, point.x);
    }
    // A reach of 0.15 or less to the side props nothing up and 0.4 or more does so fully. The neck
    // then keeps from 35 to 90 percent of its rise.
    const float propped = SmoothStep(0.15f, 0.4f, spread);
    Stance stance{
        .shift = {0, -0.5f, 0},
        .turn = {0, 0, 84 * side},
        .arch = 7,
        .neck = {NeckRise(species) * (0.35f + 0.55f * propped), -46 * side, -22 * side * propped},
        .head = {-species.head.pitch * 0.3f, (20 + 8 * propped) * side, -36 * side * propped},
        .jaw = 6,
        .ears = Vec2(25),
        .tail = {10, -60 * side},
        .fallen = 1};
    // The legs are posed as upper and lower ones: the upper pair reaches back and the lower pair
    // forward, whichever side the body lies on.
    const bool isRightOnTop = side > 0;
    stance.feet[isRightOnTop ? kRightFore : kLeftFore] = {{0, 0.13f, -0.1f}, 55, 50, 1};
    stance.feet[isRightOnTop ? kLeftFore : kRightFore] = {{0, 0.07f, 0.24f}, 25, 16, 1};
    stance.feet[isRightOnTop ? kRightHind : kLeftHind] = {{0, 0.04f, -0.2f}, 45, 0, 1};
    stance.feet[isRightOnTop ? kLeftHind : kRightHind] = {{0, 0.08f, 0.16f}, 25, 0, 1};
    return stance;
}

void AddLanding(Timeline& keys, float time, const Stance& lying) {
    // The side is read back from the roll, so whatever a caller adds to the lying stance must not
    // change the sign of `turn.z`.
    const float side = lying.turn.z > 0 ? 1 : -1;
    const auto kicked = [&](float lift, float reach) {
        // The feet lift along x, as the trunk is rolled over by 84 degrees. Fore and hind feet
        // move apart along z.
        const Footing kick{{lift * side, 0, reach}};
        return WithFeet({}, kick, {{lift * side, 0, -reach}});
    };

    // The trunk lands first and rocks past its rest, flinging the legs up; the head comes after.
    keys.emplace_back(time,
                      lying + Stance{.neck = {0, 62 * side, 0}, .jaw = 8, .tail = {15, 70 * side}});
    // With a side of 1 the roll goes from 84 to 101, back to 80, on to 86 and ends at 84, each
    // swing smaller than the last.
    keys.emplace_back(time + 0.17f,
                      lying + Stance{.turn = {0, 0, 17 * side}} + kicked(0.35f, 0.03f));
    keys.emplace_back(time + 0.42f,
                      lying + Stance{.turn = {0, 0, -4 * side}, .neck = {0, 20 * side, 0}});
    keys.emplace_back(time + 0.7f,
                      lying + Stance{.turn = {0, 0, 2 * side}, .arch = -4} + kicked(0.02f, 0.07f));
    keys.emplace_back(time + 1.2f, lying);
}

void AddDeaths(std::vector<Act>& acts, const Species& species) {
    acts.push_back(Death("DeathFront", species, Collapsing(species, 1)));
    acts.push_back(Death("DeathLeft", species, Toppling(species, AtEase(), 1)));
    acts.push_back(Death("DeathRight", species, Toppling(species, AtEase(), -1)));
    // Starts from the alert stance instead of the one at ease, and then falls like the others.
    acts.push_back(Death("VigilanceToDeath", species, Toppling(species, Alert(species), -1)));
    acts.push_back(Death("RunDeath", species, Tumbling(species, -1, 0.2f)));
    acts.push_back(Death("RunDeathHeadLeft", species, Tumbling(species, 1, 1)));
    acts.push_back(Death("RunDeathHeadRight", species, Tumbling(species, -1, 1)));
}

}  // namespace forge::animals
