/*
 * Turns particles into world-space boxes and textured quads. The constructor settles which matrix
 * takes particles to the world: the emitter's for local space, none for world space. `Build` then
 * combines a size, two axes, a tint and a picture for each particle, and `Measure` uses the same
 * size, so bounds and quads agree. Nothing is stored between calls.
 */
#include "engine/particles/particle_quads.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Facing = ParticleSettings::Facing;

/// Clockwise from the picture's top left, where its texture coordinates begin.
constexpr std::array kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

float FactorOverLife(const Curve& curve, const Particle& particle) {
    // An empty curve means no change, not zero.
    return curve.IsEmpty() ? 1 : curve.Evaluate(particle.age / particle.life);
}

std::array<Vec3, 2> RightAndUp(const Mat4& pose) {
    // The scale is stripped because `HalfSize` already includes it.
    return {Normalized(Vec3(pose[0])), Normalized(Vec3(pose[1]))};
}

}  // namespace

ParticleQuads::ParticleQuads(const ParticleSettings& settings, const Mat4& emitterToWorld)
    : settings_(settings),
      emitterToWorld_(emitterToWorld),
      particlesToWorld_(settings.space == ParticleSettings::Space::Local ? emitterToWorld
                                                                         : Mat4(1)),
      scale_(ParticleScale(emitterToWorld)) {}

Bounds ParticleQuads::Measure(std::span<const Particle> particles) const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        // The box is as wide as the quad's diagonal, so it holds the quad at any turn: a quad of 6
        // by 8 gets 10 on each side.
        bounds.Add(Bounds::Around(TransformPoint(particlesToWorld_, particle.position),
                                  Vec3(2 * glm::length(HalfSize(particle)))));
    }
    return bounds;
}

void ParticleQuads::Build(std::span<const Particle> particles, const Mat4& cameraToWorld,
                          MeshData& mesh) const {
    mesh.Clear();
    for (const Particle& particle : particles) {
        const Vec3 center = TransformPoint(particlesToWorld_, particle.position);
        const Vec2 halfSize = HalfSize(particle);
        const auto [right, up] = Axes(particle, cameraToWorld);
        const Rect picture = Picture(particle);

        // Has to come before the corners are added, as the number of positions so far is the index
        // of the quad's first corner.
        mesh.AddQuadIndices(static_cast<std::uint32_t>(mesh.positions.size()));
        mesh.colors.insert(mesh.colors.end(), kCorners.size(), Tint(particle));
        for (const Vec2& corner : kCorners) {
            // Maps 0..1 to minus and plus half the size. Corners count downwards from the top,
            // hence the minus before `up`.
            const Vec2 offset = (corner * 2.0f - 1.0f) * halfSize;
            mesh.positions.push_back(center + right * offset.x - up * offset.y);
            mesh.uvs.push_back(picture.Min() + corner * picture.Size());
        }
    }
}

Vec2 ParticleQuads::HalfSize(const Particle& particle) const {
    const float width = particle.size * scale_ * FactorOverLife(settings_.sizeOverLife, particle);
    float height = width * settings_.aspect;
    if (settings_.facing == Facing::Stretched) {
        // Uses the speed in the world: width 1, aspect 1, stretch 0.1 and speed 20 give a height
        // of 3.
        height +=
            settings_.stretch * glm::length(TransformVector(particlesToWorld_, particle.velocity));
    }
    return Vec2(width, height) / 2.0f;
}

std::array<Vec3, 2> ParticleQuads::Axes(const Particle& particle, const Mat4& cameraToWorld) const {
    if (settings_.facing == Facing::Stretched) {
        // The top of the picture leads. Without a sideways motion to show, it is drawn unstretched.
        const Vec3 heading = Normalized(TransformVector(particlesToWorld_, particle.velocity));
        // Comes out as zero when the particle is still or moves along the camera's line of sight,
        // and the camera's axes serve instead.
        const Vec3 across = Normalized(glm::cross(heading, Vec3(cameraToWorld[2])));
        if (across != Vec3(0)) return {across, heading};
    }

    const auto [right, up] =
        settings_.facing == Facing::Horizontal
            ? std::array{kRight, kForward}
            : RightAndUp(settings_.facing == Facing::Emitter ? emitterToWorld_ : cameraToWorld);
    // Turns both axes within their plane; at 90 degrees right becomes up, and up becomes left.
    // Particles drawn along their heading have returned above, so their rotation has no effect.
    const float sine = std::sin(particle.rotation * kDegreesToRadians);
    const float cosine = std::cos(particle.rotation * kDegreesToRadians);
    return {right * cosine + up * sine, up * cosine - right * sine};
}

Color ParticleQuads::Tint(const Particle& particle) const {
    Color tint = particle.color * ColorAlong(settings_.colorOverLife, particle.age / particle.life);
    // Multiplies the alpha that both colours already gave, so any of the three can fade the
    // particle.
    tint.a *= FactorOverLife(settings_.alphaOverLife, particle);
    return tint;
}

Rect ParticleQuads::Picture(const Particle& particle) const {
    const ParticleSettings::Sheet& sheet = settings_.sheet;
    // At least one cell each way, since the counts are divisors below.
    const glm::ivec2 grid(std::max(sheet.columns, 1), std::max(sheet.rows, 1));
    const int count = grid.x * grid.y;
    const float share =
        sheet.cycles > 0 ? sheet.cycles * particle.age / particle.life : particle.picture;
    // With 4 columns, 2 rows and one cycle, a particle at 0.6 of its life gets index 4, the first
    // cell of the second row. The remainder wraps further cycles back to the start.
    const int index = static_cast<int>(share * static_cast<float>(count)) % count;
    const Vec2 cell(index % grid.x, index / grid.x);
    return Rect::FromCorners(cell / Vec2(grid), (cell + 1.0f) / Vec2(grid));
}

}  // namespace engine
