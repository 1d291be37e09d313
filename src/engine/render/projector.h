#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw.h"
#include "engine/render/roster.h"

namespace engine {

/// Draws `material` over the solid surfaces inside a square beam along its object's z.
///
/// Only the triangles that the beam touches are drawn again, but each of them whole: the shader
/// gets "uWorldToProjector" and must leave alone what lies outside 0..1.
class Projector final : public Component, public Roster<Projector> {
public:
    static void Describe(Description<Projector>& type);

    /// Into a space where xy is the picture's uv, as a camera in the same place would draw it, and
    /// z runs from 0 at the near plane to 1 at the far one.
    Mat4 WorldToProjector() const;

    /// The parts of that space that matter: all of the beam, or the shafts behind `casters`.
    std::vector<Bounds> Shafts() const;

    /// May be null.
    std::shared_ptr<Material> material;

    /// Half the beam's width.
    float size = 1;
    float nearPlane = 0;
    float farPlane = 10;
    LayerMask ignoredLayers;

    /// For shadows: the world boxes of all that is in the picture. Naming them spares the ground
    /// between them from being drawn again. None means the whole picture.
    std::vector<Bounds> casters;
};

/// Appends the indices of the triangles of a rigid draw that reach into any of `shafts`, each once.
void ChooseTriangles(const Draw& draw, const Mat4& worldToShafts, std::span<const Bounds> shafts,
                     std::vector<std::uint32_t>& chosen);

}  // namespace engine
