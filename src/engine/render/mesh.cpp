/*
 * Builds the basic shapes and answers questions about a mesh's geometry. Bounds, bone boxes and
 * clusters are derived from the data on request and then kept, and `Edit` drops them all. Changes
 * through the reference from `Edit` must therefore be finished before any of these is asked for
 * again, or the kept results will not match the data.
 */
#include "engine/render/mesh.h"

namespace engine {
namespace {

// A multiple of three, so that no triangle is split between clusters: 96 indices are 32 triangles.
constexpr std::size_t kIndicesPerCluster = std::size_t{3} * 32;
constexpr int kSphereRings = 16;

/// Adds a unit square whose front looks along `normal`.
void AddSquare(MeshData& mesh, const Vec3& center, const Vec3& normal, const Vec3& up) {
    // This has to come before the vertices are added, while the count is still the index of the
    // first new one.
    mesh.AddQuadIndices(static_cast<std::uint32_t>(mesh.positions.size()));
    const Vec3 right = glm::cross(normal, up);
    for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        // v runs downwards, so the uv (0, 1) is the lower left corner. The order then goes up,
        // right and down.
        mesh.positions.push_back(center + right * (uv.x - 0.5f) + up * (0.5f - uv.y));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
}

}  // namespace

void MeshData::Clear() {
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    // A list added to `MeshData` must be named here too, or a rebuilt mesh keeps its old values.
    clear(positions, normals, uvs, uvs2, colors, boneWeights, indices, submeshes, bindPoses,
          levels);
}

void MeshData::AddQuadIndices(std::uint32_t first) {
    // With `first` 4 this adds 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

MeshData MakeSphere(float radius, int rings) {
    MeshData mesh;
    const auto rows = static_cast<std::uint32_t>(rings);
    const std::uint32_t columns = 2 * rows;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        // The last column lies where the first does but has u = 1, so the texture does not run
        // backwards across the seam.
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const Vec3 normal = FromEuler({uv.y * 180 - 90, uv.x * 360, 0}) * kForward;
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.push_back(normal * radius);
            mesh.normals.push_back(normal);
            mesh.uvs.push_back(uv);
            // The last row and column only close the grid; no quad starts there.
            if (row == rows || column == columns) continue;

            // A row holds `columns` + 1 vertices, so the vertex below is that many further on.
            const std::uint32_t below = here + columns + 1;
            mesh.indices.insert(mesh.indices.end(),
                                {here, below, below + 1, here, below + 1, here + 1});
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Shape(std::string_view name) {
    MeshData data;
    if (name == "Quad") {
        AddSquare(data, Vec3(0), -kForward, kUp);
    } else if (name == "Cube") {
        for (const Vec3& normal : {kRight, -kRight, kForward, -kForward, kUp, -kUp}) {
            // `up` must not be parallel to the normal, or the cross product in `AddSquare` is
            // zero. The top and bottom faces therefore use forward.
            AddSquare(data, normal / 2.0f, normal, normal.y == 0 ? kUp : kForward);
        }
    } else if (name == "Sphere") {
        data = MakeSphere(0.5f, kSphereRings);
    } else {
        return nullptr;
    }
    return std::make_shared<Mesh>(std::move(data));
}

MeshData& Mesh::Edit() {
    ++revision_;
    bounds_.reset();
    boneBounds_.clear();
    clusters_.clear();
    return data_;
}

Submesh Mesh::GetSubmesh(int index) const {
    return data_.submeshes.empty() ? Submesh{0, data_.indices.size()} : data_.submeshes[index];
}

// Stops at the first level that strays too far, which relies on errors that grow. With errors 0.1,
// 0.5 and 2, an allowance of 0.6 gives level 2, which is `levels[1]`.
int Mesh::LevelWithin(float error) const {
    int level = 0;
    while (level < std::ssize(data_.levels) && data_.levels[level].error <= error) ++level;
    return level;
}

Submesh Mesh::GetSubmesh(int index, int level) const {
    if (level == 0) return GetSubmesh(index);
    const MeshLevel& lighter = data_.levels[level - 1];
    return lighter.submeshes.empty() ? Submesh{0, lighter.indices.size()}
                                     : lighter.submeshes[index];
}

const Bounds& Mesh::LocalBounds() const {
    if (!bounds_) {
        bounds_ = Bounds();
        for (const Vec3& position : data_.positions) bounds_->Add(position);
    }
    return *bounds_;
}

const std::vector<Bounds>& Mesh::BoneBounds() const {
    if (!boneBounds_.empty()) return boneBounds_;
    boneBounds_.resize(data_.bindPoses.size());
    for (std::size_t vertex = 0; vertex < data_.boneWeights.size(); ++vertex) {
        const BoneWeights& influences = data_.boneWeights[vertex];
        for (glm::length_t place = 0; place < 4; ++place) {
            // Unused places name bone 0 by default, and counting them would swell that bone's box.
            if (influences.weights[place] <= 0) continue;
            const int bone = influences.bones[place];
            boneBounds_[bone].Add(TransformPoint(data_.bindPoses[bone], data_.positions[vertex]));
        }
    }
    return boneBounds_;
}

const std::vector<Mesh::Cluster>& Mesh::Clusters(int submesh) const {
    // Once there is a place for each submesh this changes nothing, so lists handed out earlier
    // stay valid until the next `Edit`.
    clusters_.resize(SubmeshCount());
    std::vector<Cluster>& clusters = clusters_[submesh];
    if (!clusters.empty()) return clusters;

    const Submesh whole = GetSubmesh(submesh);
    for (std::size_t done = 0; done < whole.count; done += kIndicesPerCluster) {
        // The last run takes what is left: 210 indices make runs of 96, 96 and 18.
        Cluster cluster{{whole.first + done, std::min(kIndicesPerCluster, whole.count - done)}};
        for (const std::uint32_t index : Indices(cluster.run)) {
            cluster.bounds.Add(data_.positions[index]);
        }
        clusters.push_back(cluster);
    }
    return clusters;
}

void Codec<std::shared_ptr<Mesh>>::Read(std::shared_ptr<Mesh>& value, const DataNode& node,
                                        const Linker*) {
    // The names of shapes come before paths. Empty text leaves the mesh null, and any other text
    // must name a resource.
    value = Mesh::Shape(node.Text());
    if (!value && !node.Text().empty()) value = Resources::Get().Require<Mesh>(node);
}

}  // namespace engine
