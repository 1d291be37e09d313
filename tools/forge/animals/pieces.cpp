/*
 * Builds the right half of an animal as separate meshes, then joins them and mirrors the result.
 * BuildPieces carves hide, jaw and tail out of the anatomy's distance fields, and adds the other
 * pieces as the species calls for them. The meshes made here are bound to bones first, because
 * Assemble reads those bindings to tell how warm a vertex is. Sheets and spikes carry their own
 * coordinates in `uv2` until Assemble clears them in its copies.
 */
#include "forge/animals/pieces.h"

#include <algorithm>

#include "forge/animals/fur.h"
#include "forge/core/shapes.h"

namespace forge::animals {
namespace {

// Triangles to each half.
constexpr std::size_t kBeastTriangles = 1545;
constexpr std::size_t kBirdTriangles = 380;
constexpr std::size_t kJawTriangles = 72;
constexpr std::size_t kTailTriangles = 64;

/// Shades a mesh by the smooth flesh that it stands for.
Mesh Shaded(Mesh mesh, const sdf::Field& flesh, float step) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.normal = sdf::Normal(flesh, vertex.position, step);
        // Midline normals lose their sideways part, so the mirrored half meets this one without a
        // seam in the shading. The exact comparison works because RightHalf sets such an x to 0.
        if (vertex.position.x == 0) vertex.normal = Direction(vertex.normal * Vec3(0, 1, 1));
    }
    return mesh;
}

Piece Hide(const Anatomy& anatomy) {
    const Species& species = anatomy.species;
    const Head& head = species.head;

    // Faces are seen close, and slim legs are all outline: both count for more than their size.
    const Vec3 face = head.ToBody({0, 0, 0.55f});
    const auto magnify = [&](Vec3 point) {
        // Right at the face, distances count 1 + 2.2 = 3.2 times. Far away the extra shift levels
        // out at 2.2 * 0.6 = 1.32 head lengths, so the rest of the body keeps nearly its own
        // scale.
        const Vec3 offset = point - face;
        const float reach = glm::length(offset) / (head.length * 0.6f);
        return (point + offset * 2.2f / std::pow(1 + reach * reach * reach, 1.0f / 3)) *
               Vec3(1.15f, 1, 1);
    };
    const float cell = species.Stature() * 0.0065f;
    Mesh mesh =
        anatomy.body.RightHalf(cell, species.legs ? kBeastTriangles : kBirdTriangles, magnify);

    // Long edges would crease when the body bends.
    const sdf::Field field = anatomy.body.Field();
    mesh.SplitEdges(
        [&](const Vertex& a, const Vertex& b) {
            return glm::distance(a.position, b.position) > species.Stature() * 0.2f;
        },
        [&](Vertex& vertex) {
            // Whether the new vertex lies on the midline is settled before it is projected: the
            // projection could push it sideways and open a gap between the halves.
            const Vec3 keep(vertex.position.x == 0 ? 0 : 1, 1, 1);
            vertex.position = sdf::Project(field, vertex.position, cell) * keep;
        });
    // Binding waits until the edges are split, so that new vertices get weights for the place
    // where they end up.
    for (Vertex& vertex : mesh.vertices) anatomy.Bind(vertex);
    return {Stuff::Hide, Shaded(std::move(mesh), field, cell * 1.2f)};
}

Piece Jaw(const Anatomy& anatomy) {
    const float cell = anatomy.species.head.length * 0.01f;
    Mesh mesh = anatomy.jaw.RightHalf(cell, kJawTriangles).Bind(IndexOf(Bone::Jaw));
    return {.stuff = Stuff::Jaw,
            .mesh = Shaded(std::move(mesh), anatomy.jaw.Field(), cell * 2),
            .detail = 0.7f};
}

Piece Tail(const Anatomy& anatomy) {
    const Species& species = anatomy.species;
    const float cell = species.Stature() * 0.005f;
    Mesh mesh = anatomy.tail.RightHalf(cell, species.legs ? kTailTriangles : kTailTriangles / 3);
    for (Vertex& vertex : mesh.vertices) {
        constexpr int kSteps = 40;
        // `x` is the share along the spline and `y` the distance of the closest sample so far.
        Vec2 nearest(0, 1e9f);
        for (int step = 0; step <= kSteps; ++step) {
            const float share = static_cast<float>(step) / kSteps;
            const float distance =
                glm::distance(vertex.position, Vec3(Spline(species.tail, share)));
            if (distance < nearest.y) nearest = {share, distance};
        }
        std::vector<float> pull(kBoneCount, 0);
        for (int bone = 0; bone < 3; ++bone) {
            // Bone `i` pulls fully at a share of (i + 0.5) / 3 and fades out towards its
            // neighbours. A share of 0.5 gives place 1, the middle bone alone; 0.25 gives place
            // 0.25, so 0.75 of the first bone and 0.25 of the second.
            const float place = std::clamp(nearest.x * 3 - 0.5f, 0.0f, 2.0f);
            pull[IndexOf(Bone::TailBase + bone)] =
                Clamp01(1 - std::abs(place - static_cast<float>(bone)));
        }
        SetWeights(vertex, pull);
    }
    return {Stuff::Tail, Shaded(std::move(mesh), anatomy.tail.Field(), cell * 2)};
}

