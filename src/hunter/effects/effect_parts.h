#pragma once

#include <string>
#include <vector>

#include "framework/core/performance_manager.h"

namespace engine {
class ClipPlayer;
class ParticleEmitter;
}  // namespace engine

/// The small components that effect templates are put together from. Each does nothing where the
/// renderer, emitter, clip player or body that it works on is missing.
namespace kestrova {

/// Plays an emitter when enabled, and clears it when disabled.
class EmitParticle final : public Component {
public:
    static void Describe(Description<EmitParticle>& type);

    void OnEnable() override;
    void OnDisable() override;

    Ref<engine::ParticleEmitter> particle;
};

/// Turns its object at random when enabled, and then fades its renderer's tint away.
class MaterialAlphaFader final : public Component {
public:
    static void Describe(Description<MaterialAlphaFader>& type);

    void OnEnable() override;
    void OnFrame() override;

    float fadeSpeed = 1;
    float beginTintAlpha = 0.5f;
    Color myColor = engine::kClear;
    float rotationMaxX = 0;
    float rotationMaxY = 360;
    float rotationMaxZ = 0;

private:
    void ShowTint();

    float alpha = 0;
};

/// Scrolls the decal of its renderer's shared material, once round a second.
class FlashControl final : public Component {
public:
    void OnFrame() override;

private:
    float start = 0;
};

/// Puts its emitter back to normal speed as it wakes.
class ParticleSpeed final : public Component {
public:
    void OnWake() override;
};

/// Makes its object's clips play at real speed under the time scale in which it first runs.
class PlayAnimSpeedControl final : public Component {
public:
    void OnStart() override;
};

/// Holds a model in one moment of a clip.
class AnimationStop final : public Component {
public:
    static void Describe(Description<AnimationStop>& type);

    void OnStart() override;

    float stopTime = 0.5f;
    std::string animName = "run";

    /// Its own object's unless set.
    Ref<engine::ClipPlayer> animation;
};

/// Plays its emitters again and again at random intervals. Below `NeedLevel` it hides its object.
class ClockParticle final : public Component {
public:
    static void Describe(Description<ClockParticle>& type);

    void PlayParticle();

    void OnStart() override;
    void OnDisable() override { CancelCalls(); }

    float minTimePeriod = 15;
    float maxTimePeriod = 20;
    float startTime = 0;
    bool IsNeedChild = false;
    PerformanceLevel NeedLevel = PerformanceLevel::Medium;

private:
    std::vector<Ref<engine::ParticleEmitter>> particleSystems;
};

/// Lets an ejected piece go with a random push and twist, a frame after it is enabled.
class BulletsForces final : public Component {
public:
    static void Describe(Description<BulletsForces>& type);

    void OnEnable() override { isStart = true; }
    void OnFrame() override;
    void OnDisable() override;

    bool relativeForce = true;
    float x = 200, xDeviation = 100;
    float y = 50, yDeviation = 100;
    float z = 0, zDeviation = 50;

    bool relativeTorque = true;
    float torqueScale = 100;
    float xRot = 100, xRotDeviation = 100;
    float yRot = 100, yRotDeviation = 100;
    float zRot = 0, zRotDeviation = 0;

private:
    bool isStart = false;
};

}  // namespace kestrova
