/*
 * Grows hair cards on the finished solids. For each kind of fur, random points are strewn over the
 * skin, a well spaced few are chosen, and a four-cornered lock is set on each. A crest is a single
 * long strip, laid along the middle of the body. Strand counts follow from the size of a card, so
 * that hairs look about equally fine on all of them.
 */
#include "forge/animals/fur.h"

#include <algorithm>

#include "forge/animals/markings.h"

namespace forge::animals {
namespace {

constexpr float kLockDetail = 0.85f;
constexpr float kLockWidth = 0.62f;  // Of its length.
constexpr float kHairSpacing = 0.009f;

/// Places on the skin within `fur`'s area, about equally dense everywhere.
std::vector<Vertex> Follicles(const Mesh& skin, const Fur& fur, const Head& head,
                              Generator& random) {
    constexpr float kPerSquareMetre = 5000;
    const Stencil stencil(fur.area, head);
    std::vector<Vertex> found;
    for (std::size_t first = 0; first < skin.indices.size(); first += 3) {
        const Vertex& a = skin.vertices[skin.indices[first]];
        const Vertex& b = skin.vertices[skin.indices[first + 1]];
        const Vertex& c = skin.vertices[skin.indices[first + 2]];
        const float area =
            glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2;
        // The random part rounds up or down by chance. A triangle of 0.0003 square metres is due
        // 1.5 points and gets 1 or 2; without it, those under 0.0002 would stay bare.
        for (int left = static_cast<int>(area * kPerSquareMetre + random.Value()); left > 0;
             --left) {
            const Vertex edge = Blend(b, c, random.Value());
            // The root evens out the spread, as the triangle narrows towards `a` and points would
            // crowd there.
            const Vertex point = Blend(a, edge, std::sqrt(random.Value()));
            if (stencil.Cover({point.position, point.normal, PartShares::Of(point)}) > 0.5f)
                found.push_back(point);
        }
    }
    return found;
}

/// Takes `count` of them, each as far as can be from those before.
std::vector<Vertex> Spread(const std::vector<Vertex>& follicles, int count) {
    // Holds the distance from each follicle to the nearest chosen one. All start equal, so the
    // first follicle is taken first; a chosen one drops to 0 and is passed over while others have
    // room. If there are fewer than `count`, all are taken.
    std::vector<float> room(follicles.size(), 1e9f);
    std::vector<Vertex> chosen;
    while (std::ssize(chosen) < std::min<std::ptrdiff_t>(count, std::ssize(follicles))) {
        const Vertex& next =
            chosen.emplace_back(follicles[std::ranges::max_element(room) - room.begin()]);
        for (std::size_t i = 0; i < room.size(); ++i) {
            room[i] = std::min(room[i], glm::distance(follicles[i].position, next.position));
        }
    }
    return chosen;
}

Piece Lock(const Vertex& root, const Fur& fur, const Anatomy& anatomy, Generator& random) {
    const float length = fur.length * random.Range(0.75f, 1.2f);
    const Vec3 normal = root.normal;

    // Hair lies along the skin, but hangs free where the skin faces the way it falls.
    // Where it would fall straight into the skin, it sweeps back instead.
    const Vec3 sweep = kForward * std::min(glm::dot(Direction(fur.flow), normal), 0.0f);
    const Vec3 flow = Direction(Direction(fur.flow) + sweep + random.InsideSphere() * 0.16f);
    const float facing = glm::dot(flow, normal);
    // Hair that points into the skin loses that whole part and lies flat; hair that points away
    // loses 45 percent of it. On a level back, hair that falls straight down has nothing left but
    // its backward sweep.
    const Vec3 lying = Direction(flow - normal * (facing > 0 ? facing * 0.45f : facing));
    const float lift = fur.lift * random.Range(0.6f, 1.4f) * engine::kDegreesToRadians;
    const Vec3 along = Direction(lying * std::cos(lift) + normal * std::sin(lift));

    // A twist keeps locks from vanishing edge-on at the outline.
    const Vec3 level = Direction(glm::cross(normal, along));
    const Vec3 twisted = AxisAngle(along, random.Range(-40.0f, 40.0f)) * level;
    const Vec3 tip = root.position + along * length;
    // Leans on the shape of the body near the tip, so that light falls on the lock as on the hide
    // and not as on a flat card.
    const Vec3 tipNormal = Direction(normal + sdf::Normal(anatomy.Field(), tip, length * 0.3f));

    Mesh mesh;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // Copying the root keeps its binding, so the whole lock moves with the skin it grows from.
        Vertex vertex = root;
        const Vec3 across = (corner.y > 0 ? twisted : level) * (corner.x - 0.5f);
        vertex.position = (corner.y > 0 ? tip : root.position) + across * length * kLockWidth;
        // Keeps long hair on low parts from reaching below the ground.
        vertex.position.y = std::max(vertex.position.y, 0.0f);
        vertex.normal = corner.y > 0 ? tipNormal : normal;
        vertex.uv2 = corner;
        mesh.Add(vertex);
    }
    mesh.AddGrid(0, 2, 2);
    // A lock 0.2 long is 0.124 wide and gets 13.8 strands.
    const float strands = std::clamp(length * kLockWidth / kHairSpacing, 7.0f, 14.0f);
    return {Stuff::Lock, mesh, Vec2(kLockWidth, 1) * length, kLockDetail, strands};
}

/// A strip that leans in towards its mirror image, like one side of a tent.
Piece CrestStrip(const Crest& crest, const Anatomy& anatomy) {
    constexpr int kColumns = 12;
    constexpr float kHalfThickness = 0.022f;
    const sdf::Field flesh = anatomy.body.Field();
    Mesh mesh;
    Vec2 size(0);
    for (const float height : {0.0f, 1.0f}) {
        for (int column = 0; column < kColumns; ++column) {
            const float share = static_cast<float>(column) / (kColumns - 1);
            const Vec3 guide = Spline(crest.path, share);
            Vertex vertex{.position =
                              sdf::Project(flesh, {0, guide.y, guide.x}, 0.01f) * Vec3(0, 1, 1)};
            // Must come before the vertex is raised, so that the upper edge follows the flesh
            // right below it.
            anatomy.Bind(vertex);
            const Vec3 outward =
                Direction(sdf::Normal(flesh, vertex.position, 0.06f) * Vec3(0, 1, 1));
            const Vec3 rise = AxisAngle(kRight, -crest.lean) * outward * guide.z;
            // The foot stands 0.022 off the middle and is sunk into the flesh, so no gap shows;
            // the top is only 0.004 off, which all but closes the tent.
            vertex.position += height > 0 ? rise + Vec3(0.004f, 0, 0)
                                          : Vec3(kHalfThickness, 0, 0) - outward * 0.015f;
            vertex.normal = Direction(outward + Vec3(0.8f, 0, 0));
            vertex.uv2 = {share, height};
            // Adds up the length of the upper edge. At column 0 the last vertex would be the far
            // end of the lower row.
            if (height > 0 && column > 0)
                size.x += glm::distance(vertex.position, mesh.vertices.back().position);
            size.y = std::max(size.y, guide.z);
            mesh.Add(vertex);
        }
    }
    mesh.AddGrid(0, 2, kColumns);
    return {Stuff::Crest, mesh, size, 1, size.x / kHairSpacing};
}

}  // namespace

void AddFur(std::vector<Piece>& pieces, const Anatomy& anatomy) {
    const Species& species = anatomy.species;
    Mesh skin;
    // Gathered before any lock is added, so locks do not grow on other locks.
    for (const Piece& piece : pieces) skin.Append(piece.mesh);

    Generator random;
    // All furs draw from one generator, so a change to one of them also moves the locks of those
    // after it.
    for (const Fur& fur : species.fur) {
        for (const Vertex& root : Spread(Follicles(skin, fur, species.head, random), fur.count)) {
            pieces.push_back(Lock(root, fur, anatomy, random));
        }
    }
    if (species.crest) pieces.push_back(CrestStrip(*species.crest, anatomy));
}

}  // namespace forge::animals
