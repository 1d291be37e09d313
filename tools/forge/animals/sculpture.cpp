/*
 * Models a body as a signed distance field made of masses, and cuts the mesh of its right half out
 * of it. Masses are lumps or hulls, given in the body's space or in a head's, and Add brings them
 * all into the body's. Distance blends them in the order in which they were added, so a hollow one
 * carves only what came before it. Pull measures the same masses to tell how strongly bones hold a
 * point.
 */
#include "forge/animals/sculpture.h"

#include <algorithm>
#include <cmath>

namespace forge::animals {
namespace {

// The distance reported where there is no mass, and the starting value for the bounds in
// RightHalf.
constexpr float kFar = 10;
/// Rounds off the crease where the two halves meet.
constexpr float kMidlineRounding = 0.002f;

// Both sides map to the same point, so the field is symmetric. At x = 0 the result is 0.002 and
// has no kink, unlike a plain absolute value.
Vec3 Folded(Vec3 point) {
    return {std::sqrt(point.x * point.x + kMidlineRounding * kMidlineRounding), point.y, point.z};
}

/// A hull through slices, closed by a dome at each end.
class Hull {
public:
    Hull(const std::vector<Section>& sections, Sculpture::Profile profile)
        : back_(sections.front().forward), front_(sections.back().forward), profile_(profile) {
        // Slices at even steps make the lookup a multiplication.
        constexpr int kSplineSteps = 2000;
        // Walks the spline in steps much finer than a slice, about 16 to each, and stores the
        // first section that reaches the next slice. Sections have to run from back to front.
        for (int step = 0; step <= kSplineSteps; ++step) {
            const Section section = Spline(sections, static_cast<float>(step) / kSplineSteps);
            while (static_cast<float>(slices_.size()) <= Place(section.forward)) {
                slices_.push_back(section);
            }
        }
        // The spare entries keep `index + 1` valid at the very front, where the place is 128.
        slices_.resize(kSlices + 2, sections.back());
    }

    float operator()(Vec3 point) const {
        const float place = Place(point.z);
        const auto index = static_cast<std::size_t>(place);
        const Section slice = Lerp(slices_[index], slices_[index + 1], glm::fract(place));

        const float halfHeight = (slice.top - slice.bottom) / 2;
        const float height = point.y - slice.bottom - halfHeight;
        // A taper of 0.2 makes the top 1.2 and the bottom 0.8 times as wide as the middle.
        const float halfWidth =
            slice.halfWidth * (1 + profile_.taper * std::clamp(height / halfHeight, -1.0f, 1.0f));
        const Vec3 radii(halfWidth, halfHeight, std::min(slice.halfWidth, halfHeight) * kDome);
        // Between the two ends the offset has no length along the hull, so only the slice counts;
        // beyond them the dome takes over.
        Vec3 offset(point.x, height, point.z - std::clamp(point.z, back_, front_));

        // Drawing the diagonals in squares the slice off.
        const Vec2 squares = Vec2(offset / radii) * Vec2(offset / radii);
        // On a full diagonal both squares are 1 and the ratio is sqrt(1.414 / 2), about 0.84,
        // while on an axis it is 1. The test avoids dividing by 0 on the centre line.
        if (const float sum = squares.x + squares.y; sum > 0) {
            const float ratio =
                glm::mix(1.0f, std::sqrt(glm::length(squares) / sum), profile_.boxiness);
            offset *= Vec3(ratio, ratio, 1);
        }
        return sdf::Ellipsoid(offset, Vec3(0), radii);
    }

private:
    static constexpr int kSlices = 128;
    static constexpr float kDome = 0.7f;

    float Place(float forward) const { return InverseLerp(back_, front_, forward) * kSlices; }

