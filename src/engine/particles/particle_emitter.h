#pragma once

#include <vector>

#include "engine/particles/particle_cloud.h"
#include "engine/render/renderer.h"

namespace engine {

/// Gives off particles and draws them all at once with its first material.
///
/// They are simulated in the late step, with or without GL, and vanish when it stops running. Its
/// random draws are its own, so effects never disturb the game's.
class ParticleEmitter final : public Renderer, public ParticleSettings {
public:
    /// Whether a call also reaches the emitters below this one's object.
    enum class Reach { Alone, WithChildren };

    static void Describe(Description<ParticleEmitter>& type);

    /// Emits from the beginning, unless it is a loop that is already emitting.
    void Play(Reach reach = Reach::WithChildren);

    /// Stops emitting; the particles live out their lives.
    void Stop(Reach reach = Reach::WithChildren);
    void Clear(Reach reach = Reach::WithChildren);

    /// Whether it is emitting or has particles left.
    bool IsPlaying() const { return cloud_.IsEmitting() || !Particles().empty(); }
    std::span<const Particle> Particles() const { return cloud_.Particles(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    bool playOnEnable = true;
    float playbackSpeed = 1;

    /// Ignores the time scale, as an effect on a pause screen must.
    bool realTime = false;

private:
    std::vector<ParticleEmitter*> Reached(Reach reach);

    ParticleCloud cloud_{*this};
    Mesh quads_;
};

/// Names the emitter for scenes and templates.
void RegisterParticleTypes();

}  // namespace engine
