/*
 * Lays the triangles of all pieces out on one square texture, then finds which triangle each pixel
 * shows. `Unwrap` cuts pieces into flat patches, or keeps a sheet whole, turns the patches on
 * their long sides and packs them, shrinking the common scale until they fit. It then rebuilds the
 * meshes with their final `uv`. `Rasterize` reads those `uv`, so it has to run after `Unwrap` and
 * with the same size. Both rely on the same margin around patches.
 */
#include "forge/animals/atlas.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <numeric>

#include "forge/animals/skeleton.h"

namespace forge::animals {
namespace {

// Applies to lengths, so a patch of the head takes 2.6 × 2.6, almost seven times, the area it
// would otherwise get.
constexpr float kHeadDetail = 2.6f;
constexpr int kCellPixels = 4;  // Patches are packed on a grid this coarse.
// Left free on every side of a patch when packing; `Rasterize` fills it from the nearest triangle,
// so that sampling near an edge does not pick up an empty pixel.
constexpr float kMarginPixels = 3;
constexpr float kEndless = std::numeric_limits<float>::max();

using Corners = std::array<Vertex, 3>;

Corners CornersOf(const Mesh& mesh, std::size_t triangle) {
    const Mesh::Index* index = &mesh.indices[triangle * 3];
    return {mesh.vertices[index[0]], mesh.vertices[index[1]], mesh.vertices[index[2]]};
}

/// Triangles that lie flat together. Their `uv` is in metres, times their detail, from a corner.
struct Patch {
    std::size_t piece = 0;
    std::vector<Corners> triangles = {};
    Vec2 size{0};
    Vec2 place{0};  // In pixels.
};

/// Triangles can share a patch if they are seen from the same side and belong to the same part.
struct Aspect {
    bool operator==(const Aspect&) const = default;

