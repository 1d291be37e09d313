#pragma once

#include <span>

#include "engine/particles/particle_cloud.h"
#include "engine/render/mesh.h"

namespace engine {

/// Lays particles out in the world as they look at this moment of their lives.
///
/// It borrows the settings, so it is made for the occasion and not kept.
class ParticleQuads {
public:
    ParticleQuads(const ParticleSettings& settings, const Mat4& emitterToWorld);

    /// A box that holds the particles from whichever side they are seen.
    Bounds Measure(std::span<const Particle> particles) const;

    /// Replaces `mesh` with one quad for each particle, turned for a camera with that pose.
    void Build(std::span<const Particle> particles, const Mat4& cameraToWorld,
               MeshData& mesh) const;

private:
    /// Half the width and half the height.
    Vec2 HalfSize(const Particle& particle) const;

    /// The unit directions of the picture's right and top.
    std::array<Vec3, 2> Axes(const Particle& particle, const Mat4& cameraToWorld) const;
    Color Tint(const Particle& particle) const;
    Rect Picture(const Particle& particle) const;

    const ParticleSettings& settings_;
    Mat4 emitterToWorld_;
    Mat4 particlesToWorld_;
    float scale_;
};

}  // namespace engine
