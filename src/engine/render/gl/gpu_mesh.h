#pragma once

#include "engine/render/gl/handles.h"
#include "engine/render/mesh.h"

namespace engine::gl {

/// A mesh's buffers.
class GpuMesh {
public:
    /// Sets what shaders read where a mesh lacks a list. Once for each context.
    static void SetMissingValues();

    /// Binds the vertices, sending the mesh first when it has changed.
    void Bind(const Mesh& mesh);

    /// Both need `Bind` first. The first draws a run of the level's indices, the second a choice of
    /// triangles, given by their indices.
    void DrawRun(const Submesh& run, int level);
    void DrawChoice(std::span<const std::uint32_t> indices);

private:
    void Upload(const MeshData& data, GLenum usage);

    VertexArrayHandle layout_;
    BufferHandle vertices_;
    BufferHandle indices_;
    BufferHandle choice_;

    /// Where each level's indices begin; the levels follow the full mesh's in one buffer.
    std::vector<std::size_t> levelStarts_;
    int revision_ = -1;
};

}  // namespace engine::gl
