/*
 * Gathers a glTF mesh's primitives into one set of vertex lists and one index list, with a submesh
 * for each full primitive. Primitives marked with a level above zero add no vertices: they are
 * lighter triangle lists over a full primitive's vertices, and are joined into complete levels at
 * the end. Positions, normals, bind poses and triangle winding are all mirrored into the engine's
 * left-handed space. The vertex lists run in parallel, so a list is either empty or as long as the
 * positions.
 */
#include "engine/render/gltf/mesh_reader.h"

#include <map>
#include <numeric>

namespace engine::gltf {
namespace {

// Does all its work in the constructor. The helpers share `primitive_`, `first_` and `count_`,
// which must describe the current primitive before `Attribute`, `Append`, `ReadWeights` or
// `Triangles` runs.
class MeshReader {
public:
    MeshReader(const Document& document, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin)
        : document_(document), name_(mesh.name) {
        // The order matters. Bind poses come first because their presence makes `ReadPrimitive`
        // ask for weights, and full primitives come before levels because a level looks up the
        // vertices it shares, wherever it stands in the file.
        if (skin) ReadBindPoses(*skin);
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            if (LevelOf(document, primitive) == 0) ReadPrimitive(primitive);
        }
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            if (LevelOf(document, primitive) > 0) ReadLevel(primitive);
        }
        JoinLevels();
    }

    // Moves the data out, so it can be called once.
    MeshData Take() { return std::move(data_); }

private:
    [[noreturn]] void Fail(std::string_view complaint) const {
        document_.File().Fail(fmt::format("the mesh \"{}\" {}", name_, complaint));
    }

    void ReadBindPoses(const tinygltf::Skin& skin) {
        const std::size_t count = skin.joints.size();
        if (count == 0 || count > kMostBones) Fail(fmt::format("needs 1 to {} bones", kMostBones));
        // A skin without matrices gets identities, as glTF prescribes. Surplus matrices are cut
        // off below, which leaves exactly one for each joint.
        data_.bindPoses = skin.inverseBindMatrices < 0
                              ? std::vector<Mat4>(count, Mat4(1))
                              : document_.Floats<Mat4>(skin.inverseBindMatrices);
        if (data_.bindPoses.size() < count) Fail("has fewer bind poses than bones");
        data_.bindPoses.resize(count);
        for (Mat4& pose : data_.bindPoses) pose = Mirrored(pose);
    }

    /// Empty when the primitive has no such attribute.
    template <class T>
    std::vector<T> Attribute(const char* name, const T* fill = nullptr) const {
        const auto found = primitive_->attributes.find(name);
        if (found == primitive_->attributes.end()) return {};
        std::vector<T> values = document_.Floats<T>(found->second, fill);
        // `count_` is zero while the positions are read, as they are what sets it. Each later
        // attribute must then match them.
        if (count_ != 0 && values.size() != count_)
            Fail(fmt::format("has the wrong number of {}", name));
        return values;
    }

    /// Primitives may differ in what they have; `missing` fills the gaps once any has the list.
    template <class T, class Source, class Convert = std::identity>
    void Append(std::vector<T>& list, const std::vector<Source>& values, const T& missing,
                Convert convert = {}) {
        if (list.empty() && values.empty()) return;
        // Suppose 100 vertices came without uvs and the next 50 have them: the list grows to 100
        // fillers, then takes the 50. If another 30 come without, the last line fills it up to
        // 180. A list that is up to date is not changed by this line.
        list.resize(first_, missing);
        for (const Source& value : values) list.push_back(convert(value));
        list.resize(first_ + count_, missing);
    }

    void ReadPrimitive(const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("is not made of plain triangles");
        primitive_ = &primitive;
        // Must be taken before the positions are appended, since it is where this primitive's
        // vertices start.
        first_ = data_.positions.size();
        count_ = 0;
        const std::vector<Vec3> positions = Attribute<Vec3>("POSITION");
        if (positions.empty()) Fail("has no positions");
        count_ = positions.size();

        const auto mirror = [](const Vec3& vector) { return Mirrored(vector); };
        const Vec4 opaque(1);
        Append(data_.positions, positions, Vec3(0), mirror);
        Append(data_.normals, Attribute<Vec3>("NORMAL"), kUp, mirror);
        Append(data_.uvs, Attribute<Vec2>("TEXCOORD_0"), Vec2(0));
        Append(data_.uvs2, Attribute<Vec2>("TEXCOORD_1"), Vec2(0));
        Append(data_.colors, Attribute<Vec4>("COLOR_0", &opaque), kWhite, Color::FromVec4);
        if (!data_.bindPoses.empty()) ReadWeights();

        const auto shared = primitive.attributes.find("POSITION")->second;
        // The submesh's number is the size of the list before its entry is added below.
        fulls_[shared] = {static_cast<int>(data_.submeshes.size()), first_, count_};
        const std::vector<std::uint32_t> indices = Triangles();
        data_.submeshes.push_back({data_.indices.size(), indices.size()});
        data_.indices.insert(data_.indices.end(), indices.begin(), indices.end());
    }

    /// A lighter list of the triangles of the primitive whose vertices it shares.
    void ReadLevel(const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("is not made of plain triangles");
        primitive_ = &primitive;
        const auto positions = primitive.attributes.find("POSITION");
        const auto full =
            positions == primitive.attributes.end() ? fulls_.end() : fulls_.find(positions->second);
        if (full == fulls_.end()) Fail("has a level that shares no other primitive's vertices");
        first_ = full->second.first;
        count_ = full->second.count;

        const DataNode extras = document_.Extras(primitive.extras_json_string, name_);
        const float error = extras.Get("error", 0.0f);
        // Written as a negation so that NaN fails as well as a negative error.
        if (!(error >= 0)) Fail("has a level without a sound error");
        // A submesh with two lists for the same level keeps the later one.
        levels_[extras.Get("level", 0)][full->second.submesh] = {error, Triangles()};
    }

