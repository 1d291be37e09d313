/*
 * Simulates an emitter's particles from a seed, its settings and the emitter's pose. `Start`
 * rewinds the emission clock, and each `Step` moves the living particles, drops the expired ones
 * and then emits new ones. Streams earn fractions of particles that carry over in `owed_`, while
 * bursts go off when the clock passes their time. New particles are placed and aged as if born
 * partway through the step, so a stream does not clump at low frame rates.
 */
#include "engine/particles/particle_cloud.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Shape = ParticleSettings::Shape;
using Space = ParticleSettings::Space;

// Keeps the division by the duration in `Emit` finite when the setting is zero.
constexpr float kShortestDuration = 1e-3f;
constexpr int kPrewarmSteps = 30;

/// Leans away from the z axis by the point's share of `degrees`, towards that point of a disc.
Vec3 Lean(const Vec2& inDisc, float degrees) {
    // A point halfway out with 30 degrees leans by 15; the centre goes straight along z.
    const float lean = glm::length(inDisc) * degrees * kDegreesToRadians;
    return {Normalized(inDisc) * std::sin(lean), std::cos(lean)};
}

}  // namespace

Color ColorAlong(std::span<const Color> colors, float share) {
    if (colors.empty()) return kWhite;
    // With three colours a share of 0.75 gives place 1.5, halfway between the second and the
    // third. At share 1 both indices are the last, so nothing past the end is read.
    const float place = Clamp01(share) * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, colors.size() - 1);
    return Lerp(colors[before], colors[after], place - static_cast<float>(before));
}

float ParticleScale(const Mat4& toWorld) {
    // Reads the x axis alone, so an uneven scale counts by its x part.
    return glm::length(Vec3(toWorld[0]));
}

void ParticleCloud::Start(std::uint64_t seed) {
    random_ = Generator(seed);
    // Living particles are kept, so a restart adds to what is still in the air.
    emitting_ = true;
    clock_ = -settings_.delay;
    owed_ = 0;
    // Keeps the way moved since an earlier run from earning particles, and lets the next step
    // prewarm again.
    lastOrigin_.reset();
}

void ParticleCloud::Step(float seconds, const Mat4& toWorld) {
    if (emitting_ && !lastOrigin_ && settings_.prewarm) {
        // Runs through the delay and then the longest life, by which time the oldest particles
        // have begun to die. This happens even when `seconds` is zero.
        const float warmUp = settings_.delay + settings_.life.y;
        for (int i = 0; i < kPrewarmSteps; ++i) Simulate(warmUp / kPrewarmSteps, toWorld);
    }
    // A step of no length leaves `lastOrigin_` alone, so movement during it counts in the next
    // real step.
    if (seconds > 0) Simulate(seconds, toWorld);
}

void ParticleCloud::Simulate(float seconds, const Mat4& toWorld) {
    const Vec3 origin(toWorld[3]);
    const Vec3 pull = settings_.wind - kUp * settings_.gravity;
    // Without their scale the axes are a pure rotation, and multiplying with the vector on the
    // left applies its inverse. Local pull is left unscaled because the emitter's matrix scales it
    // later.
    const Mat3 axes(Normalized(Vec3(toWorld[0])), Normalized(Vec3(toWorld[1])),
                    Normalized(Vec3(toWorld[2])));
    const Stride stride{
        seconds, toWorld, origin - lastOrigin_.value_or(origin),
        settings_.space == Space::World ? pull * ParticleScale(toWorld) : pull * axes};
    lastOrigin_ = origin;

    for (Particle& particle : particles_) Move(particle, seconds, stride.acceleration);
    // Goes before emission so that the dead make room under `maxParticles`; the order of the rest
    // is kept.
    std::erase_if(particles_, [](const Particle& old) { return old.age >= old.life; });
    if (emitting_) Emit(stride);
}

