/*
 * Creates particles at a steady rate, keeps the list of those alive and destroys them. `OnStart`
 * seeds the generator and resets, then `OnFrame` turns elapsed time into calls of `AddParticle`.
 * Each particle holds a reference back to the system, reads its settings and draws its random
 * numbers there, and calls `RemoveParticle` when its life ends. Stopping affects emission only, so
 * particles already out run to their end.
 */
#include "framework/ui/widgets/ui_particle_system.h"

#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "framework/ui/widgets/ui_particle.h"

namespace kestrova {

void UIParticleSystem::Describe(Description<UIParticleSystem>& type) {
    using Self = UIParticleSystem;
    // `Particles` and `IsPlaying` are public too but not described, being state of the running
    // system.
    type.Inherit<Widget>();
    type.Field("Atlas", &Self::Atlas);
    type.Field("SpriteName", &Self::SpriteName);
    type.Field("SimulationSpace", &Self::SimulationSpace);
    type.Field("MaxParticles", &Self::MaxParticles);
    type.Field("Angle", &Self::Angle);
    type.Field("AngleVariance", &Self::AngleVariance);
    type.Field("Duration", &Self::Duration);
    type.Field("StartColor", &Self::StartColor);
    type.Field("StartColorVariance", &Self::StartColorVariance);
    type.Field("FinishColor", &Self::FinishColor);
    type.Field("FinishColorVariance", &Self::FinishColorVariance);
    type.Field("StartParticleSize", &Self::StartParticleSize);
    type.Field("StartParticleSizeVariance", &Self::StartParticleSizeVariance);
    type.Field("FinishParticleSize", &Self::FinishParticleSize);
    type.Field("FinishParticleSizeVariance", &Self::FinishParticleSizeVariance);
    type.Field("SourcePosition", &Self::SourcePosition);
    type.Field("SourcePositionVariance", &Self::SourcePositionVariance);
    type.Field("RotationStart", &Self::RotationStart);
    type.Field("RotationStartVariance", &Self::RotationStartVariance);
    type.Field("RotationEnd", &Self::RotationEnd);
    type.Field("RotationEndVariance", &Self::RotationEndVariance);
    type.Field("ParticleLifespan", &Self::ParticleLifespan);
    type.Field("ParticleLifespanVariance", &Self::ParticleLifespanVariance);
    type.Field("EmissionRate", &Self::EmissionRate);
    type.Field("EmitterType", &Self::EmitterType);
    type.Field("Gravity", &Self::Gravity);
    type.Field("Speed", &Self::Speed);
    type.Field("SpeedVariance", &Self::SpeedVariance);
    type.Field("RadialAcceleration", &Self::RadialAcceleration);
    type.Field("RadialAccelVariance", &Self::RadialAccelVariance);
    type.Field("TangentialAcceleration", &Self::TangentialAcceleration);
    type.Field("TangentialAccelVariance", &Self::TangentialAccelVariance);
    type.Field("RotationIsDir", &Self::RotationIsDir);
    type.Field("StartRadius", &Self::StartRadius);
    type.Field("StartRadiusVariance", &Self::StartRadiusVariance);
    type.Field("FinishRadius", &Self::FinishRadius);
    type.Field("FinishRadiusVariance", &Self::FinishRadiusVariance);
    type.Field("RotatePerSecond", &Self::RotatePerSecond);
    type.Field("RotatePerSecondVariance", &Self::RotatePerSecondVariance);
    type.Method("ResetSystem", &Self::ResetSystem).Method("StopSystem", &Self::StopSystem);
}

void UIParticleSystem::OnStart() {
    // The path separates systems that start in the same frame, and the frame number separates one
    // run from another.
    generator_ =
        engine::Generator(engine::Time::Get().Frame() + engine::TextHash()(Object().Path()));
    ResetSystem();
}

void UIParticleSystem::ResetSystem() {
    // The list is emptied before the first object is destroyed, so it never holds a particle that
    // is on its way out. Entries may already be null.
    for (UIParticle* particle : std::exchange(Particles, {})) {
        if (particle) particle->Object().Destroy();
    }
    // Without clearing `Elapsed`, a system that had run out its `Duration` would stop again after
    // one frame.
    EmitCounter = Elapsed = 0;
    IsPlaying = true;
}

void UIParticleSystem::OnFrame() {
    // Also guards the divisions by the rate below. While the rate is not positive, `Elapsed`
    // stands still as well.
    if (!IsPlaying || EmissionRate <= 0) return;
    const float seconds = engine::Time::Get().Delta();

    // Nothing is owed while it is full, so a death sets off no burst.
    if (std::ssize(Particles) < MaxParticles) EmitCounter += seconds;
    // At 10 a second a particle costs 0.1 s, so a frame of 0.25 s emits two and carries 0.05 s
    // over. A refused particle ends the loop for this frame.
    while (EmitCounter > 1 / EmissionRate) {
        EmitCounter -= 1 / EmissionRate;
        if (!AddParticle()) break;
    }

    Elapsed += seconds;
    // Tested after emitting, so the frame that crosses the limit still gives its particles. An
    // unset duration never ends.
    if (!IsUnset(Duration) && Elapsed > Duration) IsPlaying = false;
}

UIParticle* UIParticleSystem::AddParticle() {
    // Particles destroyed from elsewhere leave null entries, which would otherwise count towards
    // the limit. With `MaxParticles` at its default of 0, nothing is ever added.
    std::erase(Particles, nullptr);
    if (std::ssize(Particles) >= MaxParticles) return nullptr;
    // Refused before the child is created, so that no empty object is left behind. Past this point
    // the type is one of the two named kinds.
    if (engine::EnumName(EmitterType).empty()) {
        Log::Error("emitterType error");
        return nullptr;
    }

    SceneObject& object = Object().AddChild("Particle");
    auto& sprite = object.AddComponent<engine::ui::Sprite>();
    sprite.atlas = Atlas;
    sprite.sprite = SpriteName;
    // The base size, which the particle multiplies through its scale: 32 units at a size factor of
    // 0.5 show as 16.
    sprite.size = size;

    // It starts turned as the oldest is by now, which spreads their angles.
    if (!Particles.empty()) object.SetLocalRotation(Particles.front()->Object().LocalRotation());

    if (EmitterType == UIParticleMode::Radius) {
        Particles.emplace_back(object.AddComponent<UIRadiusParticle>());
    } else {
        Particles.emplace_back(object.AddComponent<UIGravityParticle>());
    }
    // Has to be set before the particle's `OnStart`, whose `Setup` dereferences it.
    Particles.back()->ParticleSystem = this;
    return Particles.back();
}

// The reference must not be used after this call, so a particle that removes itself returns at
// once.
void UIParticleSystem::RemoveParticle(UIParticle& particle) {
    std::erase(Particles, &particle);
    particle.Object().Destroy();
}

}  // namespace kestrova
