/*
 * Assembles the models of a scene from a finished landscape, with light and shade baked into the
 * vertex colours of rocks and cards. BuildScenery runs the steps of Builder, which share one copy
 * of the props sorted from far to near and fill the models of its scenery. Big meshes are cut into
 * chunks around the path, and nearby plants are grouped into groves that swap between models and
 * cards. Whatever can be seen mirrored in water is added again upside down. Two further functions
 * make plain collision meshes of the ground and of what gives cover.
 */
#include "forge/landscapes/scenery.h"

#include <map>

#include <fmt/format.h>

#include "forge/core/noise.h"
#include "forge/core/shapes.h"
#include "forge/landscapes/grass.h"
#include "forge/landscapes/ground.h"
#include "forge/landscapes/paths.h"

namespace forge::landscapes {
namespace {

/// Beyond this remoteness a plant is only ever a card, even through a telescopic sight.
constexpr float kModelledRange = 140;
/// Nearer ones turn into cards when they seem this far away.
constexpr float kTreeCardDistance = 58;
constexpr float kBushCardDistance = 38;
// Plants lower than this are bushes: they turn into cards sooner and get groves of their own.
constexpr float kBushHeight = 4;
constexpr float kGroveSize = 20;
constexpr float kEndless = 1e5f;

/// Reflections are real geometry under the water, drawn before its surface.
constexpr int kReflectionQueue = 460;

using ChunkKey = std::array<int, 3>;
using Chunks = std::map<ChunkKey, Mesh>;

// Water lies at a height of 0, so turning y round gives the mirror image.
Mesh Mirrored(Mesh mesh) {
    return mesh.Transform(Scaling({1, -1, 1}));
}

// The count of nodes so far makes the name unique within the model. The result is the index of the
// new node.
int AddChunk(Model& model, const std::string& name, Mesh mesh, int material) {
    return model.AddPart(fmt::format("{}{}", name, model.nodes.size()),
                         {{std::move(mesh), material, false}});
}

// The centre comes in the model's space and is stored in the node's own, so the node must have its
// final pose before this is called.
void SetRange(Model& model, int node, Vec2 range, Vec3 centre) {
    model.nodes[node].extras["range"] = range;
    model.nodes[node].extras["rangeCenter"] =
        TransformPoint(glm::inverse(model.ToModel(node)), centre);
}

Material Textured(std::string shader, std::string texture, Yaml extras = {}) {
    return {.name = shader,
            .shader = "Scenery/" + shader,
            .properties = {{"_MainTex", texture}},
            .extras = std::move(extras)};
}

class Builder {
public:
    // Landscape and shadows are held by reference and must outlive the builder. The props are
    // copied, because they are put into another order. The sort is stable, so props at equal
    // distance keep the order they came in.
    Builder(const Landscape& landscape, const Shadows& shadows)
        : landscape_(landscape),
          site_(landscape.site),
          terrain_(landscape.terrain),
          shadows_(shadows),
          props_(landscape.props) {
        std::ranges::stable_sort(props_, {}, [this](const Instance& instance) {
            return -terrain_.DistanceToPath(OnMap(instance.position));
        });
    }

    void AddGround(const Mesh& ground);
    void AddSkyline(const Mesh& wall);
    void AddRocks();
    void AddPlants();
    void AddGrass();

    Scenery scenery;

private:
    ChunkKey ChunkAt(Vec3 point) const;
    bool IsReflected(Vec3 point) const;
    bool IsReflected(const Instance& instance) const;
    void AddInChunks(Model& model, const std::string& name, const Mesh& mesh,
                     const Material& material, int layer = 0) const;
    Mesh LitRock(const Instance& instance) const;
    Mesh LitCard(const Instance& instance) const;
    void AddGrove(const std::vector<const Instance*>& plants, int cardMaterial, int leafMaterial);

