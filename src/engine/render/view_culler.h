#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

/// Decides what one camera sees in one frame. It errs on the side of drawing.
class ViewCuller {
public:
    /// `camera` must outlive this.
    explicit ViewCuller(const Camera& camera);

    /// Tests the layer's cull distance, the renderer's range and the view; not the culling mask.
    bool Sees(const Renderer& renderer, const Bounds& bounds) const;

    /// How far away something counts as being, for sorting.
    float DistanceTo(const Bounds& bounds) const;

    /// The coarsest of the mesh's levels that looks the same as the full mesh would, drawn with
    /// `toWorld` within `bounds`: its error, seen from the nearest point of the bounds, must stay
    /// under a fraction of one of the target's pixels.
    int LevelOf(const Mesh& mesh, const Mat4& toWorld, const Bounds& bounds) const;

    /// As it seems through a 50 degree view, which is how renderers' ranges are given.
    float SeemingDistance(const Vec3& point) const {
        return glm::distance(eye_, point) * remoteness_;
    }

    /// True when the view is narrower than a 50 degree one, or orthographic.
    bool IsMagnified() const { return remoteness_ < 1; }

private:
    bool IsInRange(const Renderer& renderer, const Bounds& bounds) const;

    const Camera& camera_;
    Vec3 eye_;

    /// Seeming distance over true distance.
    float remoteness_;

    /// The view is on their positive sides.
    std::array<Vec4, 6> planes_;
};

/// From a point to the nearest part of a box; 0 inside it.
float Distance(const Vec3& point, const Bounds& bounds);

}  // namespace engine
