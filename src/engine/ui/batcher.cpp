/*
 * Brings pieces to pixels, colours and clips them, and sorts them into batches by paint. Vertices
 * enter the mesh at once, but indices wait in their batch until Finish strings them together,
 * since a later piece may still join an earlier batch. Batches are never reordered or removed, so
 * an index from AddGap stays valid. Finish belongs once after the last Add, because it appends to
 * the mesh without clearing it.
 */
#include "engine/ui/batcher.h"

namespace engine::ui {
namespace {

/// Halves go the same way everywhere, also when rounding has left them a hair apart.
Vec2 NearestPixel(const Vec2& point) {
    // 2.5 and 2.495 both become 3, where adding a plain half would send the second to 2.
    constexpr float kJustOverHalf = 0.51f;
    return glm::floor(point + kJustOverHalf);
}

// These two entries hold what a turn or a skew mixes between the axes. A mirrored or half-turned
// matrix still passes.
bool IsUpright(const Mat4& matrix) {
    return std::abs(matrix[0].y) + std::abs(matrix[1].x) < kTinyLength;
}

/// Splits off the band along one edge of a soft clip, and fades it out towards that edge.
void Soften(std::vector<Polygon>& polygons, const Vec2& edge, const Vec2& inward, float width) {
    if (width <= 0) return;
    const Vec2 inner = edge + inward * width;
    // The count is taken first because the loop appends the bands it splits off, and these need no
    // second look for the same edge. Polygons are reached by index, as the append may move them in
    // memory.
    for (std::size_t i = 0, count = polygons.size(); i < count; ++i) {
        Polygon band = polygons[i];
        band.Cut(inner, -inward);
        if (band.IsEmpty()) continue;

        for (Vertex& vertex : band.Vertices()) {
            // With a width of 10, a vertex 4 pixels inside the edge keeps 0.4 of its alpha. The
            // cut at the inner line puts vertices where the fade ends, so interpolation across the
            // band stays linear.
            vertex.color.a *= Clamp01(glm::dot(vertex.position - edge, inward) / width);
        }
        polygons[i].Cut(inner, inward);
        polygons.push_back(band);
    }
}

void ApplyClip(std::vector<Polygon>& polygons, const Clip& clip) {
    for (Polygon& polygon : polygons) polygon.Crop(clip.rect);
    // Each pass also works on the bands of the passes before it, so fades multiply in a corner:
    // half of one and half of the other leave a quarter.
    Soften(polygons, clip.rect.Min(), {1, 0}, clip.softness.left);
    Soften(polygons, clip.rect.Min(), {0, 1}, clip.softness.bottom);
    Soften(polygons, clip.rect.Max(), {-1, 0}, clip.softness.right);
    Soften(polygons, clip.rect.Max(), {0, -1}, clip.softness.top);
}

Color ColorOf(const Shape::Piece& piece, const Placement& placement) {
    const Color own = placement.widget->color;
    // Only the hue depends on the piece. The alpha comes from the widget's own colour in each
    // case, so a replaced content colour doesn't change how transparent a widget is.
    const Color shown =
        piece.tint == Shape::Tint::Own ? kWhite : placement.contentColor.value_or(own);
    return placement.tint * shown.WithAlpha(own.a * placement.alpha);
}

}  // namespace

Batcher::Batcher(MeshData& mesh) : mesh_(mesh) {
    mesh_.Clear();
}

void Batcher::Add(const Shape& shape, const Mat4& toPixels, const Placement& placement) {
    const Shape::Snap snap = IsUpright(toPixels) ? shape.snap : Shape::Snap::None;
    const Vec2 origin(toPixels[3]);
    // One nudge for the whole shape keeps its inner distances: an origin at 10.3 moves everything
    // by -0.3. Snapping vertices instead rounds each corner by itself.
    const Vec2 nudge = snap == Shape::Snap::Origin ? NearestPixel(origin) - origin : Vec2(0);

    // Neighbouring pieces with one paint stay together, which keeps their order.
    for (auto piece = shape.pieces.begin(); piece != shape.pieces.end();) {
        const Paint& paint = piece->paint;
        std::vector<Polygon> run;
        for (; piece != shape.pieces.end() && piece->paint == paint; ++piece) {
            const Color color = ColorOf(*piece, placement);
            // The polygon is copied into the run, so the shape keeps its own coordinates and can
            // be added again with another placement.
            for (Vertex& vertex : run.emplace_back(piece->polygon).Vertices()) {
                const Vec2 exact = Vec2(TransformPoint(toPixels, Vec3(vertex.position, 0))) + nudge;
                vertex.position = snap == Shape::Snap::Vertices ? NearestPixel(exact) : exact;
                vertex.color = vertex.color * color;
            }
        }
        if (placement.clip) ApplyClip(run, *placement.clip);
        std::erase_if(run, [](const Polygon& polygon) { return polygon.IsEmpty(); });
        // A run clipped away entirely must not reach AddRun, which would have no vertex to take
        // bounds from.
        if (!run.empty()) AddRun(paint, run);
    }
}

void Batcher::AddRun(const Paint& paint, const std::vector<Polygon>& polygons) {
    Bounds bounds;
    for (const Polygon& polygon : polygons) {
        for (const Vertex& vertex : polygon.Vertices()) bounds.Add(Vec3(vertex.position, 0));
    }
    Batch& batch = BatchFor(paint, Rect::FromCorners(Vec2(bounds.min), Vec2(bounds.max)));

    for (const Polygon& polygon : polygons) {
        const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
        for (const Vertex& vertex : polygon.Vertices()) {
            mesh_.positions.emplace_back(vertex.position, 0);
            mesh_.uvs.push_back(vertex.uv);
            mesh_.colors.push_back(vertex.color);
        }
        // Cuts the polygon into a fan around its first corner: four corners starting at 8 give 8,
        // 9, 10 and 8, 10, 11. This relies on convex polygons.
        for (std::uint32_t corner = first + 2; corner < mesh_.positions.size(); ++corner) {
            batch.indices.insert(batch.indices.end(), {first, corner - 1, corner});
        }
    }
}

Batcher::Batch& Batcher::BatchFor(const Paint& paint, const Rect& bounds) {
    const auto overlaps = [&bounds](const Rect& other) {
        return HasArea(Intersection(bounds, other));
    };
    // Searches from the front-most batch backwards and stops at the same paint, a gap or something
    // the new run would cover. Paint is tested first, since overlap within one batch is harmless:
    // its indices keep the order of adding.
    const auto stop = std::find_if(batches_.rbegin(), batches_.rend(), [&](const Batch& batch) {
        return batch.paint == paint || !batch.paint.material ||
               std::ranges::any_of(batch.covered, overlaps);
    });
    Batch& batch =
        stop != batches_.rend() && stop->paint == paint ? *stop : batches_.emplace_back();
    batch.paint = paint;
    batch.covered.push_back(bounds);
    return batch;
}

std::size_t Batcher::AddGap() {
    // A batch without a material is what stops the search in BatchFor, so later pieces can't slip
    // behind the gap.
    batches_.emplace_back();
    return batches_.size() - 1;
}

std::vector<Paint> Batcher::Finish() {
    std::vector<Paint> paints;
    for (const Batch& batch : batches_) {
        // The start must be read before the indices are appended. A gap adds a submesh of no
        // indices, which keeps submesh and batch numbers equal.
        mesh_.submeshes.push_back({mesh_.indices.size(), batch.indices.size()});
        mesh_.indices.insert(mesh_.indices.end(), batch.indices.begin(), batch.indices.end());
        paints.push_back(batch.paint);
    }
    return paints;
}

}  // namespace engine::ui
