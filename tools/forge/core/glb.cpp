/*
 * Encodes a model as binary glTF: a JSON document followed by one buffer with all vertex, index,
 * skin and key data. The constructor of `GlbWriter` does the whole conversion, filling `document_`
 * and `buffer_` together, and `File` only frames the two as chunks. Every array goes through
 * `Store`, which appends the bytes and returns the index by which the JSON refers to them. On the
 * way everything is mirrored in x to change the handedness of the coordinates, so positions,
 * rotations, triangles and bind matrices must all follow the same rule. Unsound input ends the
 * encoding with an exception.
 */
#include "forge/core/glb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_precision.hpp>
#include <nlohmann/json.hpp>

namespace forge {
namespace {

using Json = nlohmann::json;

enum class ViewTarget { None = 0, Vertices = 34962, Indices = 34963 };

/// How far a dropped key may lie from the line between those that are kept.
constexpr float kKeyTolerance = 5e-5f;

// The complaint continues the quoted subject as a sentence, as in "'idle' has no keys".
void Require(bool holds, std::string_view subject, std::string_view complaint) {
    if (!holds) throw std::runtime_error(fmt::format("'{}' {}", subject, complaint));
}

Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// A mirror in x keeps turns about x and reverses those about y and z: 90 degrees about y become
// -90. The result is a plain vector because glTF wants the order x, y, z, w, whatever order the
// quaternion has in memory.
Vec4 Mirrored(Quat rotation) {
    return glm::normalize(Vec4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}

template <glm::length_t Length>
Json ToJson(glm::vec<Length, float> vector) {
    return std::vector<float>(&vector.x, &vector.x + Length);
}

// Visits itself for each nested value, so lists and maps may be nested to any depth.
struct YamlToJson {
    Json operator()(const Yaml::Map& map) const {
        Json object = Json::object();
        for (const auto& [key, value] : map) object[key] = std::visit(*this, value.Get());
        return object;
    }
    Json operator()(const Yaml::List& list) const {
        Json array = Json::array();
        for (const Yaml& item : list) array.push_back(std::visit(*this, item.Get()));
        return array;
    }
    Json operator()(const auto& scalar) const { return scalar; }
};

Json ToJson(const Yaml& yaml) {
    return std::visit(YamlToJson(), yaml.Get());
}

// The codes by which glTF names number types. Whatever is not listed counts as a float, so a new
// integer type needs a line of its own.
template <class Number>
constexpr int ComponentType() {
    if (std::is_same_v<Number, std::uint8_t>) return 5121;
    if (std::is_same_v<Number, std::uint16_t>) return 5123;
    return std::is_same_v<Number, std::uint32_t> ? 5125 : 5126;
}

/// Gives each bone one slot, zeroes the unused ones and makes the weights sum to 1.
void TidyWeights(Vertex& vertex, std::size_t boneCount, std::string_view name) {
    std::vector<float> weights(boneCount);
    for (int slot = 0; slot < 4; ++slot) {
        // A slot without weight may hold any bone number, so it is passed over before the check.
        if (vertex.weights[slot] == 0) continue;
        const auto bone = static_cast<std::size_t>(vertex.bones[slot]);
        Require(bone < boneCount, name, "follows a bone that is not in its skin");
        // Slots that share a bone are added up: 0.2 and 0.3 on bone 3 become a single 0.5.
        weights[bone] += vertex.weights[slot];
    }
    SetWeights(vertex, weights);
    // Multiplies by 1 where a weight is left and by 0 elsewhere, so unused slots point to bone 0.
    vertex.bones *= glm::ivec4(glm::greaterThan(vertex.weights, Vec4(0)));
}

/// The keys that cannot be had by blending others. The first and last always stay.
template <class Value>
Keys<Value> WithoutImpliedKeys(const Keys<Value>& keys) {
    const auto implies = [&](std::size_t from, std::size_t to) {
        // Checks all original keys in between, not just the latest, so small errors cannot add up
        // over a long run of dropped keys.
        for (std::size_t i = from + 1; i < to; ++i) {
            const float t =
                (keys.times[i] - keys.times[from]) / (keys.times[to] - keys.times[from]);
            const Value blend = glm::mix(keys.values[from], keys.values[to], t);
            // Written as a negation so that a NaN counts as too far off; its key is kept, and
            // `Store` then refuses it.
            if (!(glm::distance(blend, keys.values[i]) <= kKeyTolerance)) return false;
        }
        return true;
    };
    Keys<Value> kept;
    for (std::size_t i = 0, anchor = 0; i < keys.times.size(); ++i) {
        // Drops a key if the line from the last kept key to the next one passes close to all
        // between. Values 0, 1, 2, 5 at even times become 0, 2, 5: the 1 lies on the line from 0
        // to 2, but a line from 0 to 5 would miss it.
        if (i > 0 && i + 1 < keys.times.size() && implies(anchor, i + 1)) continue;
        kept.Add(keys.times[i], keys.values[i]);
        anchor = i;
    }
    return kept;
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : model_(model) {
        document_["asset"] = {{"version", "2.0"}, {"generator", "kestrova-forge"}};
        Require(!model.nodes.empty(), "the model", "has no nodes");
        // Materials, nodes and skins are each written in the model's order, so their indices hold
        // in the file unchanged. Only meshes are numbered anew, by `MeshOf`.
        for (const Material& material : model.materials) WriteMaterial(material);
        for (int node = 0; node < std::ssize(model.nodes); ++node) WriteNode(node);
        for (const Skin& skin : model.skins) WriteSkin(skin);
        for (const Clip& clip : model.clips) WriteClip(clip);
        document_["scene"] = 0;
        // A model without binary data gets no buffer here and no binary chunk in `File`.
        if (!buffer_.empty()) document_["buffers"][0]["byteLength"] = buffer_.size();
    }

    std::string File() const {
        const auto word = [](std::size_t number) {
            const auto bits = static_cast<std::uint32_t>(number);
            return std::string(reinterpret_cast<const char*>(&bits), sizeof bits);
        };
        std::string json = document_.dump();
        // Chunks must fill whole groups of four bytes, so 13 characters of JSON are padded to 16;
        // spaces do not alter its meaning. `Store` has already padded the buffer.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        std::string chunks = word(json.size()) + "JSON" + json;
        // The zero byte is added as a character, since within the literal it would end the string
        // and leave the tag a byte short.
        if (!buffer_.empty()) chunks += word(buffer_.size()) + "BIN" + '\0' + buffer_;
        constexpr std::size_t kHeaderSize = 12;
        return "glTF" + word(2) + word(kHeaderSize + chunks.size()) + chunks;
    }

private:
    std::size_t Push(const char* list, Json item) {
        document_[list].push_back(std::move(item));
        return document_[list].size() - 1;
    }

    /// Stores `items`, each made of one or more `Number`s, and returns their accessor.
    template <class Number, class Item>
    std::size_t Store(const std::vector<Item>& items, ViewTarget target, Json accessor = {}) {
        // How many numbers make up an item: 3 for a `Vec3` of floats. Items must be tightly
        // packed, as their bytes are copied as they are.
        constexpr std::size_t kWidth = sizeof(Item) / sizeof(Number[1]);
        const auto* numbers = reinterpret_cast<const Number*>(items.data());
        Require(std::all_of(numbers, numbers + items.size() * kWidth,
                            [](Number number) { return std::isfinite(number); }),
                subject_, "holds a number that is not finite");

        const std::size_t size = items.size() * sizeof(Item);
        Json view = {{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", size}};
        if (target != ViewTarget::None) view["target"] = target;
        buffer_.append(reinterpret_cast<const char*>(items.data()), size);
        // Keeps the next view aligned to four bytes. The view's own length leaves the padding out:
        // three 16-bit indices take 6 bytes and the buffer grows by 8.
        buffer_.resize((buffer_.size() + 3) / 4 * 4);

        accessor["bufferView"] = Push("bufferViews", std::move(view));
        accessor["componentType"] = ComponentType<Number>();
        accessor["count"] = items.size();
        accessor["type"] = kWidth == 1    ? "SCALAR"
                           : kWidth == 16 ? "MAT4"
                                          : fmt::format("VEC{}", kWidth);
        return Push("accessors", std::move(accessor));
    }

    template <class Number, class Read>
    std::size_t StoreAttribute(const Mesh& mesh, Read read, Json accessor = {}) {
        // `read` may be a pointer to a member or a function. Decay strips the reference that a
        // member pointer yields, as a vector cannot hold references.
        std::vector<std::decay_t<std::invoke_result_t<Read, const Vertex&>>> items;
        items.reserve(mesh.vertices.size());
        for (const Vertex& vertex : mesh.vertices) items.push_back(std::invoke(read, vertex));
        return Store<Number>(items, ViewTarget::Vertices, std::move(accessor));
    }

    /// Coordinates that stay inside the picture take half the room.
    std::size_t StoreUvs(const Mesh& mesh, Vec2 Vertex::*uv) {
        const auto fits = [=](const Vertex& vertex) {
            return vertex.*uv == glm::clamp(vertex.*uv, 0.0f, 1.0f);
        };
        // A single vertex outside 0 to 1 turns the whole list into floats. So does a NaN, which
        // equals nothing, and `Store` then reports it.
        if (!std::ranges::all_of(mesh.vertices, fits)) return StoreAttribute<float>(mesh, uv);
        const auto pack = [=](const Vertex& vertex) {
            // 0.25 becomes 16384, and a reader divides by 65535 to get it back.
            return glm::u16vec2(glm::round(vertex.*uv * float{UINT16_MAX}));
        };
        return StoreAttribute<std::uint16_t>(mesh, pack, {{"normalized", true}});
    }

    void WriteMaterial(const Material& material) {
        // Extras that already name a material take the place of the shader and its properties.
        Json extras = ToJson(material.extras);
        if (!extras.contains("material")) {
            extras["shader"] = material.shader;
            extras["properties"] = ToJson(material.properties);
        }
        // The metallic factor is written out because glTF takes 1 where it is missing.
        Push("materials", {{"name", material.name},
                           {"pbrMetallicRoughness", {{"metallicFactor", 0}}},
                           {"extras", extras}});
    }

    void WriteNode(int index) {
        const Node& node = model_.nodes[index];
        subject_ = node.name;
        Require(!node.name.empty(), fmt::format("node {}", index), "has no name");
        // Parents must come first: this rules out cycles and means that the parent's JSON exists
        // when the child is added to it.
        Require(node.parent >= kNone && node.parent < index, node.name, "comes before its parent");
        Require(node.mesh >= kNone && node.mesh < std::ssize(model_.meshes) && node.skin >= kNone &&
                    node.skin < std::ssize(model_.skins),
                node.name, "has a mesh or skin that is not in the model");
        // One sum tests the whole pose, since a NaN or an infinity in a term carries through to
        // the result.
        Require(
            std::isfinite(glm::determinant(node.pose.Matrix()) + glm::length(node.pose.position)),
            node.name, "holds a number that is not finite");

        Json json = {{"name", node.name}};
        const Pose rest;
        const Pose& pose = node.pose;
        // Parts equal to a default pose are left out. The scale is not mirrored, as scaling along
        // the axes is the same on both sides of the mirror.
        if (pose.position != rest.position) json["translation"] = ToJson(Mirrored(pose.position));
        if (pose.rotation != rest.rotation) json["rotation"] = ToJson(Mirrored(pose.rotation));
        if (pose.scale != rest.scale) json["scale"] = ToJson(pose.scale);
        if (!node.extras.IsEmpty()) json["extras"] = ToJson(node.extras);
        if (const int mesh = MeshOf(node); mesh != kNone) {
            json["mesh"] = mesh;
            if (node.skin != kNone) json["skin"] = node.skin;
        }
        Push("nodes", std::move(json));
        (node.parent == kNone ? document_["scenes"][0]["nodes"]
                              : document_["nodes"][node.parent]["children"])
            .push_back(index);
    }

    /// Writes the node's mesh the first time that it is used. One without triangles is left out.
    int MeshOf(const Node& node) {
        if (node.mesh == kNone) return kNone;
        // The skin is part of the key because it decides which attributes are written. The entry
        // starts as `kNone`, so a mesh without triangles is remembered as such and not tried
        // again.
        const auto [written, isNew] = writtenMeshes_.try_emplace({node.mesh, node.skin}, kNone);
        if (!isNew) return written->second;

        Json primitives;
        for (const Surface& surface : model_.meshes[node.mesh]) {
            if (!surface.mesh.indices.empty()) Primitives(surface, node.skin, primitives);
        }
        if (primitives.empty()) return kNone;
        return written->second = static_cast<int>(
                   Push("meshes", {{"name", node.name}, {"primitives", primitives}}));
    }

    /// The surface's primitive, then one for each of its levels, which shares its attributes.
    void Primitives(const Surface& surface, int skin, Json& primitives) {
        // A copy, so that mirroring and tidying leave the model alone. The index list must not be
        // empty, which `MeshOf` has checked.
        Mesh mesh = surface.mesh;
        Require(*std::ranges::max_element(mesh.indices) < mesh.vertices.size(), subject_,
                "has a triangle on a vertex that is not there");
        Require(surface.material >= kNone && surface.material < std::ssize(model_.materials),
                subject_, "has a material that is not in the model");
        mesh.Transform(Scaling({-1, 1, 1}));
        if (skin != kNone) {
            for (Vertex& vertex : mesh.vertices) {
                TidyWeights(vertex, model_.skins[skin].bones.size(), subject_);
            }
        }

        Json primitive = {{"attributes", Attributes(mesh, skin != kNone)}};
        if (surface.needsNormals) {
            primitive["attributes"]["NORMAL"] = StoreAttribute<float>(mesh, &Vertex::normal);
        }
        if (surface.material != kNone) primitive["material"] = surface.material;
        primitive["indices"] = StoreIndices(mesh.indices, mesh.vertices.size());
        primitives.push_back(primitive);

        for (std::size_t place = 0; place < surface.levels.size(); ++place) {
            const Level& level = surface.levels[place];
            Require(std::isfinite(level.error) && !level.indices.empty() &&
                        level.indices.size() % 3 == 0 &&
                        *std::ranges::max_element(level.indices) < mesh.vertices.size(),
                    subject_, "has a level that is not sound");
            Mesh lighter{.vertices = {}, .indices = level.indices};
            lighter.Flip();  // As the mirror flipped the full list.
            // Copying the JSON copies only accessor numbers, so a level adds nothing but its
            // indices to the buffer.
            Json copy = primitive;
            copy["indices"] = StoreIndices(lighter.indices, mesh.vertices.size());
            // Levels count from 1, as the full surface stands for 0.
            copy["extras"] = {{"level", place + 1}, {"error", level.error}};
            primitives.push_back(std::move(copy));
        }
    }

    std::size_t StoreIndices(const std::vector<Mesh::Index>& indices, std::size_t vertexCount) {
        // Up to 65534 vertices fit in 16 bits. The bound stays below the full range because glTF
        // bars the highest index value, 65535, from use.
        if (vertexCount < UINT16_MAX) {
            const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
            return Store<std::uint16_t>(narrow, ViewTarget::Indices);
        }
        return Store<std::uint32_t>(indices, ViewTarget::Indices);
    }

    Json Attributes(const Mesh& mesh, bool isSkinned) {
        // Tells whether a vertex differs from a default one in this member; if none does, the
        // attribute can be left out.
        const auto uses = [&](auto member) {
            return std::ranges::any_of(mesh.vertices, [&](const Vertex& vertex) {
                return vertex.*member != Vertex().*member;
            });
        };
        // Measured on the mirrored mesh, so that the bounds, which glTF demands for positions,
        // match the stored numbers.
        const Bounds bounds = mesh.Measure();
        Json attributes;
        attributes["POSITION"] = StoreAttribute<float>(
            mesh, &Vertex::position, {{"min", ToJson(bounds.min)}, {"max", ToJson(bounds.max)}});
        if (uses(&Vertex::color)) {
            const auto pack = [](const Vertex& vertex) {
                return glm::u8vec4(glm::round(glm::clamp(vertex.color, 0.0f, 1.0f) * 255.0f));
            };
            attributes["COLOR_0"] =
                StoreAttribute<std::uint8_t>(mesh, pack, {{"normalized", true}});
        }
        // The first set is written even if only the second is used, since glTF numbers the sets
        // from 0 without gaps.
        if (uses(&Vertex::uv) || uses(&Vertex::uv2)) {
            attributes["TEXCOORD_0"] = StoreUvs(mesh, &Vertex::uv);
        }
        if (uses(&Vertex::uv2)) attributes["TEXCOORD_1"] = StoreUvs(mesh, &Vertex::uv2);
        if (isSkinned) {
            // One byte per bone is enough because `WriteSkin` allows at most 255 bones. It runs
            // later, but its exception still keeps a file with cut-off numbers from coming out.
            attributes["JOINTS_0"] = StoreAttribute<std::uint8_t>(
                mesh, [](const Vertex& vertex) { return glm::u8vec4(vertex.bones); });
            attributes["WEIGHTS_0"] = StoreAttribute<float>(mesh, &Vertex::weights);
        }
        return attributes;
    }

    void WriteSkin(const Skin& skin) {
        Require(!skin.bones.empty() && skin.bones.size() <= UINT8_MAX, "a skin",
                "has no bones, or too many");
        const Mat4 mirror = Scaling({-1, 1, 1});
        std::vector<Mat4> inverseBinds;
        for (const int bone : skin.bones) {
            subject_ = model_.nodes.at(bone).name;
            // A mirror on both sides restates the matrix in mirrored space: an offset of 2 along x
            // becomes -2, while the other axes stay.
            inverseBinds.push_back(mirror * glm::affineInverse(model_.ToModel(bone)) * mirror);
        }
        Push("skins", {{"joints", skin.bones},
                       {"inverseBindMatrices", Store<float>(inverseBinds, ViewTarget::None)}});
    }

    void WriteClip(const Clip& clip) {
        subject_ = clip.name;
        Json json = {{"name", clip.name}, {"extras", {{"loop", clip.loops}}}};
        for (const auto& [node, track] : clip.tracks) {
            Require(node >= 0 && node < std::ssize(model_.nodes), clip.name,
                    "moves a node that is not in the model");
            Keys<Vec3> positions = track.positions;
            for (Vec3& position : positions.values) position = Mirrored(position);
            Keys<Vec4> rotations{track.rotations.times, {}};
            // Starts at zero, so the first product is 0 and the first rotation is kept as it is.
            // Each later one is compared with its predecessor as written, after any change of
            // sign.
            Vec4 previous(0);
            for (const Quat& rotation : track.rotations.values) {
                // Of a rotation's two spellings, take the one that blends the short way round.
                const Vec4 next = Mirrored(rotation);
                previous =
                    rotations.values.emplace_back(glm::dot(next, previous) < 0 ? -next : next);
            }
            WriteChannel(json, node, "translation", positions);
            WriteChannel(json, node, "rotation", rotations);
            WriteChannel(json, node, "scale", track.scales);
        }
        // Only `WriteChannel` adds channels, and it skips empty tracks, so a clip whose tracks are
        // all empty ends here.
        Require(json.contains("channels"), clip.name, "has no keys");
        Push("animations", std::move(json));
    }

    template <class Value>
    void WriteChannel(Json& clip, int node, const char* path, const Keys<Value>& allKeys) {
        if (allKeys.times.empty()) return;
        // The search finds a neighbour that is equal or smaller, so times of 0, 1, 1 are refused
        // as well. Equal times would mean a division by zero when keys are thinned out.
        Require(allKeys.times.front() >= 0 && allKeys.times.size() == allKeys.values.size() &&
                    std::ranges::adjacent_find(allKeys.times, std::greater_equal()) ==
                        allKeys.times.end(),
                subject_, "has key times that do not rise");
        const Keys<Value> keys = WithoutImpliedKeys(allKeys);
        // Channels whose times agree after thinning share one accessor. The map compares the whole
        // list of times, and a new entry holds 0 until it is stored.
        const auto [times, isNew] = writtenTimes_.try_emplace(keys.times);
        if (isNew) {
            times->second = Store<float>(keys.times, ViewTarget::None,
                                         {{"min", Json::array({keys.times.front()})},
                                          {"max", Json::array({keys.times.back()})}});
        }
        // The channel takes the number that the sampler will have, so it must be added before the
        // sampler is.
        clip["channels"].push_back(
            {{"sampler", clip["samplers"].size()}, {"target", {{"node", node}, {"path", path}}}});
        clip["samplers"].push_back(
            {{"input", times->second}, {"output", Store<float>(keys.values, ViewTarget::None)}});
    }

    const Model& model_;
    Json document_;
    std::string buffer_;
    std::string subject_;  // What is being written, for complaints.
    // From a mesh and its skin to the index in the file, or `kNone` if nothing was written.
    std::map<std::pair<int, int>, int> writtenMeshes_;
    std::map<std::vector<float>, std::size_t> writtenTimes_;
};

}  // namespace

std::string EncodeGlb(const Model& model) {
    return GlbWriter(model).File();
}

}  // namespace forge