    const Landscape& landscape_;
    const Site& site_;
    const Terrain& terrain_;
    const Shadows& shadows_;
    std::vector<Instance> props_;  // From far to near, the order in which cards blend.
    // Indices into the meshes of scenery.land, of no use with another model.
    std::map<const Prop*, int> plantMeshes_;
};

/// Rings round the path, cut into sectors.
ChunkKey Builder::ChunkAt(Vec3 point) const {
    const float distance = terrain_.DistanceToPath(OnMap(point));
    // Each comparison adds one, so a point 200 m from the path lies in ring 2.
    const int ring = (distance > 45) + (distance > kModelledRange) + (distance > 320);
    // Sectors are 24 degrees wide: a bearing of 30 gives 210 / 24, which is sector 8.
    return {ring, static_cast<int>((BearingOf(OnMap(point) - terrain_.Middle()) + 180) / 24), 0};
}

bool Builder::IsReflected(Vec3 point) const {
    return std::ranges::any_of(terrain_.Viewpoints(), [&](const Viewpoint& view) {
        // The share of the way from the eye at which the mirrored ray meets the water. From an eye
        // at 2 m, a point 6 m high is mirrored a quarter of the way along. A point below the water
        // gives 1, so the place of the point itself is tested.
        const float share = view.eye.y / (view.eye.y + std::max(point.y, 0.0f));
        // Being less than 2 m inland is enough, so a narrow strip of shore counts as water.
        return terrain_.Inland(OnMap(glm::mix(view.eye, point, share))) < 2;
    });
}

bool Builder::IsReflected(const Instance& instance) const {
    // Foot, middle and top are tested apart, since the water may mirror the crown of a tree but
    // not its foot.
    return std::ranges::any_of(std::array{0.0f, 0.5f, 1.0f}, [&](float share) {
        return IsReflected(instance.position + kUp * instance.Height() * share);
    });
}

void Builder::AddInChunks(Model& model, const std::string& name, const Mesh& mesh,
                          const Material& material, int layer) const {
    Chunks chunks;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[first + i]]; };
        // A triangle goes whole to the chunk of its first corner. Chunks may thus overlap a little
        // at their borders, but nothing is split or drawn twice.
        Mesh& chunk = chunks[ChunkAt(corner(0).position)];
        for (std::size_t i = 0; i < 3; ++i) {
            Vertex vertex = corner(i);
            // Rocks carry their shading in the colour by now. With one normal throughout, corners
            // no longer differ by it when they are welded.
            vertex.normal = kUp;
            chunk.indices.push_back(chunk.Add(vertex));
        }
    }
    // Added once, so that the chunks of one call share a material.
    const int shared = model.AddMaterial(material);
    for (auto& [key, chunk] : chunks) {
        model.nodes[AddChunk(model, name, chunk.Weld(), shared)].extras["layer"] = layer;
    }
}

void Builder::AddGround(const Mesh& ground) {
    Material soil = Textured("Ground", TexturePath(site_.name, "ground"));
    soil.properties["_Grain"] = TexturePath(site_.regionName, "grain");
    const Mesh land = DryLand(ground);
    AddInChunks(scenery.land, "Ground", land, soil, kGroundLayer);
    AddInChunks(scenery.land, "Water", WaterOver(ground, site_.region.soil),
                {.name = "Water",
                 .shader = "Scenery/Water",
                 .properties = {{"_Ripples", TexturePath("common", "ripples")}}},
                kWaterLayer);

    // Takes over all the vertices but only the triangles with a mirrored corner. The spare
    // vertices vanish in AddInChunks, which copies just what the indices name.
    Mesh reflected{land.vertices, {}};
    for (std::size_t first = 0; first < land.indices.size(); first += 3) {
        const std::span corners(&land.indices[first], 3);
        if (std::ranges::any_of(
                corners, [&](Mesh::Index i) { return IsReflected(land.vertices[i].position); })) {
            reflected.AddTriangle(corners[0], corners[1], corners[2]);
        }
    }
    // Drawn after the real ground, which hides most of it.
    soil.extras["queue"] = 350;
    // The queue is set after the real ground has been added, so that only this second material
    // carries it.
    AddInChunks(scenery.land, "ReflectedGround", Mirrored(reflected), soil);
}