    int axis = 0;
    bool reversed = false;
    Part part = Part::Body;
};

Aspect AspectOf(const Corners& corners) {
    const auto& [a, b, c] = corners;
    const Vec3 face = Direction(glm::cross(b.position - a.position, c.position - a.position));
    const Vec3 smooth = Direction(a.normal + b.normal + c.normal);
    // Half of `a` and `b`, then a third of `c`, weighs the corners equally, so the part is the one
    // that prevails at the triangle's centre.
    Aspect best{.part = PartShares::Of(Blend(Blend(a, b, 0.5f), c, 1.0f / 3)).Largest()};
    float bestScore = -kEndless;
    for (int side = 0; side < 6; ++side) {
        // The smooth normal keeps patches whole; the flat one keeps triangles from folding over.
        const int axis = side / 2;
        const float sign = side % 2 == 0 ? 1 : -1;
        // Side 0, which is +x, has a head start of 0.15: a smooth normal of (0.6, 0.7, 0.39)
        // scores 0.75 there against 0.7 for +y. A side that the flat normal barely faces, or faces
        // away from, loses 2. A unit normal has a component of at least 0.57 in size, so some side
        // escapes that penalty.
        const float score =
            smooth[axis] * sign + (side == 0 ? 0.15f : 0) - (face[axis] * sign < 0.3f ? 2 : 0);
        if (score <= bestScore) continue;
        bestScore = score;
        best.axis = axis;
        best.reversed = sign < 0;
    }
    return best;
}

void CutIntoPatches(const Piece& piece, std::size_t pieceIndex, std::vector<Patch>& patches) {
    const Mesh& mesh = piece.mesh;
    std::vector<Aspect> aspects;
    // A union-find forest: each triangle begins as its own leader, and those that end up with the
    // same leader form one patch.
    std::vector<std::size_t> leader(mesh.TriangleCount());
    std::iota(leader.begin(), leader.end(), 0);
    // Climbs to the root and shortens the path on the way, which keeps later lookups quick.
    const auto leaderOf = [&](std::size_t triangle) {
        while (leader[triangle] != triangle) triangle = leader[triangle] = leader[leader[triangle]];
        return triangle;
    };
    std::map<std::pair<Mesh::Index, Mesh::Index>, std::size_t> firstOnEdge;
    for (std::size_t triangle = 0; triangle < leader.size(); ++triangle) {
        aspects.push_back(AspectOf(CornersOf(mesh, triangle)));
        for (std::size_t side = 0; side < 3; ++side) {
            // Two neighbours may list their shared edge in opposite directions; with its ends
            // sorted, both get the same key.
            const auto edge = std::minmax(mesh.indices[triangle * 3 + side],
                                          mesh.indices[triangle * 3 + (side + 1) % 3]);
            // The first triangle on an edge finds itself, and joining it to itself changes
            // nothing. Later ones find that first one, whose aspect is already stored.
            const std::size_t other = firstOnEdge.try_emplace(edge, triangle).first->second;
            if (aspects[other] == aspects[triangle]) leader[leaderOf(other)] = leaderOf(triangle);
        }
    }

    std::map<std::size_t, Patch> byLeader;
    for (std::size_t triangle = 0; triangle < leader.size(); ++triangle) {
        const Aspect& aspect = aspects[triangle];
        const float detail = piece.detail * (aspect.part == Part::Head ? kHeadDetail : 1);
        Corners corners = CornersOf(mesh, triangle);
        for (Vertex& corner : corners) {
            // Looks along the aspect's axis by dropping that coordinate: for axis 1, `uv` is (z,
            // x). Scaling by the detail here is what later wins the patch more pixels.
            corner.uv = Vec2(corner.position[(aspect.axis + 1) % 3],
                             corner.position[(aspect.axis + 2) % 3]) *
                        detail;
        }
        byLeader.try_emplace(leaderOf(triangle), Patch{pieceIndex})
            .first->second.triangles.push_back(corners);
    }
    for (auto& entry : byLeader) patches.push_back(std::move(entry.second));
}

Patch WholeSheet(const Piece& piece, std::size_t pieceIndex) {
    Patch patch{pieceIndex};
    for (std::size_t triangle = 0; triangle < piece.mesh.TriangleCount(); ++triangle) {
        for (Vertex& corner : patch.triangles.emplace_back(CornersOf(piece.mesh, triangle))) {
            // Turns shares of the sheet into metres, the unit that the cut patches use.
            corner.uv = corner.uv2 * piece.sheet * piece.detail;
        }
    }
    return patch;
}

/// Moves the patch to the origin and lays it on its long side.
void Settle(Patch& patch) {
    Vec2 low(kEndless);
    Vec2 high(-kEndless);
    for (const Corners& corners : patch.triangles) {
        for (const Vertex& corner : corners) {
            low = glm::min(low, corner.uv);
            high = glm::max(high, corner.uv);
        }
    }
    // Swaps the axes of a patch that is taller than wide, so one of 0.2 by 0.5 becomes 0.5 by 0.2.
    const auto lying = [tall = high.y - low.y > high.x - low.x](Vec2 point) {
        return tall ? Vec2(point.y, point.x) : point;
    };
    patch.size = lying(high - low);
    for (Corners& corners : patch.triangles) {
        for (Vertex& corner : corners) corner.uv = lying(corner.uv - low);
    }
}

/// For each column of cells, the first that the patch covers and the one after its last.
std::vector<glm::ivec2> Outline(const Patch& patch, float pixelsPerMetre) {
    // The low end takes no margin and the high end takes two, because `Pack` later shifts the
    // patch by one. A triangle from pixel 10 to 21 lands on 13 to 24, needs 10 to 27 with its
    // margins, and so claims cells 2 to 6.
    const auto cellOf = [&](Vec2 point, float margin) {
        return glm::ivec2((point * pixelsPerMetre + margin) / static_cast<float>(kCellPixels));
    };
    const glm::ivec2 last = cellOf(patch.size, 2 * kMarginPixels);
    // Each column starts as an empty range, its first cell at the bottom of the scale's far end
    // and its end at 0, for `min` and `max` to widen.
    std::vector<glm::ivec2> columns(last.x + 1, glm::ivec2(last.y, 0));
    for (const auto& [a, b, c] : patch.triangles) {
        const glm::ivec2 low = cellOf(glm::min(a.uv, glm::min(b.uv, c.uv)), 0);
        const glm::ivec2 high = cellOf(glm::max(a.uv, glm::max(b.uv, c.uv)), 2 * kMarginPixels);
        for (int x = low.x; x <= std::min(high.x, last.x); ++x) {
            // Goes by the triangle's bounding box, so a column may claim more cells than the
            // triangle touches, but not fewer.
            columns[x] = {std::min(columns[x].x, low.y), std::max(columns[x].y, high.y + 1)};
        }
    }
    return columns;
}

/// Drops each patch where it comes to rest lowest. False if they overflow the texture.
bool Pack(std::vector<Patch>& patches, float pixelsPerMetre, int size) {
    const int cells = size / kCellPixels;
    // For each column of cells, the first one that is still free above everything placed.
    std::vector<int> skyline(cells, 0);
    for (Patch& patch : patches) {
        const std::vector<glm::ivec2> outline = Outline(patch, pixelsPerMetre);
        const int width = static_cast<int>(outline.size());
        // A resting height of `cells` means that no place was found; the check below then fails at
        // the first column, even for a patch wider than the texture.
        glm::ivec2 best(0, cells);
        for (int left = 0; left + width <= cells; ++left) {
            int rest = 0;
            for (int x = 0; x < width && rest < best.y; ++x) {
                // The patch may sink until a covered cell meets the skyline: with the skyline at 5
                // and the column's first covered cell at 2, it rests at 3.
                rest = std::max(rest, skyline[left + x] - outline[x].x);
            }
            if (rest < best.y) best = {left, rest};
        }
        for (int x = 0; x < width; ++x) {
            if (best.y + outline[x].y > cells) return false;
            skyline[best.x + x] = best.y + outline[x].y;
        }
        patch.place = Vec2(best * kCellPixels) + kMarginPixels;
    }
    return true;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The corners' shares in the point of a triangle that is nearest to `point`.
Vec3 NearestShares(const std::array<Vec2, 3>& corners, Vec2 point) {
    const auto& [a, b, c] = corners;
    // Each corner's share is the area of the triangle that `point` forms with the other two.
    // Dividing by the total cancels its sign, so either winding works.
    const Vec3 areas(Cross(b - point, c - point), Cross(c - point, a - point),
                     Cross(a - point, b - point));
    const float area = areas.x + areas.y + areas.z;
    if (area != 0 && glm::all(glm::greaterThanEqual(areas / area, Vec3(0)))) return areas / area;

    // Outside the triangle, or if it has no area, the nearest point lies on an edge. The corner
    // opposite that edge gets no share: midway between `b` and `c` gives (0, 0.5, 0.5).
    Vec3 shares(0);
    float nearest = kEndless;
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        const float along =
            ShareAlong(Vec3(point, 0), Vec3(corners[from], 0), Vec3(corners[to], 0));
        const float distance = glm::distance(point, glm::mix(corners[from], corners[to], along));
        if (distance >= nearest) continue;
        nearest = distance;
        shares = Vec3(0);
        shares[from] = 1 - along;
        shares[to] = along;
    }
    return shares;
}

}  // namespace

void Unwrap(std::vector<Piece>& pieces, int size) {
    std::vector<Patch> patches;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (pieces[index].sheet.x > 0) {
            patches.push_back(WholeSheet(pieces[index], index));
        } else {
            CutIntoPatches(pieces[index], index, patches);
        }
    }
    float area = 0;
    for (Patch& patch : patches) {
        Settle(patch);
        area += patch.size.x * patch.size.y;
    }
    // Tallest first, so that low patches can fill in around them. Being stable, the sort keeps
    // equals in the order they were cut.
    std::ranges::stable_sort(patches, std::greater(),
                             [](const Patch& patch) { return patch.size.y; });