    float back_;
    float front_;
    Sculpture::Profile profile_;
    std::vector<Section> slices_;
};

sdf::Field FieldOf(const Lump& lump) {
    return [lump](Vec3 point) {
        return sdf::Limb(point, lump.from, lump.to, lump.from.w, lump.to.w, lump.squash);
    };
}

Vec3 CentreOf(const Lump& lump) {
    return (lump.from + lump.to) / 2.0f;
}

// Radius of a sphere about the centre that encloses the lump. Ends 0.4 apart with a largest radius
// of 0.1 and a largest squash of 1.2 give 0.2 + 0.12 = 0.32.
float ReachOf(const Lump& lump) {
    return glm::distance(Vec3(lump.from), Vec3(lump.to)) / 2 +
           std::max(lump.from.w, lump.to.w) *
               std::max({lump.squash.x, lump.squash.y, lump.squash.z});
}

}  // namespace

void Sculpture::Add(const Lump& lump) {
    Add({FieldOf(lump), CentreOf(lump), ReachOf(lump), lump.blend, lump.hollow, lump.bone},
        nullptr);
}

void Sculpture::Add(const Lump& lump, const Head& head) {
    Add({FieldOf(lump), CentreOf(lump), ReachOf(lump), lump.blend, lump.hollow, lump.bone}, &head);
}

void Sculpture::Add(const std::vector<Section>& sections, Profile profile, Bone bone, float blend,
                    const Head* head) {
    const Section middle = (sections.front() + sections.back()) * 0.5f;
    const Vec3 centre(0, (middle.top + middle.bottom) / 2, middle.forward);
    float reach = 0;
    for (const Section& section : sections) {
        const float height = std::max(section.top - centre.y, centre.y - section.bottom);
        // The half width is added to cover the dome, which is at most 0.7 of it long.
        const float along = std::abs(section.forward - centre.z) + section.halfWidth;
        reach = std::max(reach, glm::length(Vec3(section.halfWidth, height, along)));
    }
    Add({Hull(sections, profile), centre, reach, blend, false, bone}, head);
}

void Sculpture::Add(Mass mass, const Head* head) {
    if (head) {
        // Points are shrunk into the head's units and the distance is scaled back, so it stays in
        // the body's. With a head length of 0.5, an offset of 0.1 is measured as 0.2 and comes
        // back as 0.1.
        const Mat3 turn = glm::mat3_cast(glm::conjugate(head->rotation)) / head->length;
        mass.distance = [inner = std::move(mass.distance), turn, origin = head->origin,
                         length = head->length](Vec3 point) {
            return inner(turn * (point - origin)) * length;
        };
        mass.centre = head->ToBody(mass.centre);
        mass.reach *= head->length;
        mass.blend *= head->length;
    }
    masses_.push_back(std::move(mass));
}

float Sculpture::Distance(Vec3 point) const {
    point = Folded(point);
    float distance = kFar;
    for (const Mass& mass : masses_) {
        // A mass further away than this can neither come closer than the present surface nor blend
        // with it, so its field need not be evaluated.
        const float matters = std::abs(distance) + mass.reach + mass.blend;
        if (engine::LengthSquared(point - mass.centre) > matters * matters) continue;
        distance = mass.hollow ? sdf::Subtraction(distance, mass.distance(point), mass.blend)
                               : sdf::Union(distance, mass.distance(point), mass.blend);
    }
    return isGrounded_ ? std::max(distance, -point.y) : distance;
}

sdf::Field Sculpture::Field() const {
    // The field refers to this sculpture, which has to outlive it.
    return [this](Vec3 point) { return Distance(point); };
}

std::vector<float> Sculpture::Pull(Vec3 point) const {
    constexpr float kLeastSoftness = 0.004f;
    constexpr float kLeastPull = 1e-12f;
    std::vector<float> pull(kBoneCount, 0);
    for (const Mass& mass : masses_) {
        if (mass.hollow) continue;
        const float softness = kLeastSoftness + mass.blend * 0.6f;
        float& strongest = pull[IndexOf(mass.bone)];
        // The pull is 1 on or inside a mass and falls to 0.37 at one softness away. The tiny
        // minimum keeps a distant point from having no pull at all.
        strongest = std::max({strongest, kLeastPull,
                              std::exp(-std::max(mass.distance(Folded(point)), 0.0f) / softness)});
    }
    return pull;
}

Mesh Sculpture::RightHalf(float cellSize, std::size_t triangles,
                          const std::function<Vec3(Vec3)>& magnify) const {
    Vec3 low(kFar);
    Vec3 high(-kFar);
    for (const Mass& mass : masses_) {
        low = glm::min(low, mass.centre - mass.reach - mass.blend);
        high = glm::max(high, mass.centre + mass.reach + mass.blend);
    }
    // One layer of cells straddles the midline, so that its vertices lie exactly on it.
    low.x = -cellSize / 2;
    // Leaves a thin layer below the ground, so that the surface is closed where Distance cuts it
    // off.
    if (isGrounded_) low.y = std::max(low.y, -cellSize / 3);
    Mesh whole = sdf::Surface(Field(), {low, high}, cellSize);

    Mesh half{.vertices = whole.vertices, .indices = {}};
    for (std::size_t first = 0; first < whole.indices.size(); first += 3) {
        const Mesh::Index* corners = &whole.indices[first];
        // Drops the triangles on the far side of the straddling layer and keeps those that end on
        // the midline.
        const bool isRight = std::all_of(corners, corners + 3, [&](Mesh::Index corner) {
            return whole.vertices[corner].position.x > -cellSize / 4;
        });
        if (isRight) half.AddTriangle(corners[0], corners[1], corners[2]);
    }
    half.Simplify(triangles, magnify);
    for (Vertex& vertex : half.vertices) {
        // Comes after simplifying, which may shift vertices. Later steps recognise the midline by
        // an x of exactly 0.
        if (vertex.position.x < cellSize / 4) vertex.position.x = 0;
    }
    return half;
}

}  // namespace forge::animals
