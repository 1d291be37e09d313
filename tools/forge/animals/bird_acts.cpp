/*
 * Adds the motions of a winged animal to a list of acts: loops that compute a stance from a phase,
 * and one-off acts that blend between key stances. A loop divides its time in seconds by its
 * length, so one round is one unit of phase. The one-off acts take loop stances at phase 0 as
 * keys, which ties the hit to flying and the impact to dropping.
 */
#include "forge/animals/acts.h"
#include "forge/animals/gaits.h"

namespace forge::animals {
namespace {

using Kind = Act::Kind;

/// The hand trails the arm, and is drawn in on the way up.
Stance Flapping(float phase) {
    // Clipping at 0 leaves the hand's fold out of the other half of the beat instead of bending it
    // backwards, so it runs from 0 to 30.
    const float rising = std::max(Wave(phase + 0.25f), 0.0f);
    return {.shift = {0, -0.035f * Wave(phase), 0},
            .turn = {-5 + 2 * Wave(phase + 0.2f), 0, 0},
            .neck = {3 - 5 * Wave(phase), 0, 0},
            .head = {4, 0, 0},
            .tail = {6 * Wave(phase + 0.3f), 0},
            .wings = {8 + 44 * Wave(phase), -6 + 28 * Wave(phase - 0.17f), 30 * rising}};
}

Stance Gliding(float phase) {
    return {.turn = {0, 0, 4 * Wave(phase)},
            .head = {0, 6 * Wave(phase + 0.3f), -4 * Wave(phase)},
            .tail = {0, 8 * Wave(phase + 0.2f)},
            .wings = {7 + 2.5f * Wave(phase * 2), -17 + 2 * Wave(phase * 2 - 0.2f), 8}};
}

/// Head first, with the wings trailing.
Stance Dropping(float phase) {
    return {.turn = {52 + 7 * Wave(phase), 0, 22 + 16 * Wave(phase + 0.25f)},
            .neck = {22, 14 * Wave(phase), 0},
            .head = {35, 0, 0},
            .jaw = 10,
            .tail = {18, 0},
            .wings = {42 + 12 * Wave(phase * 2), 14 + 18 * Wave(phase * 2 - 0.2f), 42}};
}

}  // namespace

// The species must have wings, as their beat sets the length of the flying loop.
void AddBirdActs(std::vector<Act>& acts, const Species& species) {
    const auto loop = [&](std::string name, float seconds, float frames, Stance (*at)(float)) {
        // Callers give frames per round, and the act wants a rate: 24 frames over 2.4 seconds make
        // 10 a second.
        acts.push_back({std::move(name), seconds, Kind::Loop, frames / seconds,
                        [=](float time) { return at(time / seconds); }});
    };
    const auto once = [&](std::string name, const Timeline& keys) {
        // The last key's time is the act's length, so the keys must not be empty.
        acts.push_back({std::move(name), keys.back().first, Kind::Final, 40,
                        [=](float time) { return StanceAt(keys, time); }});
    };
    loop("fly", species.wings->beatSeconds, 16, Flapping);
    loop("Glide", 2.4f, 24, Gliding);
    loop("Drop", 0.6f, 16, Dropping);

    const Stance struck{.shift = {0, 0.1f, 0},
                        .turn = {-28, 0, -18},
                        .neck = {-35, 15, 0},
                        .head = {-30, 0, 0},
                        .jaw = 18,
                        .tail = {25, 0},
                        .wings = {62, 20, 5}};
    const Stance crumpled{.turn = {15, 0, 10},
                          .neck = {25, -15, 0},
                          .head = {25, 0, 0},
                          .jaw = 12,
                          .wings = {-15, -35, 50}};
    // Ends on the very stance that "Drop" starts with, so the loop can take over.
    once("HitToDrop", {{0, Flapping(0)}, {0.09f, struck}, {0.28f, crumpled}, {0.5f, Dropping(0)}});

    const Stance lying{.turn = {2, 0, 4},
                       .neck = {25, -35, 0},
                       .head = {-8, -10, 65},
                       .jaw = 6,
                       .wings = {-12, 2, 38},
                       .fallen = 1};
    // A difference to add to `lying`, not a stance of its own: its -0.9 leaves `fallen` at 0.1 at
    // the top of the bounce.
    const Stance bounce{.shift = {0, 0.12f, 0},
                        .turn = {-8, 0, -12},
                        .neck = {-30, -10, 0},
                        .wings = {38, 10, -10},
                        .fallen = -0.9f};
    once("Impact", {{0, Mix(Dropping(0), lying, 0.6f)},
                    {0.06f, lying},
                    {0.2f, lying + bounce},
                    {0.36f, lying},
                    {0.48f, lying + bounce * 0.15f},
                    {0.7f, lying}});
}

}  // namespace forge::animals