void Builder::AddSkyline(const Mesh& wall) {
    Material mountains = Textured("TransparentSkyline", TexturePath(site_.name, "skyline"));
    mountains.properties["_Grain"] = TexturePath("common", "ripples");
    Mesh both = wall;
    // Wall and mirror image share one mesh and one node. Without water there is nothing to mirror
    // the wall.
    if (!site_.waters.empty()) both.Append(Mirrored(wall));
    AddChunk(scenery.land, "Skyline", both, scenery.land.AddMaterial(mountains));
}

// Poses a copy of the prop's mesh, drops its hidden faces, lays the texture on and bakes the light
// in.
Mesh Builder::LitRock(const Instance& instance) const {
    Mesh rock = instance.prop->mesh;
    rock.Transform(landscape_.PoseOf(instance).Matrix());

    // Small rocks far away need few faces, and no rock needs those under the ground.
    const Vec2 at = OnMap(instance.position);
    std::vector<Mesh::Index> shown;
    for (std::size_t first = 0; first < rock.indices.size(); first += 3) {
        const std::span corners(&rock.indices[first], 3);
        // One corner in sight keeps the whole face. The limit lies a little under the ground: for
        // a rock 5 m high on ground at 2 m it is 1.8 m. It never falls below the water at 0, so
        // sunken faces go as well.
        if (std::ranges::any_of(corners, [&](Mesh::Index i) {
                const Vec3 point = rock.vertices[i].position;
                return point.y >
                       std::max(terrain_.Height(OnMap(point)) - 0.02f * instance.Height() - 0.1f,
                                0.0f);
            })) {
            shown.insert(shown.end(), corners.begin(), corners.end());
        }
    }
    rock.indices = shown;

    // The texture is thrown on from where the rock is seen. Beds of a cliff have to stay level.
    const bool isBoulder = !instance.prop->kind.IsCliff();
    const Vec2 away = terrain_.SeenAlong(at);
    // Metres for one repeat of the texture: 2.5 for a boulder 2 m high, 9 for a cliff of 20 m.
    const float tile = isBoulder ? 1.3f + instance.Height() * 0.6f : instance.Height() * 0.45f;
    for (Vertex& vertex : rock.vertices) {
        const Vec2 offset = OnMap(vertex.position) - at;
        const float depth = glm::dot(offset, away);
        const float across = glm::dot(offset, Vec2(away.y, -away.x));
        // On a level top the height hardly changes, and without the share of depth the texture
        // would smear into streaks there. Cliffs go without it, so that v follows height alone.
        vertex.uv = Vec2(across, vertex.position.y + (isBoulder ? 0.6f * depth : 0)) / tile;
        // Starts a little off the surface, by 4 percent of the rock's height, so that the rock
        // does not shade itself at that very point.
        const float sunlit = shadows_.Sunlit(
            vertex.position + vertex.normal * 0.04f * instance.Height(), vertex.normal);
        // The alpha, which said how open the stone is to the sky, is used up in the light here and
        // becomes 1.
        vertex.color = Vec4(
            landscape_.lighting.OnStone(Vec3(vertex.color), vertex.normal, sunlit, vertex.color.a),
            1);
    }
    return rock;
}

void Builder::AddRocks() {
    Mesh rocks, reflected;
    for (const Instance& instance : props_) {
        if (!instance.prop->kind.IsRock()) continue;
        const Mesh rock = LitRock(instance);
        rocks.Append(rock);
        // Mirrors the rock that is already lit, so both copies show the same light.
        if (IsReflected(instance)) reflected.Append(Mirrored(rock));
    }
    const Material stone = Textured("Stone", TexturePath(site_.regionName, "stone"));
    AddInChunks(scenery.land, "Rocks", rocks, stone);
    AddInChunks(scenery.dressing, "ReflectedRocks", reflected, stone);
}

