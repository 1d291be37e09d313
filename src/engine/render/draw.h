#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// One submesh with one material. What it points at must last until the frame is drawn.
struct Draw {
    const Mesh* mesh = nullptr;
    int submesh = 0;

    /// Which of the mesh's levels draws it; the camera that draws it chooses.
    int level = 0;
    const Material* material = nullptr;
    Mat4 toWorld{1};

    /// Added to the renderer's own order. Lower orders are drawn first, whatever their queues.
    int order = 0;

    /// Only these pixels of the target are touched; measured from its bottom left.
    std::optional<Rect> scissor;

    /// When set, takes the place of the material's "_MainTex".
    const Texture* texture = nullptr;

    /// For a skinned mesh, each bone's matrix from the mesh's space to the world.
    std::span<const Mat4> skin;
};

struct DrawCounts {
    int draws = 0;
    int triangles = 0;
};

class Camera;

/// Collects what renderers submit.
struct DrawList {
    /// Ignores a draw that lacks a mesh, a material or that submesh.
    void Add(const Draw& draw) {
        if (draw.mesh && draw.material && draw.submesh < draw.mesh->SubmeshCount()) {
            draws.push_back(draw);
        }
    }

    /// The camera being drawn; null for the overlay.
    const Camera* camera = nullptr;
    std::vector<Draw> draws;
};

}  // namespace engine
