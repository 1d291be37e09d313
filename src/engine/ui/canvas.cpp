/*
 * Refresh runs whenever Graphics raises its drawing event: it places the widgets, gathers shapes
 * and guest renderers in drawing order, and rebuilds the mesh only if their fingerprint has
 * changed. Rebuild leaves one paint for each submesh, and Submit turns these into draws. Items
 * point into the placements and at the widgets' shapes, so they serve only within one Refresh.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/batcher.h"
#include "engine/ui/button.h"
#include "engine/ui/root.h"
#include "engine/ui/toolkit.h"

namespace engine::ui {
namespace {

bool IsDrawn(const Placement& placement) {
    const Widget* widget = placement.widget;
    return widget && widget->IsEnabled() && placement.alpha * widget->color.a > 0;
}

}  // namespace

void Canvas::OnEnable() {
    Graphics::Get().drawing.Add(this, &Canvas::Refresh);
}

void Canvas::OnDisable() {
    Graphics::Get().drawing.RemoveAll(this);
}

void Canvas::Refresh() {
    const auto* root = Object().GetComponent<Root>();
    if (!root) return;
    const std::vector<Placement> placements = PlaceAll(*root);
    std::vector<Item> items = Gather(*root, placements);

    // A full glyph sheet is first rid of what no label needs any more, and only then enlarged.
    GlyphSheet& glyphs = Toolkit::Get().Glyphs();
    // The first round keeps the size and later ones double it: a sheet of 1024 is tried again at
    // 1024, then at 2048 and 4096, where the loop ends even if it is still full. Each fresh start
    // voids the glyphs in the gathered shapes, hence the new Gather.
    for (bool larger = false; glyphs.IsFull() && (!larger || glyphs.CanGrow()); larger = true) {
        glyphs.StartAfresh(larger);
        items = Gather(*root, placements);
    }
    if (built_.Update(FingerprintOf(items))) Rebuild(items);
}

std::vector<Canvas::Item> Canvas::Gather(const Root& root,
                                         const std::vector<Placement>& placements) const {
    const Mat4 worldToScreen = root.WorldToScreen();
    std::vector<Item> items;
    for (const Placement& placement : placements) {
        if (IsDrawn(placement)) {
            Mat4 toPixels = worldToScreen * placement.object->LocalToWorld();
            // The drop is taken off after the transform, so content sinks down the screen however
            // its object is turned.
            toPixels[3].y -= placement.drop * root.PixelsPerUnit();
            ShapeContext context;
            // The length of the transformed y axis counts the object's scale but not its turn: a
            // column of (0, 3) means 3 pixels per unit.
            context.pixelsPerUnit = glm::length(Vec2(toPixels[1]));
            if (placement.look) context.standIn = placement.look->sprite;
            items.push_back({&placement, &placement.widget->CurrentShape(context), toPixels});
        }
        // Guests follow the widget on their own object, and are gathered even where that widget is
        // absent or not drawn.
        for (Renderer* guest : placement.object->GetComponents<Renderer>()) {
            if (guest != this && guest->IsRunning()) items.push_back({.guest = guest});
        }
    }
    return items;
}

Fingerprint Canvas::FingerprintOf(const std::vector<Item>& items) {
    Fingerprint print;
    for (const Item& item : items) {
        if (item.guest) {
            // The layer is included so that a guest moved to another layer causes a rebuild, which
            // sets it back.
            print.Add(item.guest->GetLifetime(), item.guest->Object().Layer());
        } else {
            const Placement& at = *item.placement;
            // Whatever Batcher::Add reads has to be represented here, or a change to it would
            // leave a stale mesh on screen.
            print.Add(at.widget->ShapeId(), item.toPixels, at.widget->color, at.alpha, at.clip,
                      at.tint, at.contentColor);
        }
    }
    return print;
}

void Canvas::Rebuild(const std::vector<Item>& items) {
    Batcher batcher(mesh_.Edit());
    for (const Item& item : items) {
        if (item.guest) {
            item.guest->order = static_cast<int>(batcher.AddGap());
            item.guest->Object().SetLayer(kLayer);
        } else {
            batcher.Add(*item.shape, item.toPixels, *item.placement);
        }
    }
    paints_ = batcher.Finish();
}

Bounds Canvas::WorldBounds() const {
    return Bounds::Around(Object().Position(), Vec3(1));
}

void Canvas::Submit(DrawList& list) {
    const auto* root = Object().GetComponent<Root>();
    if (!root || list.camera != root->GetCamera()) return;

    const Mat4 toWorld = glm::inverse(root->WorldToScreen());
    // One index serves as submesh, paint and order, so a guest that was given its gap's index
    // falls between the draws around it.
    for (int index = 0; index < std::ssize(paints_); ++index) {
        list.Add({.mesh = &mesh_,
                  .submesh = index,
                  .material = paints_[index].material.get(),
                  .toWorld = toWorld,
                  .order = index,
                  .texture = paints_[index].texture.get()});
    }
}

}  // namespace engine::ui