/// A grid that remembers its own coordinates in `uv2`.
Mesh Sheet(int columns, int rows, const std::function<Vec3(Vec2)>& positionAt) {
    Mesh mesh = shapes::Grid(columns, rows, positionAt);
    for (Vertex& vertex : mesh.vertices) vertex.uv2 = vertex.uv;
    return mesh;
}

/// An ear is two cups that share a rim, one deeper than the other.
Piece EarSide(const Head& head, Stuff side) {
    // The caller has to check that the head has an ear.
    const Ear& ear = *head.ear;
    const Vec3 along = ear.tip - ear.root;
    // `ear.facing` is an angle in the body's space, while root and tip are in the head's, so the
    // direction is turned back into the head's space.
    const Vec3 wanted = glm::conjugate(head.rotation) * (AxisAngle(kUp, ear.facing) * kForward);
    const Vec3 across = Direction(glm::cross(along, wanted));
    const Vec3 facing = Direction(glm::cross(across, along));
    // Depth is multiplied by the cosine of an angle that reaches 90 degrees at both side edges, so
    // the two cups meet there whatever their depths.
    const float depth = side == Stuff::EarBack ? 1 : 0.62f;

    Mesh mesh = Sheet(4, 5, [&](Vec2 uv) {
        // Rows crowd towards the tip, where the outline turns.
        const float share = std::sin(uv.y * kPi / 2);
        // At the root the swell equals `ear.base`, it peaks at 1 where the angle passes 90
        // degrees, and it ends at sin(0.975 pi), about 0.08, so the tip stays narrow without
        // closing to a point.
        const float swell = std::sin(glm::mix(std::asin(Clamp01(ear.base)), kPi * 0.975f, share));
        const float width = ear.width * std::pow(swell, ear.point);
        const float angle = (uv.x - 0.5f) * kPi;
        return head.ToBody(ear.root + along * share + across * width * std::sin(angle) -
                           facing * width * depth * std::cos(angle) *
                               glm::mix(1.05f, 0.45f, share));
    });
    if (side == Stuff::EarBack) mesh.Flip();

    // Light shines through an ear, so its hollow is lit much like the top of the head.
    for (Vertex& vertex : mesh.vertices)
        vertex.normal = Direction(vertex.normal + head.rotation * Direction(along) * 0.7f);
    mesh.Bind(IndexOf(Bone::RightEar));
    return {side, mesh, Vec2(ear.width * 2.6f, glm::length(along)) * head.length, 1.7f};
}

Piece Spike(Vec3 root, Vec3 bend, Vec3 tip, float radius, int segments, Bone bone) {
    Mesh mesh = shapes::Tube(
        {Vec4(root, radius), Vec4(bend, radius * 0.75f), Vec4(tip, radius * 0.08f)}, segments, 3);
    for (Vertex& vertex : mesh.vertices) vertex.uv2 = vertex.uv;
    return {Stuff::Ivory, mesh.Bind(IndexOf(bone)), Vec2(0.01f, 0.03f)};
}

/// Teeth hide in the opposite jaw while the mouth is shut.
void AddTeeth(std::vector<Piece>& pieces, const Head& head) {
    // `along` is a place on the jaw's spline, where more than 1 lies beyond its end; `out` is a
    // share of the gum's half width, and `size` a share of `head.fangs`.
    const struct {
        float along, out, size;
    } teeth[] = {
        {0.97f, 0.64f, 1.12f}, {1.04f, 0.2f, 0.38f}, {0.76f, 0.62f, 0.42f}, {0.6f, 0.62f, 0.5f}};
    for (const auto& tooth : teeth) {
        // A `way` of 1 is a lower tooth that points up and follows the jaw; -1 is an upper one
        // that hangs from the head.
        for (const float way : {1.0f, -1.0f}) {
            const Section gum = Spline(head.jaw, std::min(tooth.along, 1.0f));
            const float forward =
                gum.forward + std::max(tooth.along - 1, 0.0f) * 0.5f + (way < 0 ? 0.012f : -0.012f);
            const float length = head.fangs * tooth.size * (way < 0 ? 1 : 0.8f);
            // Roots are sunk by 0.015, which `reach` adds back. Both tips thus end exactly
            // `length` from the height `gum.top - 0.01`, one above it and one below.
            const Vec3 root(gum.halfWidth * tooth.out * (way < 0 ? 1.05f : 0.9f),
                            gum.top - 0.01f - way * 0.015f, forward);
            const Vec3 reach(0, way * (length + 0.015f), 0);
            pieces.push_back(Spike(
                head.ToBody(root), head.ToBody(root + reach * 0.5f + Vec3(0, 0, length * 0.1f)),
                head.ToBody(root + reach), head.fangs * head.length * 0.25f * std::sqrt(tooth.size),
                tooth.size < 1 ? 1 : 2, way < 0 ? Bone::Head : Bone::Jaw));
        }
    }
}

