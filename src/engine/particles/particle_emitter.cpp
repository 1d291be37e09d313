/*
 * Connects a particle cloud to the component's life: enabling may start it, the late frame steps
 * it and disabling empties it. `Play`, `Stop` and `Clear` act on the cloud of each emitter in
 * reach. Drawing and bounds both lay the current particles out through a short-lived
 * `ParticleQuads`.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/time.h"
#include "engine/particles/particle_quads.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// Differs for every play, yet follows from the run's seed.
std::uint64_t NextSeed() {
    static std::uint64_t plays = 0;
    // Plays in the same order under the same run seed repeat their effects.
    return Scramble(Random::Get().RunSeed()) + ++plays;
}

}  // namespace

void ParticleEmitter::Describe(Description<ParticleEmitter>& type) {
    type.Inherit<Renderer>()
        .Inherit<ParticleSettings>()
        .Field("playOnEnable", &ParticleEmitter::playOnEnable)
        .Field("playbackSpeed", &ParticleEmitter::playbackSpeed)
        .Field("realTime", &ParticleEmitter::realTime);
}

void ParticleEmitter::Play(Reach reach) {
    for (ParticleEmitter* emitter : Reached(reach)) {
        // An effect that does not loop restarts even while it is emitting; its earlier particles
        // live on.
        if (!emitter->loop || !emitter->cloud_.IsEmitting()) emitter->cloud_.Start(NextSeed());
    }
}

void ParticleEmitter::Stop(Reach reach) {
    for (ParticleEmitter* emitter : Reached(reach)) emitter->cloud_.StopEmitting();
}

void ParticleEmitter::Clear(Reach reach) {
    for (ParticleEmitter* emitter : Reached(reach)) emitter->cloud_.Clear();
}

Bounds ParticleEmitter::WorldBounds() const {
    if (Particles().empty()) return {};
    return ParticleQuads(*this, Object().LocalToWorld()).Measure(Particles());
}

void ParticleEmitter::Submit(DrawList& list) {
    ParticleQuads(*this, Object().LocalToWorld())
        .Build(Particles(), glm::mat4_cast(list.camera->Object().Rotation()), quads_.Edit());
    list.Add({.mesh = &quads_, .material = SharedMaterial().get()});
}

void ParticleEmitter::OnEnable() {
    // Emitters below have their own `playOnEnable`, which reaching down from here would override.
    if (playOnEnable) Play(Reach::Alone);
}

void ParticleEmitter::OnDisable() {
    cloud_.StopEmitting();
    cloud_.Clear();
}

void ParticleEmitter::OnLateFrame() {
    // Spares idle emitters the work; `Play` sets the cloud emitting, which lets it through again.
    if (!IsPlaying()) return;
    const Time& time = Time::Get();
    cloud_.Step((realTime ? time.RealDelta() : time.Delta()) * playbackSpeed,
                Object().LocalToWorld());
}

std::vector<ParticleEmitter*> ParticleEmitter::Reached(Reach reach) {
    if (reach == Reach::Alone) return {this};
    return Object().GetComponentsInChildren<ParticleEmitter>();
}

void RegisterParticleTypes() {
    ComponentRegistry::Get().Add<ParticleEmitter>("ParticleEmitter");
}

}  // namespace engine
