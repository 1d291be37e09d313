#pragma once

#include <optional>
#include <string>

#include "engine/ui/atlas.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Shows a text, which may hold the markup of `ParseMarkup`; nothing while it has no font. It is
/// set by its `TextSetting`.
///
/// An axis of `size` that is 0 takes what the text needs. A width that is given wraps the text, and
/// a text that still does not fit shrinks.
class Label : public Widget, public TextSetting {
public:
    static void Describe(Description<Label>& type);

    /// The text without its markup.
    std::string PlainText() const;
    const TextLayout& Layout() const;

    std::string text;
    std::shared_ptr<Font> font;

    /// Where the text sits in the rectangle; at the pivot unless set.
    std::optional<Side> align;

    /// Multiply the colour at the top of the capitals and at the baseline.
    Color gradientTop;
    Color gradientBottom;

    /// Neither is drawn while it is clear. Offset and width are in units.
    Color shadow = kClear;
    Vec2 shadowOffset{0, -1};
    Color outline = kClear;
    float outlineWidth = 1;

    /// Where inline sprites come from, and their height as a fraction of the font size.
    std::shared_ptr<Atlas> atlas;
    float spriteScale = 1;
    Symbols symbols;

protected:
    Vec2 ContentSize() const override { return Layout().size; }
    void BuildShape(Shape& shape, const ShapeContext& context) const override;
    void AddShapeInputs(Fingerprint& inputs, const ShapeContext& context) const override;

private:
    Fingerprint LayoutInputs() const;

    mutable Fingerprint layoutInputs_;
    mutable TextLayout layout_;
};

}  // namespace engine::ui
