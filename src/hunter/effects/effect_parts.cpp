/*
 * Resets and drives effect objects from their enable, start, frame and disable callbacks. What has
 * to happen anew each time an object is used sits in OnEnable or is armed there, as with the
 * fade's alpha and the push of an ejected piece; what is set up once sits in OnWake or OnStart.
 * The fade's turn and the push draw their random values through RandomAround. ClockParticle keeps
 * itself going by booking its own next call.
 */
#include "hunter/effects/effect_parts.h"

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"

namespace kestrova {
namespace {

using engine::ClipPlayer;
using engine::ParticleEmitter;
using engine::Random;
using engine::Renderer;
using engine::RigidBody;
using engine::Time;

// Describe registers the method under this name and CallLater asks for it by the same one, so the
// two must agree.
constexpr const char* kPlayParticle = "PlayParticle";

// Draws each axis on its own: a middle of 200 with a deviation of 100 gives 100 to 300, and a
// deviation of 0 gives the middle itself.
Vec3 RandomAround(const Vec3& middle, const Vec3& deviation) {
    Vec3 drawn;
    for (int axis = 0; axis < 3; ++axis) {
        drawn[axis] = middle[axis] + Random::Get().Range(-deviation[axis], deviation[axis]);
    }
    return drawn;
}

}  // namespace

void EmitParticle::Describe(Description<EmitParticle>& type) {
    type.Field("particle", &EmitParticle::particle);
}

void EmitParticle::OnEnable() {
    if (particle) particle->Play();
}

void EmitParticle::OnDisable() {
    if (particle) particle->Clear();
}

void MaterialAlphaFader::Describe(Description<MaterialAlphaFader>& type) {
    type.Field("fadeSpeed", &MaterialAlphaFader::fadeSpeed)
        .Field("beginTintAlpha", &MaterialAlphaFader::beginTintAlpha)
        .Field("myColor", &MaterialAlphaFader::myColor)
        .Field("rotationMaxX", &MaterialAlphaFader::rotationMaxX)
        .Field("rotationMaxY", &MaterialAlphaFader::rotationMaxY)
        .Field("rotationMaxZ", &MaterialAlphaFader::rotationMaxZ);
}

void MaterialAlphaFader::OnEnable() {
    alpha = beginTintAlpha;
    Object().Rotate(RandomAround(Vec3(0), {rotationMaxX, rotationMaxY, rotationMaxZ}));

    // It is drawn once before its first frame step, and must not still be faded from its last use.
    ShowTint();
}

void MaterialAlphaFader::OnFrame() {
    // The fade is linear: from 0.5 at speed 1 the tint reaches zero after half a second.
    alpha -= Time::Get().Delta() * fadeSpeed;
    ShowTint();
}

void MaterialAlphaFader::ShowTint() {
    auto* renderer = Object().GetComponent<Renderer>();
    // The renderer's own material is used, so that one fading object does not fade others that
    // wear the same material.
    if (const auto material = renderer ? renderer->OwnMaterial() : nullptr) {
        material->SetColor("_TintColor", myColor.WithAlpha(alpha));
    }
}

void FlashControl::OnFrame() {
    start -= Time::Get().Delta();
    // The overshoot is dropped, not carried over: -1.02 becomes 0.
    if (start < -1) start = 0;

    const auto* renderer = Object().GetComponent<Renderer>();
    // The material is shared, so whatever else wears it scrolls along.
    if (const auto material = renderer ? renderer->SharedMaterial() : nullptr) {
        material->SetTextureOffset("_DecalTex", {start, 0});
    }
}

void ParticleSpeed::OnWake() {
    if (auto* emitter = Object().GetComponent<ParticleEmitter>()) emitter->playbackSpeed = 1;
}

void PlayAnimSpeedControl::OnStart() {
    const auto* player = Object().GetComponent<ClipPlayer>();
    if (!player) return;
    // The two factors cancel out: at a time scale of 0.2 the clips run at speed 5, and 0.2 * 5 is
    // 1. The scale is read once, so a later change is not followed.
    for (engine::ClipState* state : player->States()) state->speed = 1 / Time::Get().Scale();
}

void AnimationStop::Describe(Description<AnimationStop>& type) {
    type.Field("stopTime", &AnimationStop::stopTime)
        .Field("animName", &AnimationStop::animName)
        .Field("animation", &AnimationStop::animation);
}

void AnimationStop::OnStart() {
    if (!animation) animation = Object().GetComponent<ClipPlayer>();
    if (engine::ClipState* state = animation ? animation->Play(animName) : nullptr) {
        // Play comes first because it answers the state to be held; a speed of 0 then keeps the
        // clip at `stopTime`.
        state->time = stopTime;
        state->speed = 0;
    }
}

void ClockParticle::Describe(Description<ClockParticle>& type) {
    type.Field("minTimePeriod", &ClockParticle::minTimePeriod)
        .Field("maxTimePeriod", &ClockParticle::maxTimePeriod)
        .Field("startTime", &ClockParticle::startTime)
        .Field("IsNeedChild", &ClockParticle::IsNeedChild)
        .Field("NeedLevel", &ClockParticle::NeedLevel)
        .Method(kPlayParticle, &ClockParticle::PlayParticle);
}

void ClockParticle::OnStart() {
    // Leaving here means that no emitter is gathered and no call is booked.
    if (DeviceTier() < NeedLevel) return Object().SetActive(false);

    const auto emitters = IsNeedChild ? Object().GetComponentsInChildren<ParticleEmitter>()
                                      : Object().GetComponents<ParticleEmitter>();
    particleSystems.assign(emitters.begin(), emitters.end());
    CallLater(kPlayParticle, startTime);
}

void ClockParticle::PlayParticle() {
    for (const Ref<ParticleEmitter>& emitter : particleSystems) {
        if (emitter) emitter->Play();
    }
    // Each call books the next, by default 15 to 20 seconds on, until OnDisable cancels it.
    CallLater(kPlayParticle, Random::Get().Range(minTimePeriod, maxTimePeriod));
}

void BulletsForces::Describe(Description<BulletsForces>& type) {
    type.Field("relativeForce", &BulletsForces::relativeForce)
        .Field("x", &BulletsForces::x)
        .Field("xDeviation", &BulletsForces::xDeviation)
        .Field("y", &BulletsForces::y)
        .Field("yDeviation", &BulletsForces::yDeviation)
        .Field("z", &BulletsForces::z)
        .Field("zDeviation", &BulletsForces::zDeviation)
        .Field("relativeTorque", &BulletsForces::relativeTorque)
        .Field("torqueScale", &BulletsForces::torqueScale)
        .Field("xRot", &BulletsForces::xRot)
        .Field("xRotDeviation", &BulletsForces::xRotDeviation)
        .Field("yRot", &BulletsForces::yRot)
        .Field("yRotDeviation", &BulletsForces::yRotDeviation)
        .Field("zRot", &BulletsForces::zRot)
        .Field("zRotDeviation", &BulletsForces::zRotDeviation);
}

void BulletsForces::OnFrame() {
    // The flag is used up here, so the push comes once for each time the piece is enabled.
    if (!std::exchange(isStart, false)) return;
    auto* body = Object().GetComponent<RigidBody>();
    if (!body) return;

    const Vec3 force = RandomAround({x, y, z}, {xDeviation, yDeviation, zDeviation});
    // The scale multiplies what was drawn, deviation included: by default the first axis draws 0
    // to 200 and ends up between 0 and 20000.
    const Vec3 torque =
        RandomAround({xRot, yRot, zRot}, {xRotDeviation, yRotDeviation, zRotDeviation}) *
        torqueScale;
    // Forces do not move a kinematic body, so it is set free before the push.
    body->SetKinematic(false);
    body->AddForce(relativeForce ? Object().DirectionToWorld(force) : force);
    body->AddTorque(relativeTorque ? Object().DirectionToWorld(torque) : torque);
}

void BulletsForces::OnDisable() {
    // Made kinematic again, the piece stays put when it is next enabled, until OnFrame lets it go.
    if (auto* body = Object().GetComponent<RigidBody>()) body->SetKinematic(true);
}

}  // namespace kestrova
