#include "forge/animals/models.h"

#include "engine/core/enum_names.h"
#include "forge/animals/horns.h"
#include "forge/animals/organs.h"
#include "forge/core/thread_pool.h"

namespace forge::animals {
namespace {

/// What the game sets "_Offset" to on the organs of a living animal.
constexpr float kOrganOffset = 1.5f;

/// How strongly the night sky lights a bird's coat.
constexpr float kBirdSkyLight = 1;

/// The shares of its triangles that an animal's coat keeps where it is small on screen.
constexpr std::array kLevelShares = {0.5f, 0.25f, 0.125f};

/// Gives the node's one surface lighter levels. Hair and feathers, which the assembly leaves
/// with no alpha, are thin cards that simplifying would drop, so every level keeps them whole.
void AddLevels(Model& model, int node) {
    Surface& surface = model.meshes[model.nodes[node].mesh].front();
    surface.levels = MakeLevels(surface.mesh, kLevelShares,
                                [](const Vertex& vertex) { return vertex.color.a == 0; });
}

Material Fleshy(std::string name, const std::string& texture) {
    return {std::move(name), "Custom/Animal", {{"_MainTex", texture}}};
}

/// A bird's coat by night takes light from the moonlit sky on every side.
Material Coat(const Species& species, const std::string& texture) {
    Material coat = Fleshy("Coat", texture);
    if (species.wings) coat.properties["_SkyLight"] = kBirdSkyLight;
    return coat;
}

/// Horns ride on the head as a rigid mesh.
Mesh OnHead(Mesh horns, const Species& species) {
    return horns.Move(-species.head.origin).Bind(0);
}

/// The bones that `meshes` follow, and those above them.
PerBone<bool> BonesInUse(std::initializer_list<const Mesh*> meshes) {
    PerBone<bool> used{};
    for (const Mesh* mesh : meshes) {
        for (const Vertex& vertex : mesh->vertices) {
            for (int slot = 0; slot < 4; ++slot)
                used[vertex.bones[slot]] |= vertex.weights[slot] > 0;
        }
    }
    for (int bone = kBoneCount - 1; bone > 0; --bone)
        used[ParentOf(static_cast<Bone>(bone))] |= used[bone];
    return used;
}

Mesh Rebound(Mesh mesh, const PerBone<int>& nodes) {
    for (Vertex& vertex : mesh.vertices) {
        for (int slot = 0; slot < 4; ++slot)
            vertex.bones[slot] = std::max(nodes[vertex.bones[slot]], 0);
    }
    return mesh;
}

Clip Record(const Act& act, const Rig& rig, const PerBone<int>& nodes) {
    const int frames = static_cast<int>(std::ceil(act.seconds * act.framesPerSecond));
    PerBone<Track> tracks;
    PerBone<bool> slides{};
    PerBone<bool> turns{};
    for (int frame = 0; frame <= frames; ++frame) {
        const float time = act.seconds * static_cast<float>(frame) / static_cast<float>(frames);
        const Posture posture = rig.Solve(act.stanceAt(time));
        for (int bone = 0; bone < kBoneCount; ++bone) {
            tracks[bone].positions.Add(time, posture[bone].position);
            tracks[bone].rotations.Add(time, posture[bone].rotation);
            slides[bone] |= posture[bone].position != rig.Rest()[bone].position;
            turns[bone] |= posture[bone].rotation != rig.Rest()[bone].rotation;
        }
    }

    Clip clip{act.name, act.kind == Act::Kind::Loop};
    for (int bone = 0; bone < kBoneCount; ++bone) {
        if (!slides[bone]) tracks[bone].positions = {};
        if (!turns[bone]) tracks[bone].rotations = {};
        if (nodes[bone] != kNone && (slides[bone] || turns[bone]))
            clip.tracks[nodes[bone]] = tracks[bone];
    }
    return clip;
}

/// Plays over every other clip, so it moves only the two bones that they leave alone.
Clip Breathing(const PerBone<int>& nodes) {
    constexpr float kSeconds = 3;
    constexpr float kBeats = 4;
    constexpr int kFrames = 64;
    Clip clip{"Breathe_Heartbeat", true};
    for (int frame = 0; frame <= kFrames; ++frame) {
        const float phase = static_cast<float>(frame) / kFrames;
        const float breath = 0.5f - 0.5f * std::cos(phase * 2 * kPi);
        const float beat = std::pow(std::sin(glm::fract(phase * kBeats) * kPi), 8.0f);
        clip.tracks[nodes[Bone::Ribs]].scales.Add(phase * kSeconds,
                                                  1.0f + Vec3(0.05f, 0.018f, 0) * breath);
        clip.tracks[nodes[Bone::Heart]].scales.Add(phase * kSeconds, Vec3(1 + 0.12f * beat));
    }
    return clip;
}

}  // namespace

Model BuildModel(const Creature& creature) {
    const Species& species = creature.species;
    const Paths paths(species.name);
    const Mesh organs = species.legs ? BuildOrgans(creature.anatomy) : Mesh();

    // The bones are the first nodes, so a node's number is also its place in the skin.
    Model model;
    const PerBone<bool> used = BonesInUse({&creature.skin, &organs});
    PerBone<int> nodes;
    nodes.fill(kNone);
    std::vector<int> bones;
    for (int index = 0; index < kBoneCount; ++index) {
        const auto bone = static_cast<Bone>(index);
        if (!used[bone]) continue;
        nodes[bone] = model.AddNode(std::string(engine::EnumName(bone)), nodes[ParentOf(bone)],
                                    creature.rig.Rest()[bone]);
        bones.push_back(nodes[bone]);
    }
    const int skin = model.AddSkin(bones);
    const auto addSkinned = [&](std::string name, const Mesh& mesh, Material material) {
        const int node = model.AddPart(
            std::move(name), {{Rebound(mesh, nodes), model.AddMaterial(std::move(material))}});
        model.nodes[node].skin = skin;
        return node;
    };

    AddLevels(model, addSkinned(species.name, creature.skin, Coat(species, paths.coat)));
    if (species.legs) {
        const int node = addSkinned(OrganNode(species), organs,
                                    {"Organs", "Custom/ThermalOrgan", {{"_Offset", kOrganOffset}}});
        model.nodes[node].extras = {{"visible", false}};
    }
    if (species.horns) {
        const int holder = model.AddNode(HornHolder(species), nodes[Bone::Head]);
        // Horns and antlers stay whole: they are thin, and what shows of them from afar is their
        // pale tips, whose colour even the lightest level thins out.
        model.AddPart(
            "Horns",
            {{OnHead(creature.horns, species), model.AddMaterial(Fleshy("Horn", paths.hornPaint))}},
            holder);
    }

    model.clips.resize(creature.acts.size());
    ParallelFor(creature.acts.size(), [&](std::size_t i) {
        model.clips[i] = Record(creature.acts[i], creature.rig, nodes);
    });
    if (species.legs) model.clips.push_back(Breathing(nodes));
    return model;
}

Model BuildBossHorns(const Species& species) {
    Model model;
    const int material = model.AddMaterial(Fleshy("Horn", Paths(species.name).bossHornPaint));
    model.AddPart("Horns",
                  {{OnHead(BuildHorns(*species.bossHorns, species.head), species), material}});
    return model;
}

}  // namespace forge::animals
