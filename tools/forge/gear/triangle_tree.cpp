/*
 * Answers whether a mesh blocks a line and how far it is from a point, without testing every
 * triangle. Split orders the copied triangles and lays their boxes out depth first in one array.
 * Both questions walk that array forwards without a stack: the next element leads into a box, and
 * `next` jumps past all it contains.
 */
#include "forge/gear/triangle_tree.h"

namespace forge::gear {
namespace {

constexpr std::size_t kLeafSize = 4;

// Solves from + t * way = corner + u * first + v * second. Since t counts in lengths of `way`, a
// triangle that touches either end point does not count as a hit. Dividing by the signed
// determinant makes both faces count.
bool Crosses(const std::array<Vec3, 3>& triangle, Vec3 from, Vec3 way) {
    const Vec3 first = triangle[1] - triangle[0];
    const Vec3 second = triangle[2] - triangle[0];
    const Vec3 across = glm::cross(way, second);
    const float determinant = glm::dot(first, across);
    // The line is parallel to the triangle, or the triangle has no area.
    if (determinant == 0) return false;
    const Vec3 offset = (from - triangle[0]) / determinant;
    const float u = glm::dot(offset, across);
    if (u < 0 || u > 1) return false;
    const Vec3 turned = glm::cross(offset, first);
    const float v = glm::dot(way, turned);
    const float t = glm::dot(second, turned);
    return v >= 0 && u + v <= 1 && t > 0 && t < 1;
}

float DistanceTo(const std::array<Vec3, 3>& triangle, Vec3 point) {
    const Vec3 normal =
        engine::Normalized(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    // A point on the inner side of all three edges is nearest to the plane itself; any other is
    // nearest to the rim.
    bool isOverFace = true;
    float toRim = glm::distance(point, triangle[0]);
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 from = triangle[i];
        const Vec3 to = triangle[(i + 1) % 3];
        isOverFace = isOverFace && glm::dot(glm::cross(to - from, point - from), normal) > 0;
        toRim =
            std::min(toRim, glm::distance(point, glm::mix(from, to, ShareAlong(point, from, to))));
    }
    return isOverFace ? std::abs(glm::dot(point - triangle[0], normal)) : toRim;
}

}  // namespace

TriangleTree::TriangleTree(const Mesh& mesh) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t i) {
            return mesh.vertices[mesh.indices[first + i]].position;
        };
        triangles_.push_back({at(0), at(1), at(2)});
    }
    // Split reads the first triangle, so it needs at least one. Without boxes, Blocks returns
    // false and Distance returns its limit.
    if (!triangles_.empty()) Split(0, triangles_.size());
}

void TriangleTree::Split(std::size_t first, std::size_t count) {
    const auto begin = triangles_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = begin + static_cast<std::ptrdiff_t>(count);
    const auto middleOf = [](const Triangle& corners) {
        // Three times the centre, which is enough for comparing.
        return corners[0] + corners[1] + corners[2];
    };
    // Starts at a real corner, since starting at zero would stretch the box to the origin.
    Box box{(*begin)[0], (*begin)[0], first, count <= kLeafSize ? count : 0};
    Bounds middles;
    for (auto triangle = begin; triangle != end; ++triangle) {
        middles.Add(middleOf(*triangle));
        for (const Vec3& corner : *triangle) {
            box.least = glm::min(box.least, corner);
            box.most = glm::max(box.most, corner);
        }
    }
    // An index and not a reference, because the calls below grow `boxes_` and may move its
    // elements.
    const std::size_t place = boxes_.size();
    boxes_.push_back(box);
    if (count > kLeafSize) {
        const Vec3 size = middles.Size();
        const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        // Sorts along the axis on which the centres spread most, then halves by count, so the
        // depth stays small even if centres coincide. Nine triangles split into 4 and 5, and the 5
        // into 2 and 3.
        std::stable_sort(begin, end, [&](const Triangle& a, const Triangle& b) {
            return middleOf(a)[axis] < middleOf(b)[axis];
        });
        Split(first, count / 2);
        Split(first + count / 2, count - count / 2);
    }
    boxes_[place].next = boxes_.size();
}

bool TriangleTree::Blocks(Vec3 from, Vec3 to) const {
    const Vec3 way = to - from;
    // The tiny addend keeps a zero component from dividing by zero; it gives a huge factor
    // instead.
    const Vec3 perStep = 1.0f / (way + 1e-9f);
    for (std::size_t place = 0; place < boxes_.size();) {
        const Box& box = boxes_[place];
        const Vec3 atLeast = (box.least - from) * perStep;
        const Vec3 atMost = (box.most - from) * perStep;
        const Vec3 enter = glm::min(atLeast, atMost);
        const Vec3 leave = glm::max(atLeast, atMost);
        // The line misses the box if it enters on one axis after it has left on another, or
        // outside the stretch from 0 to 1.
        if (std::max({enter.x, enter.y, enter.z, 0.0f}) >
            std::min({leave.x, leave.y, leave.z, 1.0f})) {
            place = box.next;
            continue;
        }
        for (std::size_t i = 0; i < box.count; ++i) {
            if (Crosses(triangles_[box.first + i], from, way)) return true;
        }
        ++place;
    }
    return false;
}

float TriangleTree::Distance(Vec3 point, float limit) const {
    for (std::size_t place = 0; place < boxes_.size();) {
        const Box& box = boxes_[place];
        // Clamping gives the box's nearest point. The limit shrinks with each nearer triangle, so
        // later boxes are skipped more readily.
        if (glm::distance(point, glm::clamp(point, box.least, box.most)) >= limit) {
            place = box.next;
            continue;
        }
        for (std::size_t i = 0; i < box.count; ++i) {
            limit = std::min(limit, DistanceTo(triangles_[box.first + i], point));
        }
        ++place;
    }
    return limit;
}

}  // namespace forge::gear
