#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

class UIParticle;

/// Thrown and pulled, or circling the emitter.
enum class UIParticleMode { Gravity, Radius };

/// Whether particles move along with the emitter, or stay where they were born.
enum class UIParticleSimulationSpace { Local, World };

/// Emits sprites for sparkles and bursts on a screen. Each is a child object as large as this
/// widget.
///
/// A particle draws each of its values as the value given here plus or minus its variance. Angles
/// are in degrees, and sizes are factors.
class UIParticleSystem final : public engine::ui::Widget {
public:
    /// As a duration: for ever. As a finish size or radius: the same as at the start.
    static constexpr float kUnset = -1;

    /// Near enough to `kUnset` to mean it, since a scene's number may not be exactly -1.
    static bool IsUnset(float value) { return std::abs(value - kUnset) < 1e-6f; }

    static void Describe(Description<UIParticleSystem>& type);

    void OnStart() override;
    void OnFrame() override;

    /// Destroys every particle and begins to emit.
    void ResetSystem();

    /// The particles that are out live on.
    void StopSystem() { IsPlaying = false; }

    /// Null when there are as many as there may be.
    UIParticle* AddParticle();
    void RemoveParticle(UIParticle& particle);

    float Random(float value, float variance) {
        return value + variance * generator_.Range(-1.0f, 1.0f);
    }

    /// Oldest first.
    std::vector<Ref<UIParticle>> Particles;
    bool IsPlaying = false;

    std::shared_ptr<engine::ui::Atlas> Atlas;
    std::string SpriteName;
    UIParticleSimulationSpace SimulationSpace = UIParticleSimulationSpace::Local;
    int MaxParticles = 0;
    float Angle = 0, AngleVariance = 0;
    float Duration = kUnset;
    Color StartColor, StartColorVariance = engine::kClear;
    Color FinishColor, FinishColorVariance = engine::kClear;
    float StartParticleSize = 1, StartParticleSizeVariance = 0;
    float FinishParticleSize = kUnset, FinishParticleSizeVariance = 0;
    Vec2 SourcePosition, SourcePositionVariance;

    /// Degrees that a particle turns in each frame.
    float RotationStart = 0, RotationStartVariance = 0;
    float RotationEnd = 0, RotationEndVariance = 0;
    float ParticleLifespan = 1, ParticleLifespanVariance = 0;

    /// Particles a second.
    float EmissionRate = 0;
    UIParticleMode EmitterType = UIParticleMode::Gravity;

    /// For the gravity kind.
    Vec2 Gravity;
    float Speed = 0, SpeedVariance = 0;
    float RadialAcceleration = 0, RadialAccelVariance = 0;
    float TangentialAcceleration = 0, TangentialAccelVariance = 0;
    bool RotationIsDir = false;

    /// For the radius kind.
    float StartRadius = 0, StartRadiusVariance = 0;
    float FinishRadius = kUnset, FinishRadiusVariance = 0;
    float RotatePerSecond = 0, RotatePerSecondVariance = 0;

private:
    /// Seconds of emission that are owed, and seconds since the reset.
    float EmitCounter = 0;
    float Elapsed = 0;

    /// Its own, so that a sparkle does not change the game's draws.
    engine::Generator generator_;
};

}  // namespace kestrova
