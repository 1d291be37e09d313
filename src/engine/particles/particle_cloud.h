#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/particles/particle_settings.h"

namespace engine {

/// Place and velocity are in the space that the settings name.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color;
    float age = 0;
    float life = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;

    /// 0..1 through the sheet, for a particle that keeps one picture.
    float picture = 0;
};

/// The simulation behind an emitter. It knows nothing of scenes or drawing.
class ParticleCloud {
public:
    /// `settings` must outlive the cloud, and may change between steps.
    explicit ParticleCloud(const ParticleSettings& settings) : settings_(settings) {}

    /// Emits from the beginning. The same seed and steps give the same particles.
    void Start(std::uint64_t seed);
    void StopEmitting() { emitting_ = false; }
    void Clear() { particles_.clear(); }

    /// `toWorld` is where the emitter is at the end of the step.
    void Step(float seconds, const Mat4& toWorld);

    bool IsEmitting() const { return emitting_; }

    /// Oldest first.
    std::span<const Particle> Particles() const { return particles_; }

private:
    /// What all the particles of one step share.
    struct Stride {
        float seconds;
        Mat4 toWorld;
        Vec3 travelled;
        Vec3 acceleration;
    };

    void Simulate(float seconds, const Mat4& toWorld);
    void Move(Particle& particle, float seconds, const Vec3& acceleration) const;
    void Emit(const Stride& stride);

    /// Adds a particle that was born `earlier`, a share of the stride, before the stride's end.
    void Spawn(const Stride& stride, float earlier);
    Ray DrawLaunch();
    float Draw(const ParticleSettings::Range& range) { return random_.Range(range.x, range.y); }

    const ParticleSettings& settings_;
    std::vector<Particle> particles_;
    Generator random_;
    bool emitting_ = false;

    /// Seconds of emission; negative during the delay.
    double clock_ = 0;

    /// The part of a particle that the rates have earned and not yet spent.
    float owed_ = 0;

    /// None before the first step.
    std::optional<Vec3> lastOrigin_;
};

/// The colour at 0..1 along evenly spaced colours; white when there are none.
Color ColorAlong(std::span<const Color> colors, float share);

/// The one factor by which an emitter's scale enlarges its particles.
float ParticleScale(const Mat4& toWorld);

}  // namespace engine