    /// Each level holds every submesh: one that has no list of its own at some level takes the
    /// next finer one's.
    void JoinLevels() {
        // The map runs from the finest level to the coarsest, and gaps in the numbers close up:
        // levels 1 and 3 become entries 0 and 1.
        for (auto& [number, submeshes] : levels_) {
            // Points into the list of levels, so the new level is pushed only once it has been
            // built.
            const MeshLevel* finer = data_.levels.empty() ? nullptr : &data_.levels.back();
            MeshLevel level{.error = finer ? finer->error : 0};
            for (int submesh = 0; submesh < std::ssize(data_.submeshes); ++submesh) {
                const auto own = submeshes.find(submesh);
                std::span<const std::uint32_t> indices;
                if (own != submeshes.end()) {
                    // A level is as wrong as its worst part and never less than the one before: if
                    // level 1 has an error of 0.1 and level 2 gives 0.05, level 2 still gets 0.1.
                    level.error = std::max(level.error, own->second.first);
                    indices = own->second.second;
                } else if (finer) {
                    const Submesh run = finer->submeshes[submesh];
                    indices = std::span(finer->indices).subspan(run.first, run.count);
                } else {
                    // At the first level there is nothing finer than the full mesh, so its own
                    // triangles are taken.
                    indices = std::span(data_.indices)
                                  .subspan(data_.submeshes[submesh].first,
                                           data_.submeshes[submesh].count);
                }
                // The run starts at the current end of the indices, so it has to be recorded
                // before they are added.
                level.submeshes.push_back({level.indices.size(), indices.size()});
                level.indices.insert(level.indices.end(), indices.begin(), indices.end());
            }
            data_.levels.push_back(std::move(level));
        }
    }

    void ReadWeights() {
        const std::vector<Vec4> bones = Attribute<Vec4>("JOINTS_0");
        const std::vector<Vec4> weights = Attribute<Vec4>("WEIGHTS_0");
        // Once a mesh has a skin, each full primitive must bring both lists. That is why the
        // weights can be pushed without fillers and still line up with the positions.
        if (bones.empty() || weights.empty()) Fail("has a skin but no weights");
        for (std::size_t vertex = 0; vertex < count_; ++vertex) {
            const Vec4 shares = glm::clamp(weights[vertex], 0.0f, 1.0f);
            const float total = glm::dot(shares, Vec4(1));
            if (total <= 0) Fail("has a vertex that follows no bone");

            // An unused place may hold any bone.
            const Vec4 used = bones[vertex] * glm::sign(shares);
            const auto last = static_cast<float>(data_.bindPoses.size() - 1);
            if (used != glm::clamp(used, 0.0f, last))
                Fail("follows a bone that is not in its skin");
            // Dividing by the total makes the shares add up to one: 0.5 and 0.25 become about
            // 0.667 and 0.333.
            data_.boneWeights.push_back({glm::u8vec4(used), shares / total});
        }
    }

    /// The primitive's triangles, among all the mesh's vertices.
    std::vector<std::uint32_t> Triangles() const {
        std::vector<std::uint32_t> indices(count_);
        // Without an index accessor the vertices are taken in the order they are stored, three to
        // a triangle.
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive_->indices >= 0) indices = document_.Indices(primitive_->indices);
        if (indices.size() % 3 != 0) Fail("ends in the middle of a triangle");
        // Indices are tested while they still count from the primitive's own first vertex. An
        // empty list is passed over because it has no maximum.
        if (!indices.empty() && std::ranges::max(indices) >= count_)
            Fail("uses a vertex that is not there");

        // Mirroring turned the triangles inside out; swapping two corners turns them back.
        std::vector<std::uint32_t> turned;
        turned.reserve(indices.size());
        for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
            for (const std::size_t next : {corner, corner + 2, corner + 1}) {
                // With `first_` at 100, the triangle 0, 1, 2 becomes 100, 102, 101.
                turned.push_back(static_cast<std::uint32_t>(first_ + indices[next]));
            }
        }
        return turned;
    }

    /// Where a full primitive's vertices went.
    struct Full {
        int submesh = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    const Document& document_;
    // Refers to the mesh's own string, so the mesh must outlive the reader.
    std::string_view name_;
    MeshData data_;

    // The primitive being read, and its place among the vertices.
    const tinygltf::Primitive* primitive_ = nullptr;
    std::size_t first_ = 0;
    std::size_t count_ = 0;

    /// By the accessor of their positions, which their levels share.
    std::map<int, Full> fulls_;

    /// By level, then by submesh: the error and the triangles.
    std::map<int, std::map<int, std::pair<float, std::vector<std::uint32_t>>>> levels_;
};

}  // namespace

// Zero means a full primitive. A primitive without extras or without a level is one, and so is one
// with a negative level.
int LevelOf(const Document& document, const tinygltf::Primitive& primitive) {
    if (primitive.extras_json_string.empty()) return 0;
    return std::max(document.Extras(primitive.extras_json_string, "a primitive").Get("level", 0),
                    0);
}

// `skin` may be null, in which case the mesh gets no bind poses and any weights in the file are
// ignored.
MeshData ReadMesh(const Document& document, const tinygltf::Mesh& mesh,
                  const tinygltf::Skin* skin) {
    return MeshReader(document, mesh, skin).Take();
}

}  // namespace engine::gltf