void AddClaws(std::vector<Piece>& pieces, Vec4 toe) {
    for (const float across : {-0.9f, -0.32f, 0.32f, 0.9f}) {
        // `toe` is a ball with its radius in `w`. The outer claws sit further back on it: 0.95 -
        // 0.5 * 0.81 = 0.545 radii forward, against about 0.9 for the inner ones.
        const Vec3 root = Vec3(toe) + Vec3(across, -0.1f, 0.95f - 0.5f * across * across) * toe.w;
        pieces.push_back(Spike(root, root + Vec3(0, -0.1f, 0.45f) * toe.w,
                               root + Vec3(0, -0.55f, 0.75f) * toe.w, toe.w * 0.14f, 2,
                               Bone::RightForeFoot));
    }
}

/// The upper and the lower face of a wing or of half a tail.
void AddVane(std::vector<Piece>& pieces, const Vane& vane, int columns, Bone inner, Bone outer) {
    const Vec2 size(glm::distance(vane.trailing.front(), vane.trailing.back()),
                    glm::distance(vane.leading.front(), vane.trailing.front()));
    for (const float camber : {0.11f, 0.03f}) {
        Mesh mesh = Sheet(columns, 3, [&](Vec2 uv) {
            const Vec3 leading = Spline(vane.leading, uv.x);
            const Vec3 chord = Spline(vane.trailing, uv.x) - leading;
            // The arch is 0 at both edges, where the two faces therefore meet, and highest about
            // 0.31 of the way back. It flattens to 0.3 of its height at the tip.
            const float arch = std::sin(std::pow(uv.y, 0.6f) * kPi) * (1 - 0.7f * uv.x);
            return leading + chord * uv.y + kUp * (camber * arch * glm::length(chord));
        });
        if (camber < 0.1f) mesh.Flip();
        for (Vertex& vertex : mesh.vertices) {
            const float outward =
                SmoothStep(Wings::kWrist - 0.15f, Wings::kWrist + 0.15f, vertex.uv2.x);
            std::vector<float> pull(kBoneCount, 0);
            // Adding matters when `inner` and `outer` are the same bone, as for a bird's tail: the
            // two shares then still make 1.
            pull[IndexOf(inner)] += 1 - outward;
            pull[IndexOf(outer)] += outward;
            SetWeights(vertex, pull);
        }
        pieces.push_back({Stuff::Feathers, mesh, size, 1, static_cast<float>(vane.feathers)});
    }
}

/// Shanks and tails run cool.
float Warmth(const Vertex& vertex) {
    const PartShares parts = PartShares::Of(vertex);
    // A vertex that belongs wholly to a leg has a warmth of 1 - 0.4 = 0.6 at the ground, and one
    // wholly of the tail has 0.8.
    const float shank =
        (parts[Part::Foreleg] + parts[Part::Hindleg]) * SmoothStep(0.55f, 0, vertex.position.y);
    return 1 - 0.4f * shank - 0.2f * parts[Part::Tail];
}

}  // namespace

std::vector<Piece> BuildPieces(const Anatomy& anatomy) {
    const Species& species = anatomy.species;
    std::vector<Piece> pieces{Hide(anatomy), Jaw(anatomy), Tail(anatomy)};
    AddFur(pieces, anatomy);
    if (species.head.ear) {
        for (const Stuff side : {Stuff::EarBack, Stuff::EarFront})
            pieces.push_back(EarSide(species.head, side));
    }
    if (species.head.fangs > 0) AddTeeth(pieces, species.head);
    if (species.legs && species.legs->foot == Foot::Sole) AddClaws(pieces, species.legs->fore[4]);
    if (species.wings) {
        AddVane(pieces, species.wings->wing, 10, Bone::RightWing, Bone::RightWingTip);
        AddVane(pieces, species.wings->tail, 3, Bone::TailBase, Bone::TailBase);
    }
    return pieces;
}

Mesh Assemble(const std::vector<Piece>& pieces) {
    Mesh half;
    for (const Piece& piece : pieces) {
        const bool isHair = piece.stuff == Stuff::Lock || piece.stuff == Stuff::Crest;
        Mesh mesh = piece.mesh;
        for (Vertex& vertex : mesh.vertices) {
            vertex.color =
                Vec4(Vec3(Warmth(vertex)), isHair || piece.stuff == Stuff::Feathers ? 0 : 1);
            vertex.uv2 = Vec2(0);
        }

        // Hair is seen from both sides, and lit on both like the skin that it grows from.
        for (std::size_t first = 0; isHair && first < piece.mesh.indices.size(); first += 3) {
            // The reversed triangles reuse the same vertices and so the same normals. The loop is
            // bounded by the piece's own indices because `mesh` grows with each pass and would
            // never be finished.
            mesh.AddTriangle(mesh.indices[first], mesh.indices[first + 2], mesh.indices[first + 1]);
        }
        half.Append(mesh);
    }
    return WithLeftHalf(half.Optimize());
}

}  // namespace forge::animals
