/*
 * Keeps a mesh's vertices and indices in GL buffers and draws triangles from them. Binding
 * compares the mesh's revision with the one last sent and uploads only when they differ. An upload
 * packs the vertex lists into one buffer and the indices of all levels into another, noting where
 * each level starts. Both ways of drawing rely on the vertex array that binding leaves bound, and
 * differ in the index buffer they attach to it.
 */
#include "engine/render/gl/gpu_mesh.h"

#include "engine/render/gl/shader_prelude.h"

namespace engine::gl {
namespace {

/// The GL takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class T>
GLsizeiptr ByteSize(const T& list) {
    return static_cast<GLsizeiptr>(std::span(list).size_bytes());
}

}  // namespace

void GpuMesh::SetMissingValues() {
    // A disabled attribute array yields these constants, so a mesh without normals reads as facing
    // up and one without colours as white.
    glVertexAttrib3f(kNormal, 0, 1, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

void GpuMesh::Bind(const Mesh& mesh) {
    glBindVertexArray(layout_.Name());
    if (revision_ == mesh.Revision()) return;
    // The revision is -1 until the first upload, which gets the static hint; a mesh sent again has
    // shown that it changes.
    Upload(mesh.Data(), revision_ < 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    revision_ = mesh.Revision();
}

void GpuMesh::Upload(const MeshData& data, GLenum usage) {
    const auto total = [](const auto&... lists) { return (ByteSize(lists) + ...); };
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glBufferData(
        GL_ARRAY_BUFFER,
        total(data.positions, data.normals, data.uvs, data.uvs2, data.colors, data.boneWeights),
        nullptr, usage);

    // The lists go in one after another.
    GLintptr end = 0;
    // Returns where the list starts and moves the end past it: after 100 positions of 12 bytes,
    // the normals start at 1200.
    const auto append = [&](const auto& list) {
        if (!list.empty()) glBufferSubData(GL_ARRAY_BUFFER, end, ByteSize(list), list.data());
        return static_cast<std::size_t>(std::exchange(end, end + ByteSize(list)));
    };
    const auto point = [&](Attribute attribute, const auto& list, GLint size, GLenum type,
                           std::size_t start) {
        // A list shorter than the positions would be read past its end. The array must be switched
        // off explicitly, as an earlier upload may have enabled it.
        if (list.size() < data.positions.size()) return glDisableVertexAttribArray(attribute);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, GL_FALSE, sizeof(list[0]), Offset(start));
    };
    point(kPosition, data.positions, 3, GL_FLOAT, append(data.positions));
    point(kNormal, data.normals, 3, GL_FLOAT, append(data.normals));
    point(kUv, data.uvs, 2, GL_FLOAT, append(data.uvs));
    point(kUv2, data.uvs2, 2, GL_FLOAT, append(data.uvs2));
    point(kColor, data.colors, 4, GL_FLOAT, append(data.colors));
    const std::size_t skin = append(data.boneWeights);
    point(kBones, data.boneWeights, 4, GL_UNSIGNED_BYTE, skin + offsetof(BoneWeights, bones));
    point(kWeights, data.boneWeights, 4, GL_FLOAT, skin + offsetof(BoneWeights, weights));

    // The levels' indices follow the full mesh's.
    std::size_t count = data.indices.size();
    // With 600 full indices and levels of 300 and 90, the starts become 0, 600 and 900.
    levelStarts_.assign(1, 0);
    for (const MeshLevel& level : data.levels) {
        levelStarts_.push_back(count);
        count += level.indices.size();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(std::uint32_t)),
                 nullptr, usage);
    const auto place = [](const std::vector<std::uint32_t>& list, std::size_t start) {
        if (list.empty()) return;
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLintptr>(start * sizeof(std::uint32_t)), ByteSize(list),
                        list.data());
    };
    place(data.indices, 0);
    for (std::size_t level = 0; level < data.levels.size(); ++level) {
        place(data.levels[level].indices, levelStarts_[level + 1]);
    }
}

void GpuMesh::DrawRun(const Submesh& run, int level) {
    // The vertex array remembers its index buffer, and that may still be the one from a drawn
    // choice.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                   Offset((levelStarts_[level] + run.first) * sizeof(std::uint32_t)));
}

void GpuMesh::DrawChoice(std::span<const std::uint32_t> indices) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, choice_.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, ByteSize(indices), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine::gl
