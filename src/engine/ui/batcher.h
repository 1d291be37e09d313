#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/ui/placement.h"

namespace engine::ui {

/// Gathers shapes, given from back to front, into one mesh in pixels with few submeshes.
///
/// A piece joins the latest batch that has its paint, provided that nothing in the batches after
/// that one lies under it. A screen of alternating sprites and labels thus takes a handful of
/// draws.
class Batcher {
public:
    /// Empties `mesh`, which must outlive the batcher.
    explicit Batcher(MeshData& mesh);

    void Add(const Shape& shape, const Mat4& toPixels, const Placement& placement);

    /// Leaves room for a draw of someone else's, which nothing moves across. Returns its index.
    std::size_t AddGap();

    /// Completes the mesh, and gives the paint of each submesh; that of a gap has no material.
    std::vector<Paint> Finish();

private:
    struct Batch {
        Paint paint;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> covered;
    };

    void AddRun(const Paint& paint, const std::vector<Polygon>& polygons);
    Batch& BatchFor(const Paint& paint, const Rect& bounds);

    MeshData& mesh_;
    std::vector<Batch> batches_;
};

}  // namespace engine::ui
