#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forge/core/mesh.h"
#include "forge/core/yaml.h"

namespace forge {

/// Stands for no node, mesh, skin or material.
inline constexpr int kNone = -1;

struct Material {
    std::string name = {};
    std::string shader = "Diffuse";
    /// Numbers, vectors, and textures by resource path: {{"_MainTex", "Textures/bark"}}.
    Yaml properties = {};
    /// Further settings that the model loader knows: `queue`, `cull`, `depthWrite`, or `material`
    /// with the resource path of a material to use in place of this one.
    Yaml extras = {};
};

/// The triangles of a mesh that share a material.
struct Surface {
    Mesh mesh;
    int material = kNone;
    bool needsNormals = true;  ///< Baked light does without, for a smaller file.
    /// Lighter lists of the mesh's triangles, from the finest on (see `MakeLevels`).
    std::vector<Level> levels = {};
};

/// Position, rotation and scale relative to a parent.
struct Pose {
    Mat4 Matrix() const { return Compose(position, rotation, scale); }

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

struct Node {
    std::string name = {};
    int parent = kNone;  ///< An earlier node, or none for a child of the model's root.
    Pose pose = {};
    int mesh = kNone;
    int skin = kNone;
    /// What the model loader knows beyond glTF: `layer`, `tag`, `active`, `visible`, `lightmap`.
    Yaml extras = {};
};

/// The nodes that a mesh's vertices follow. They must share an ancestor (which may be one of
/// them). The mesh is built in the model's space, around the nodes as they are posed in the model.
struct Skin {
    std::vector<int> bones;
};

/// Values over time, blended linearly. Times are seconds and must rise.
template <class Value>
struct Keys {
    void Add(float time, Value value) {
        times.push_back(time);
        values.push_back(value);
    }

    std::vector<float> times;
    std::vector<Value> values;
};

/// One node's movement. A channel without keys is left alone.
struct Track {
    void Add(float time, const Pose& pose);

    Keys<Vec3> positions;
    Keys<Quat> rotations;
    Keys<Vec3> scales;
};

/// Sample clips as densely as you like: keys that their neighbours imply are left out of the file.
struct Clip {
    std::string name = {};
    bool loops = false;
    std::map<int, Track> tracks = {};  ///< By node.
};

/// Everything in one .glb file, in the game's coordinates. Parts refer to each other by place.
struct Model {
    int AddMaterial(Material material);
    /// Several nodes may show one mesh.
    int AddMesh(std::vector<Surface> surfaces);
    int AddSkin(std::vector<int> bones);
    int AddNode(std::string name, int parent = kNone, const Pose& pose = {});
    /// Adds a node that shows a new mesh.
    int AddPart(std::string name, std::vector<Surface> surfaces, int parent = kNone,
                const Pose& pose = {});

    /// The first node of that name, or `kNone`.
    int Find(std::string_view name) const;
    /// From the node's space to the model's; the identity for `kNone`.
    Mat4 ToModel(int node) const;

    std::vector<Material> materials;
    std::vector<std::vector<Surface>> meshes;
    std::vector<Skin> skins;
    std::vector<Node> nodes;
    std::vector<Clip> clips;
};

}  // namespace forge
