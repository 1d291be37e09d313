/*
 * Carries one particle from birth to removal. `OnStart` hides the sprite and calls `Setup`, which
 * draws the starting values and their rates of change. Each `OnFrame` spends some life, lets
 * `Activate` advance the values, and writes them to the object and sprite. The gravity kind moves
 * by a velocity and the radius kind by an angle and distance, but both report through `Pos`.
 */
#include "framework/ui/widgets/ui_particle.h"

#include "engine/core/time.h"

namespace kestrova {
namespace {

// Unit vector, counterclockwise from the x axis: 90 degrees gives (0, 1).
Vec2 Toward(float degrees) {
    const float radians = degrees * engine::kDegreesToRadians;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void UIParticle::OnStart() {
    Sprite = Object().GetComponent<engine::ui::Sprite>();
    // Kept hidden until the first `OnFrame` has placed, scaled and coloured it, or it would show
    // for a moment in its raw state.
    Sprite->SetEnabled(false);
    Setup();
}

Color UIParticle::RandomColor(const kestrova::Color& value, const kestrova::Color& variance) const {
    return {Random(value.r, variance.r), Random(value.g, variance.g), Random(value.b, variance.b),
            Random(value.a, variance.a)};
}

void UIParticle::Setup() {
    const UIParticleSystem& system = *ParticleSystem;
    // Drawn first because `Rate` divides by it: size 1 to 3 over 2 seconds is 1 a second. A life
    // of 0 gives rates of 0, and the first frame removes the particle.
    TimeToLive = std::max(0.0f, Random(system.ParticleLifespan, system.ParticleLifespanVariance));
    Pos.x = Random(system.SourcePosition.x, system.SourcePositionVariance.x);
    Pos.y = Random(system.SourcePosition.y, system.SourcePositionVariance.y);

    Color = RandomColor(system.StartColor, system.StartColorVariance);
    DeltaColor = Rate(Color, RandomColor(system.FinishColor, system.FinishColorVariance));
    Size = std::max(0.0f, Random(system.StartParticleSize, system.StartParticleSizeVariance));
    // Left unset, the rate stays 0 and the size is constant.
    if (!UIParticleSystem::IsUnset(system.FinishParticleSize)) {
        DeltaSize = Rate(Size, std::max(0.0f, Random(system.FinishParticleSize,
                                                     system.FinishParticleSizeVariance)));
    }
    Rotation = Random(system.RotationStart, system.RotationStartVariance);
    DeltaRotation = Rate(Rotation, Random(system.RotationEnd, system.RotationEndVariance));

    const bool isLocal = system.SimulationSpace == UIParticleSimulationSpace::Local;
    // The birth point is kept in the space that `OnFrame` will read it in, so both must test the
    // same setting.
    StartPos = isLocal ? Object().LocalPosition() : Object().Position();
}

void UIParticle::Activate(float seconds) {
    Color = Color + DeltaColor * seconds;
    Size = std::max(0.0f, Size + DeltaSize * seconds);
    Rotation += DeltaRotation * seconds;
}

void UIParticle::OnFrame() {
    const float seconds = engine::Time::Get().Delta();
    TimeToLive -= seconds;
    // The object is destroyed by this call, so nothing after it may run.
    if (TimeToLive <= 0) return ParticleSystem->RemoveParticle(*this);
    Activate(seconds);

    const bool isLocal = ParticleSystem->SimulationSpace == UIParticleSimulationSpace::Local;
    // A world birth point is converted anew each frame, which cancels the emitter's own movement.
    const Vec3 start = isLocal ? StartPos : ParticleSystem->Object().PointToLocal(StartPos);
    Object().SetLocalPosition(start + Vec3(Pos, 0));
    Object().SetLocalScale({Size, Size, 1});
    Object().Rotate({0, 0, Rotation});
    Sprite->color = Color;
    Sprite->SetEnabled(true);
}

void UIGravityParticle::Setup() {
    UIParticle::Setup();
    const UIParticleSystem& system = *ParticleSystem;
    Dir = Toward(Random(system.Angle, system.AngleVariance));
    // From here on `Dir` is a velocity, not a unit vector: 90 degrees at speed 50 gives (0, 50).
    Dir *= Random(system.Speed, system.SpeedVariance);
    RadialAccel = Random(system.RadialAcceleration, system.RadialAccelVariance);
    TangentialAccel = Random(system.TangentialAcceleration, system.TangentialAccelVariance);
    if (system.RotationIsDir) Rotation = -std::atan2(Dir.y, Dir.x) * engine::kRadiansToDegrees;
}

void UIGravityParticle::Activate(float seconds) {
    UIParticle::Activate(seconds);
    const Vec2 radial = engine::Normalized(Pos);
    // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1). A positive
    // radial acceleration thus pushes away from the birth point.
    const Vec2 tangential(-radial.y, radial.x);
    Dir +=
        (radial * RadialAccel + tangential * TangentialAccel + ParticleSystem->Gravity) * seconds;
    // Uses the velocity just updated, so acceleration already counts in this frame.
    Pos += Dir * seconds;
}

void UIRadiusParticle::Setup() {
    UIParticle::Setup();
    const UIParticleSystem& system = *ParticleSystem;
    Radius = Random(system.StartRadius, system.StartRadiusVariance);
    // Left unset, the particle circles at a constant distance.
    if (!UIParticleSystem::IsUnset(system.FinishRadius)) {
        DeltaRadius = Rate(Radius, Random(system.FinishRadius, system.FinishRadiusVariance));
    }
    Angle = Random(system.Angle, system.AngleVariance);
    DegreesPerSecond = Random(system.RotatePerSecond, system.RotatePerSecondVariance);
}

void UIRadiusParticle::Activate(float seconds) {
    UIParticle::Activate(seconds);
    Angle += DegreesPerSecond * seconds;
    Radius += DeltaRadius * seconds;
    // Replaces `Pos` outright, so the source position drawn by the base has no effect on this
    // kind. Angle 0 with radius 10 gives (-10, 0).
    Pos = -Toward(Angle) * Radius;
}

}  // namespace kestrova