Mesh Builder::LitCard(const Instance& instance) const {
    const Vec2 at = OnMap(instance.position);
    Pose pose = landscape_.PoseOf(instance);
    // Replaces the turn of the instance: a card is flat and has to stand across the line of sight.
    pose.rotation = AxisAngle(kUp, BearingOf(terrain_.SeenAlong(at)));
    Mesh card = landscape_.kit.Card(*instance.prop);
    card.Transform(pose.Matrix());

    // Near cards must look like the trees that replace them. Far ones vary, and lie in shadows.
    const float far =
        SmoothStep(kTreeCardDistance * 0.8f, kModelledRange, terrain_.DistanceToPath(at));
    // Depends on the place alone, so a plant gets the same tint each time its card is made, also
    // for its reflection.
    const float variety = noise::White(static_cast<int>(at.x * 8), static_cast<int>(at.y * 8));
    const Vec3 tint = Lerp(Vec3(0.82f, 0.88f, 0.94f), Vec3(1.1f, 1.05f, 0.96f), variety);
    // Shadows are looked up beyond the crown on the sunny side, or the plant would lie in its own
    // shade.
    const Vec3 sunnySide =
        instance.position + landscape_.lighting.ToSun() * instance.Radius() * 1.2f;
    for (Vertex& vertex : card.vertices) {
        // 0 at the foot and 1 at the top. The shade is looked up between 0.3 and 0.8 of the
        // height.
        const float up = Clamp01((vertex.position.y - instance.position.y) / instance.Height());
        const float sunlit =
            shadows_.Sunlit(sunnySide + kUp * instance.Height() * Lerp(0.3f, 0.8f, up), kUp);
        const Vec3 light =
            tint * Lerp(Vec3(0.66f, 0.74f, 0.86f), Vec3(1.04f), sunlit) * Lerp(0.88f, 1.05f, up);
        vertex.color *= Vec4(Lerp(Vec3(1), light, far), 1);
    }
    return card;
}

/// Neighbours turn into cards together, so that the cards can be one mesh.
void Builder::AddGrove(const std::vector<const Instance*>& plants, int cardMaterial,
                       int leafMaterial) {
    // Expects at least one plant, and either bushes or trees but not both, because the first one
    // sets the distance for the grove. AddPlants sees to this with its key.
    Model& model = scenery.land;
    Mesh cards;
    Bounds bounds;
    for (const Instance* plant : plants) {
        // Keeps the order of the plants, from far to near, inside the joined mesh.
        cards.Append(LitCard(*plant));
        bounds.Add(plant->position);
    }
    const float distance =
        plants[0]->Height() < kBushHeight ? kBushCardDistance : kTreeCardDistance;
    SetRange(model, AddChunk(model, "Grove", cards, cardMaterial), {distance, kEndless},
             bounds.Center());

    for (const Instance* plant : plants) {
        // The mesh of a prop is added when it is first met, and later plants only refer to it.
        const auto [entry, isNew] = plantMeshes_.try_emplace(plant->prop);
        if (isNew) entry->second = model.AddMesh({{plant->prop->mesh, leafMaterial, false}});
        const int node = model.AddNode(fmt::format("{}{}", plant->prop->name, model.nodes.size()),
                                       kNone, landscape_.PoseOf(*plant));
        model.nodes[node].mesh = entry->second;
        // Uses the same centre and distance as the cards, so that the models go just where the
        // cards begin. With centres of their own, some plants would show twice or not at all.
        SetRange(model, node, {0, distance}, bounds.Center());
    }
}

void Builder::AddPlants() {
    // Points into props_, which must not change until the groves are built.
    std::map<ChunkKey, std::vector<const Instance*>> groves;
    Mesh farCards, reflected;
    for (const Instance& instance : props_) {
        if (instance.prop->kind.IsRock()) continue;
        const Vec2 at = OnMap(instance.position);
        const bool isBush = instance.Height() < kBushHeight;
        // Bushes become mere cards from 112 m on, trees from 140 m.
        if (terrain_.Remoteness(at) < kModelledRange * (isBush ? 0.8f : 1)) {
            // Rounding down matters for negative places: -5 m belongs to cell -1, while cutting
            // off the fraction would join it to cell 0.
            const glm::ivec2 cell(glm::floor(at / kGroveSize));
            groves[{cell.x, cell.y, isBush}].push_back(&instance);
        } else {
            farCards.Append(LitCard(instance));
        }
        // Reflections are cards even where the plant itself is modelled.
        if (IsReflected(instance)) reflected.Append(Mirrored(LitCard(instance)));
    }

    Material cards = Textured("TransparentCard", TexturePath(site_.regionName, "cards"));
    const int cardMaterial = scenery.land.AddMaterial(cards);
    const int leafMaterial =
        scenery.land.AddMaterial(Textured("TransparentFoliage", TexturePath("common", "sprigs")));
    for (const auto& [cell, plants] : groves) AddGrove(plants, cardMaterial, leafMaterial);
    AddInChunks(scenery.land, "Woods", farCards, cards);
    // Set after the upright cards have been added, so that it touches the mirrored ones alone.
    cards.extras["queue"] = kReflectionQueue;
    AddInChunks(scenery.dressing, "ReflectedWoods", reflected, cards);
}

