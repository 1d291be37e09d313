#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw.h"
#include "engine/render/roster.h"

namespace engine {

/// Something that cameras draw while it is enabled and its object is live.
///
/// A derived class says where it is and submits its geometry. Neither needs GL, and neither is
/// called in a frame that is not drawn.
class Renderer : public Component, public Roster<Renderer> {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    static void Describe(Description<Renderer>& type);

    /// As it is now. Nothing is drawn while it is empty.
    virtual Bounds WorldBounds() const = 0;

    /// Called once for each camera that sees the bounds.
    virtual void Submit(DrawList& list) = 0;

    /// The first slot; null without one.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Replaces each material that others may share by a copy that only this renderer uses, and
    /// returns the slots. Asking again gives the same copies.
    const Materials& OwnMaterials();
    std::shared_ptr<Material> OwnMaterial();

    /// Sets the slots and counts them as copies already.
    void SetOwnMaterials(Materials own);

    /// A slot for each submesh; a null one is not drawn. A change to one of these materials shows
    /// wherever it is used.
    Materials materials;

    /// Lower orders are drawn first, whatever their queues.
    int order = 0;

    /// Baked light at half strength, read by the second texture coordinates. May be null.
    std::shared_ptr<Texture> lightmap;
    Vec4 lightmapTiling = kNoTiling;

    /// For levels of detail: drawn only from the first distance up to the second. Distances are as
    /// they seem through a 50 degree view, so zooming in brings the detail in.
    std::optional<Vec2> range;

    /// Where `range` is measured to, in the object's space; the middle of the bounds without it.
    std::optional<Vec3> rangeCenter;

private:
    std::vector<std::weak_ptr<Material>> copies_;
};

}  // namespace engine
