/*
 * Finds where a ray meets a skinned mesh and which body region a texture coordinate falls in.
 * RayCast poses the vertices into newVert, tests the triangles and reports points with their
 * texture coordinates, which FindRegionByTextureCoordinate turns into region names through the
 * colour mask. The two searches by organ run the other way, from a name to vertices in the world.
 * OnWake must come first, since it finds the renderer and picks the region list.
 */
#include "animals/skinned_collision_helper.h"

#include "engine/core/time.h"

namespace kestrova {
namespace {

using Reigon = SkinnedCollisionHelper::Reigon;

// The two lists reuse colours: pure green is Brain here but Head on the skin, so a mask can be
// read only with its own list.
constexpr Reigon kOrgans[] = {{"Lung", {0, 0, 1}}, {"Heart", {1, 0, 0}}, {"Brain", {0, 1, 0}}};
constexpr Reigon kSkin[] = {{"Leg", {0, 1, 1}},    {"Head", {0, 1, 0}}, {"Body", {1, 0, 0}},
                            {"Antler", {1, 0, 1}}, {"Neck", {1, 1, 0}}, {"Tail", {0, 0, 1}}};

/// A triangle that shows the ray less than half this area is not struck, nor is its back.
constexpr float kLeastDeterminant = 1e-5f;

/// How far along the ray, and along the triangle's two edges.
struct Crossing {
    float distance, first, second;
};

std::optional<Crossing> Cross(const engine::Ray& ray, const Vec3& corner, const Vec3& firstEdge,
                              const Vec3& secondEdge) {
    const Vec3 across = glm::cross(ray.direction, secondEdge);
    // Positive when the ray runs against the triangle's normal, negative from behind and near zero
    // edge on. It also scales first, second and the distance, so the bounds below compare with it
    // and the division waits until a hit is certain.
    const float determinant = glm::dot(firstEdge, across);
    if (determinant < kLeastDeterminant) return std::nullopt;

    const Vec3 fromCorner = ray.origin - corner;
    const float first = glm::dot(fromCorner, across);
    if (first < 0 || first > determinant) return std::nullopt;

    const Vec3 along = glm::cross(fromCorner, firstEdge);
    const float second = glm::dot(ray.direction, along);
    if (second < 0 || first + second > determinant) return std::nullopt;
    // For a corner at the origin, edges (1,0,0) and (0,1,0), and a ray from (0.25,0.25,2) along
    // (0,0,-1), the determinant is 1 and the result 2, 0.25, 0.25. A triangle behind the ray's
    // origin gives a negative distance.
    return Crossing{glm::dot(secondEdge, along) / determinant, first / determinant,
                    second / determinant};
}

}  // namespace

void SkinnedCollisionHelper::Describe(Description<SkinnedCollisionHelper>& type) {
    type.Field("mMapTexture", &SkinnedCollisionHelper::mMapTexture);
}

void SkinnedCollisionHelper::OnWake() {
    mRegionList = kSkin;
    if (engine::Contains(Object().name, kOrganMark)) mRegionList = kOrgans;
    skinnedMeshRenderer = Object().GetComponent<engine::SkinnedRenderer>();

    // Unpacking the mask at the first shot would make that frame late.
    if (mMapTexture) mMapTexture->Pixels();
}

const engine::MeshData* SkinnedCollisionHelper::Geometry() const {
    if (!skinnedMeshRenderer || !skinnedMeshRenderer->mesh) return nullptr;
    const engine::MeshData& geometry = skinnedMeshRenderer->mesh->Data();
    return geometry.uvs.empty() ? nullptr : &geometry;
}

// Callers check Geometry() first, because the renderer is used here without a test. The frame and
// pose stamps let a later RayCast reuse newVert.
void SkinnedCollisionHelper::UpdateSkine() {
    skinnedMeshRenderer->Skin(newVert);
    skinnedFrame_ = engine::Time::Get().Frame();
    skinnedPose_ = Object().PoseVersion();
    ++skinCount_;
}

bool SkinnedCollisionHelper::RayCast(const engine::Ray& ray, std::vector<HitInfo>& hitInfoList) {
    const engine::MeshData* geometry = Geometry();
    if (!geometry) return false;
    // The pose version catches an object that was moved after an earlier ray in the same frame.
    if (skinnedFrame_ != engine::Time::Get().Frame() || skinnedPose_ != Object().PoseVersion()) {
        UpdateSkine();
    }

    const std::vector<Vec2>& uvs = geometry->uvs;
    for (std::size_t index = 0; index + 2 < geometry->indices.size(); index += 3) {
        const std::uint32_t* corners = &geometry->indices[index];
        const Vec3& corner = newVert[corners[0]];
        const Vec3 firstEdge = newVert[corners[1]] - corner;
        const Vec3 secondEdge = newVert[corners[2]] - corner;
        const auto crossing = Cross(ray, corner, firstEdge, secondEdge);
        if (!crossing) continue;

        const Vec2& uv = uvs[corners[0]];
        hitInfoList.push_back({.point = ray.At(crossing->distance),
                               .normal = glm::cross(firstEdge, secondEdge),
                               .uv = uv + crossing->first * (uvs[corners[1]] - uv) +
                                     crossing->second * (uvs[corners[2]] - uv),
                               .distance = std::abs(crossing->distance)});
    }
    return !hitInfoList.empty();
}

std::string_view SkinnedCollisionHelper::FindRegionByTextureCoordinate(const Vec2& uv) const {
    const int index =
        mMapTexture ? FindRegionByColorMask(mMapTexture->Sample(uv), mRegionList) : -1;
    return index < 0 ? "Body" : mRegionList[index].nameBody;
}

int SkinnedCollisionHelper::FindRegionByColorMask(const Color& sample,
                                                  std::span<const Reigon> regionList) {
    if (regionList.empty()) return -1;
    // On the skin list a sample of (0.9, 0.2, 0.1) has a squared distance of 0.06 from Body and
    // 0.66 from Neck, so the result is 2. Alpha plays no part.
    const auto nearest = std::ranges::min_element(regionList, {}, [&](const Reigon& region) {
        return engine::LengthSquared(region.ColorMask - Vec3(sample.ToVec4()));
    });
    return static_cast<int>(nearest - regionList.begin());
}

std::optional<Vec3> SkinnedCollisionHelper::FindRegionPos(std::string_view organ) {
    const engine::MeshData* geometry = Geometry();
    if (!geometry) return std::nullopt;
    // Unlike RayCast, this poses the mesh on every call, even when newVert is still current.
    UpdateSkine();
    for (std::size_t vertex = 0; vertex < newVert.size(); ++vertex) {
        if (FindRegionByTextureCoordinate(geometry->uvs[vertex]) == organ) return newVert[vertex];
    }
    return std::nullopt;
}

std::optional<Vec3> SkinnedCollisionHelper::FindRegionCenter(std::string_view organ) {
    const engine::MeshData* geometry = Geometry();
    if (!geometry) return std::nullopt;
    UpdateSkine();

    Vec3 sum{0};
    float count = 0;
    for (std::size_t vertex = 0; vertex < newVert.size(); ++vertex) {
        if (FindRegionByTextureCoordinate(geometry->uvs[vertex]) != organ) continue;
        sum += newVert[vertex];
        ++count;
    }
    // A region without vertices gives no value, which also avoids dividing by zero.
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

}  // namespace kestrova
