#pragma once

#include <vector>

#include "engine/core/description.h"

namespace engine {

/// What an emitter gives off and how it behaves; docs/particles.md has the fields as a table.
///
/// Lengths are in the emitter's own units, so they grow with its scale. An emitter aims along its z
/// axis.
struct ParticleSettings {
    /// Each particle draws its own value from x to y. In a file, one number stands for both.
    using Range = Vec2;

    enum class Shape { Cone, Sphere, Hemisphere, Circle, Box };
    enum class Facing { Camera, Stretched, Horizontal, Emitter };
    enum class Space { Local, World };

    struct Burst {
        static void Describe(Description<Burst>& type);

        float time = 0;
        int count = 1;
    };

    /// The texture as a grid of pictures, counted in reading order.
    struct Sheet {
        static void Describe(Description<Sheet>& type);

        int columns = 1;
        int rows = 1;

        /// How often a particle runs through them all in its life; at 0 it keeps a random one.
        float cycles = 1;
    };

    static void Describe(Description<ParticleSettings>& type);

    float delay = 0;
    float duration = 1;
    bool loop = false;

    /// Starts as if it had been playing for a particle's lifetime already.
    bool prewarm = false;
    float rate = 0;

    /// Particles for each unit that the emitter travels, which leaves an even trail at any speed.
    float ratePerUnit = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;

    Shape shape = Shape::Cone;
    float radius = 0;

    /// How far from the z axis a cone or a box may throw.
    float angle = 0;
    Vec3 box{1};

    Range life{1};
    Range speed{0};
    Range size{1};
    Range rotation{0};
    Range spin{0};

    /// Each particle takes a random point along these. None means white.
    std::vector<Color> colors;

    /// Factors over a particle's life, which runs from 0 to 1. The colours are spaced evenly.
    std::vector<Color> colorOverLife;
    Curve alphaOverLife;
    Curve sizeOverLife;

    /// Accelerations along the world's axes; `gravity` pulls down.
    float gravity = 0;
    Vec3 wind{0};

    /// Speed falls by the factor e in 1 / `drag` seconds.
    float drag = 0;
    Space space = Space::Local;

    Facing facing = Facing::Camera;

    /// Height over width.
    float aspect = 1;

    /// A stretched particle is longer by the way it covers in this many seconds.
    float stretch = 0;
    Sheet sheet;
};

}  // namespace engine