void Builder::AddGrass() {
    // An index of a material holds for one model only, hence the model is part of the key.
    std::map<std::pair<const Model*, std::size_t>, int> materials;
    for (GrassPatch& patch : GrowGrass(landscape_, shadows_)) {
        // Patches for the sight go to a model of their own. Of the others, layer 0 joins the land
        // and the rest the dressing.
        Model& model = patch.isForSight   ? scenery.undergrowth
                       : patch.layer == 0 ? scenery.land
                                          : scenery.dressing;
        const GrassLayer& layer = kGrassLayers[patch.layer];
        const auto [entry, isNew] = materials.try_emplace({&model, patch.layer});
        if (isNew) {
            Material grass = Textured("TransparentGrass", TexturePath("common", "tufts"));
            grass.properties["_Range"] = layer.range;
            entry->second = model.AddMaterial(grass);
        }
        const int node = AddChunk(model, "Grass", std::move(patch.mesh), entry->second);
        // The distance counts from the middle of the patch, so part of a cell is added for the
        // grass on its near side. A range of 30 with cells of 10 would reach to 33.
        SetRange(model, node, {0, layer.range + layer.cellSize * 0.3f}, patch.centre);
    }
}

Model Collider(Mesh mesh) {
    // Keeps the position alone, so that corners split for colour or texture can be welded into
    // one.
    for (Vertex& vertex : mesh.vertices) vertex = {.position = vertex.position};
    Model model;
    model.AddPart("Collider", {{mesh.Weld(), kNone, false}});
    return model;
}

}  // namespace

Scenery BuildScenery(const Landscape& landscape, const Shadows& shadows, const Mesh& ground,
                     const Mesh& skylineWall) {
    // The order of these calls fixes the order of the nodes, and with it the numbers in their
    // names.
    Builder builder(landscape, shadows);
    builder.AddGround(ground);
    builder.AddSkyline(skylineWall);
    builder.AddRocks();
    builder.AddPlants();
    builder.AddGrass();
    return std::move(builder.scenery);
}

Model GroundCollider(const Mesh& ground) {
    Mesh floor = ground;
    // Deep beds are raised to the wading depth, so the floor is never further than that below the
    // water.
    for (Vertex& vertex : floor.vertices)
        vertex.position.y = std::max(vertex.position.y, -kWadingDepth);
    return Collider(floor);
}

Model CoverCollider(const Landscape& landscape) {
    Mesh cover;
    for (const Instance& instance : landscape.props) {
        const PropKind& kind = instance.prop->kind;
        // Leaves out what has no footprint or is lower than 0.4 m.
        if (instance.Footprint() == 0 || instance.Height() < 0.4f) continue;
        if (landscape.terrain.Remoteness(OnMap(instance.position)) > kModelledRange) continue;
        // Measured in the kind's own size, like the prop's mesh, since the same matrix places
        // either of them. A conifer 20 m high gets a trunk of 14 m, and other plants are solid up
        // to the fork.
        const float top = kind.height * (kind.form == Form::Conifer ? 0.7f : kind.fork);
        // Rocks give cover with their whole mesh, plants only with a tapering tube for the trunk,
        // so leaves stop nothing.
        cover.Append(kind.IsRock() ? instance.prop->mesh
                                   : shapes::Tube({{0, 0, 0, kind.trunk * 1.1f},
                                                   {0, top, 0, kind.trunk * 0.6f}},
                                                  1, 5),
                     landscape.PoseOf(instance).Matrix());
    }
    return Collider(cover);
}

}  // namespace forge::landscapes
