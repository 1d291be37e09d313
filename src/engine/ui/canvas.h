#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/placement.h"

namespace engine::ui {

/// Draws the widgets under the `Root` on its object, for that root's camera alone.
///
/// Other renderers in the tree, such as particles, are drawn among the widgets in their turn: the
/// canvas sets their order and layer. Panels neither clip nor fade them.
class Canvas final : public Renderer {
public:
    /// Brings the mesh up to date, which leaves it untouched while nothing has changed. This
    /// happens by itself before a frame is drawn, and needs no GL.
    void Refresh();

    /// In pixels from the bottom left, with a submesh for each draw.
    const Mesh& GetMesh() const { return mesh_; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A widget's shape, or another renderer.
    struct Item {
        const Placement* placement = nullptr;
        const Shape* shape = nullptr;
        Mat4 toPixels{1};
        Renderer* guest = nullptr;
    };

    std::vector<Item> Gather(const Root& root, const std::vector<Placement>& placements) const;
    static Fingerprint FingerprintOf(const std::vector<Item>& items);
    void Rebuild(const std::vector<Item>& items);

    Mesh mesh_;
    std::vector<Paint> paints_;
    Fingerprint built_;
};

}  // namespace engine::ui