void ParticleCloud::Move(Particle& particle, float seconds, const Vec3& acceleration) const {
    // The exact solution, so that an effect has one shape at every frame rate and playback speed.
    // `coasted` is the way that a unit of speed covers while drag wears it down.
    const float loss = settings_.drag * seconds;
    // Near zero drag the formulas would divide by almost nothing, so the ones without drag stand
    // in.
    const bool isSlight = loss < 1e-3f;
    // With drag 1 over one second this is 0.632: a speed of 10 covers 6.32 and has 3.68 left.
    const float coasted = isSlight ? seconds : -std::expm1(-loss) / settings_.drag;
    const float pushed = isSlight ? seconds * seconds / 2 : (seconds - coasted) / settings_.drag;
    // Position comes first, as it needs the velocity from the start of the step.
    particle.position += particle.velocity * coasted + acceleration * pushed;
    particle.velocity += (acceleration - particle.velocity * settings_.drag) * coasted;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleCloud::Emit(const Stride& stride) {
    const double duration = std::max(settings_.duration, kShortestDuration);
    const double from = std::max(clock_, 0.0);
    clock_ += stride.seconds;
    if (clock_ <= 0) return;
    emitting_ = settings_.loop || clock_ < duration;
    // A run that ends within the stride is cut at its duration: from 0.9 to 1.1 with duration 1,
    // the rate earns for 0.1 seconds.
    const double to = emitting_ ? clock_ : duration;

    // A stream is spread over the stride, in time and along the emitter's way.
    const float earned = settings_.rate * static_cast<float>(to - from) +
                         settings_.ratePerUnit * glm::length(stride.travelled) /
                             std::max(ParticleScale(stride.toWorld), kTinyLength);
    owed_ = std::min(owed_ + earned, static_cast<float>(settings_.maxParticles));
    while (owed_ >= 1) {
        owed_ -= 1;
        // With 0.2 owed and 2.5 earned, the first is born 1.7 / 2.5 = 0.68 of the stride before
        // its end and the second 0.28, leaving 0.7. Less than one is owed between steps, so
        // getting here means `earned` is above zero.
        Spawn(stride, Clamp01(owed_ / earned));
    }

    // Bursts start new, so that even a flash shorter than a frame is seen.
    for (const ParticleSettings::Burst& burst : settings_.bursts) {
        // Steps up by one as the clock passes the burst's time in each round. For time 0.25 and
        // duration 1, going from 0.2 to 0.3 changes it from 0 to 1. A stride across several rounds
        // still fires once.
        const auto round = [&](double time) { return std::ceil((time - burst.time) / duration); };
        if (round(from) == round(to)) continue;
        for (int i = 0; i < burst.count; ++i) Spawn(stride, 0);
    }
}

void ParticleCloud::Spawn(const Stride& stride, float earlier) {
    if (std::ssize(particles_) >= settings_.maxParticles) return;
    const Ray launch = DrawLaunch();
    // The draws happen in the order written, so moving them changes what a seed produces.
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Draw(settings_.speed),
                      .color = ColorAlong(settings_.colors, random_.Value()),
                      .life = Draw(settings_.life),
                      .size = Draw(settings_.size),
                      .rotation = Draw(settings_.rotation),
                      .spin = Draw(settings_.spin),
                      .picture = random_.Value()};
    if (settings_.space == Space::World) {
        // Only the end pose is known, so an earlier birth is set back along the way: a quarter of
        // the stride over 4 units is 1 unit.
        particle.position =
            TransformPoint(stride.toWorld, particle.position) - stride.travelled * earlier;
        particle.velocity = TransformVector(stride.toWorld, particle.velocity);
    }
    Move(particle, stride.seconds * earlier, stride.acceleration);
    // Also turns away a life of zero, so dividing age by life is sound for every particle kept.
    if (particle.age < particle.life) particles_.push_back(particle);
}

Ray ParticleCloud::DrawLaunch() {
    const Vec2 inDisc = random_.InsideCircle();
    switch (settings_.shape) {
        case Shape::Cone: break;
        case Shape::Sphere:
        case Shape::Hemisphere: {
            Vec3 outward = random_.OnSphere();
            if (settings_.shape == Shape::Hemisphere) outward.z = std::abs(outward.z);
            // The cube root fills the volume evenly: half the radius holds an eighth of it, and a
            // draw of 0.125 gives one half.
            return {outward * settings_.radius * std::cbrt(random_.Value()), outward};
        }
        case Shape::Circle: {
            const Vec3 outward(Normalized(inDisc), 0);
            return {outward * settings_.radius, outward};
        }
        case Shape::Box: {
            const Vec3 inCube{random_.Value(), random_.Value(), random_.Value()};
            // The lean is independent of the place in the box. In a cone one point sets both, so
            // particles from the rim lean outwards the most.
            return {(inCube - 0.5f) * settings_.box, Lean(inDisc, settings_.angle)};
        }
    }
    return {Vec3(inDisc * settings_.radius, 0), Lean(inDisc, settings_.angle)};
}

}  // namespace engine
