#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "animals/shot_info.h"
#include "engine/render/mesh_renderer.h"

namespace kestrova {

/// Casts rays against the posed triangles of the skinned mesh on its object, and reads the body's
/// regions off a colour mask. An object whose name contains `kOrganMark` holds the organs.
class SkinnedCollisionHelper final : public Component {
public:
    using HitInfo = kestrova::HitInfo;

    struct Reigon {
        std::string_view nameBody;
        Vec3 ColorMask;
    };

    static constexpr std::string_view kOrganMark = "XNF_XNF";

    static void Describe(Description<SkinnedCollisionHelper>& type);

    void OnWake() override;

    /// Appends every triangle that the ray's line crosses from the front, unsorted. True when the
    /// list then holds any. The mesh is posed for this at most once a frame.
    bool RayCast(const engine::Ray& ray, std::vector<HitInfo>& hitInfoList);

    /// "Body" without a mask.
    std::string_view FindRegionByTextureCoordinate(const Vec2& uv) const;

    /// The first of the nearest colours; -1 for an empty list.
    static int FindRegionByColorMask(const Color& sample, std::span<const Reigon> regionList);

    /// Where the first vertex of that region is now.
    std::optional<Vec3> FindRegionPos(std::string_view organ);

    /// The mean of all of its vertices.
    std::optional<Vec3> FindRegionCenter(std::string_view organ);

    /// How often the mesh has been posed.
    int SkinCount() const { return skinCount_; }

    std::shared_ptr<engine::Texture> mMapTexture;

private:
    /// Null without a mesh that has texture coordinates.
    const engine::MeshData* Geometry() const;
    void UpdateSkine();

    Ref<engine::SkinnedRenderer> skinnedMeshRenderer;
    std::span<const Reigon> mRegionList;

    /// The vertices in the world, as of this frame and this placing of the object.
    std::vector<Vec3> newVert;
    std::int64_t skinnedFrame_ = -1;
    std::uint32_t skinnedPose_ = 0;
    int skinCount_ = 0;
};

}  // namespace kestrova
