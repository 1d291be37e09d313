#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/text.h"
#include "engine/ui/glyph_sheet.h"
#include "engine/ui/touch_router.h"

namespace engine {
class Material;
}

namespace engine::ui {

/// What all interfaces share, and their two places in the frame. docs/ui.md is the guide.
class Toolkit : public Service<Toolkit> {
public:
    /// Needs the resources and the component registry, and teaches them its types.
    Toolkit();

    /// Before the frame steps.
    void RouteTouches() { router_.Route(); }

    /// After the late steps.
    void Arrange() const;

    /// The running ones, in the order in which they were enabled.
    const std::vector<Root*>& Roots() const { return roots_; }
    GlyphSheet& Glyphs() { return glyphs_; }

    /// One material for each shader, so that the widgets that use it can share draws.
    const std::shared_ptr<Material>& MaterialFor(std::string_view shaderName);

private:
    friend class Root;

    std::vector<Root*> roots_;
    TouchRouter router_;
    GlyphSheet glyphs_;
    TextMap<std::shared_ptr<Material>> materials_;
};

}  // namespace engine::ui