    // The scale at which the patches' bounding boxes would exactly cover the texture: an area of 4
    // on 1024 pixels gives 512. Every failed attempt packs all of them afresh, 3% smaller.
    float pixelsPerMetre = static_cast<float>(size) / std::sqrt(area);
    while (!Pack(patches, pixelsPerMetre, size)) pixelsPerMetre *= 0.97f;

    // The patches hold copies of the vertices, so the meshes can be emptied and refilled.
    // Triangles come back grouped by patch, so triangle numbers from before this call no longer
    // hold.
    for (Piece& piece : pieces) piece.mesh = {};
    for (const Patch& patch : patches) {
        Mesh& mesh = pieces[patch.piece].mesh;
        for (const Corners& corners : patch.triangles) {
            for (Vertex corner : corners) {
                corner.uv = (corner.uv * pixelsPerMetre + patch.place) / static_cast<float>(size);
                mesh.indices.push_back(mesh.Add(corner));
            }
        }
    }
}

std::vector<Texel> Rasterize(const std::vector<Piece>& pieces, int size) {
    std::vector<Texel> texels(static_cast<std::size_t>(size) * size);
    // The distance to the nearest triangle so far. Starting at the margin leaves pixels that are 3
    // or more away from every triangle with a default texel.
    std::vector<float> misses(texels.size(), kMarginPixels);
    const auto draw = [&](int piece, int triangle) {
        const auto [a, b, c] = CornersOf(pieces[piece].mesh, triangle);
        const auto pixels = static_cast<float>(size);
        const std::array corners{a.uv * pixels, b.uv * pixels, c.uv * pixels};
        const Vec2 low = glm::min(corners[0], glm::min(corners[1], corners[2])) - kMarginPixels;
        const Vec2 high = glm::max(corners[0], glm::max(corners[1], corners[2])) + kMarginPixels;
        const glm::ivec2 first = glm::max(glm::ivec2(low), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(high), size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 centre = Vec2(x, y) + 0.5f;
                const Vec3 shares = NearestShares(corners, centre);
                const float miss = glm::distance(
                    centre, corners[0] * shares.x + corners[1] * shares.y + corners[2] * shares.z);
                const std::size_t slot = static_cast<std::size_t>(y) * size + x;
                // A pixel inside a triangle misses it by about 0, so a neighbour's margin cannot
                // take it over. On a tie, the triangle drawn first keeps the pixel.
                if (miss >= misses[slot]) continue;
                misses[slot] = miss;
                texels[slot] = {piece, triangle, shares};
            }
        }
    };
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        const auto triangles = static_cast<int>(pieces[piece].mesh.TriangleCount());
        for (int triangle = 0; triangle < triangles; ++triangle) draw(piece, triangle);
    }
    return texels;
}

}  // namespace forge::animals
