#include "engine/ui/label.h"

#include "engine/resources/resources.h"
#include "engine/ui/toolkit.h"

namespace engine::ui {
namespace {

/// Larger letters are drawn at this size and magnified.
constexpr float kLargestPixelSize = 256;

/// Small letters need fine steps of size and position to look even. Large ones do not, and would
/// fill the glyph sheet while a label is being scaled.
constexpr float kSmallPixelSize = 28;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

/// Turns a label's layout into quads that each cover whole pixels.
class Typesetter {
public:
    /// One of the shadow, the outline and the face. Only the face has no colour of its own.
    struct Pass {
        std::optional<Color> color;
        Vec2 offset{0};
        float outline = 0;
    };

    Typesetter(const Label& label, std::shared_ptr<Material> material, float pixelsPerUnit)
        : label_(label),
          layout_(label.Layout()),
          letters_(ParseMarkup(label.text, label.symbols)),
          material_(std::move(material)),
          pixelsPerUnit_(std::min(pixelsPerUnit, kLargestPixelSize / layout_.fontSize)),
          pixelSize_(layout_.fontSize * pixelsPerUnit_),
          capHeight_(label.font->CapHeight() * pixelSize_) {}

    void Set(Shape& shape, const Pass& pass) const {
        const Side align = label_.align.value_or(label_.pivot);
        const Rect block = RectAt(PointOn(label_.LocalRect(), align), align, layout_.size);
        const float lineHeight = layout_.fontSize * label_.lineHeight;
        const Vec2 offset = glm::round(pass.offset * pixelsPerUnit_);

        // The capitals are centred in their line, so a centred label looks centred.
        float middle = block.Max().y - lineHeight / 2;
        for (const TextLayout::Line& line : layout_.lines) {
            const float left = block.x + (block.width - line.width) * Fraction(align).x;
            const float baseline = std::round(middle * pixelsPerUnit_ - capHeight_ / 2);
            for (const TextLayout::Place& place : line.places) {
                const Letter& letter = letters_[place.index];
                const Vec2 pen = Vec2((left + place.x) * pixelsPerUnit_, baseline) + offset;
                if (letter.code != 0) {
                    AddGlyph(shape, letter, pen, pass);
                } else if (!pass.color) {
                    AddSprite(shape, letter, pen);
                }
            }
            middle -= lineHeight;
        }
    }

private:
    void AddGlyph(Shape& shape, const Letter& letter, const Vec2& pen, const Pass& pass) const {
        const bool small = pixelSize_ < kSmallPixelSize;
        const float x = RoundTo(pen.x, small ? 0.25f : 0.5f);
        const Vec2 pixel(std::floor(x), pen.y);
        GlyphSheet& sheet = Toolkit::Get().Glyphs();
        const GlyphSheet::Glyph& glyph =
            sheet.Get(*label_.font, letter.code, RoundTo(pixelSize_, small ? 0.25f : 1),
                      x - pixel.x, RoundTo(pass.outline * pixelsPerUnit_, 0.25f));
        if (!HasArea(glyph.rect)) return;

        const auto colorAt = [&](float height) {
            const Color shade =
                Lerp(label_.gradientBottom, label_.gradientTop, height / capHeight_);
            return pass.color.value_or(shade * letter.color.value_or(kWhite));
        };
        const Rect rect = ToUnits(pixel + glyph.rect.Min(), glyph.rect.Size());
        shape.pieces.push_back(
            {Polygon::Quad(rect, glyph.uv, colorAt(glyph.rect.Max().y), colorAt(glyph.rect.y)),
             {material_, sheet.GetTexture()},
             pass.color || letter.color ? Shape::Tint::Own : Shape::Tint::Widget});
    }

    void AddSprite(Shape& shape, const Letter& letter, const Vec2& pen) const {
        const Atlas::Entry* entry = label_.atlas ? label_.atlas->Find(letter.sprite) : nullptr;
        if (!entry) return;

        const Vec2 size = entry->size * (pixelSize_ * label_.spriteScale / entry->size.y);
        const Vec2 corner = pen + Vec2(0, (capHeight_ - size.y) / 2);
        const Color color = letter.color.value_or(kWhite);
        shape.pieces.push_back(
            {Polygon::Quad(ToUnits(glm::round(corner), glm::round(size)), entry->uv, color, color),
             {material_, label_.atlas->texture},
             letter.color ? Shape::Tint::Own : Shape::Tint::Widget});
    }

    Rect ToUnits(const Vec2& corner, const Vec2& size) const {
        return Rect::FromCorners(corner / pixelsPerUnit_, (corner + size) / pixelsPerUnit_);
    }

    const Label& label_;
    const TextLayout& layout_;
    std::vector<Letter> letters_;
    std::shared_ptr<Material> material_;
    float pixelsPerUnit_;
    float pixelSize_;
    float capHeight_;
};

}  // namespace

void Label::Describe(Description<Label>& type) {
    type.Inherit<Widget>().Field("text", &Label::text).Field("font", &Label::font);
    type.Field("fontSize", &Label::fontSize).Field("minFontSize", &Label::minFontSize);
    type.Field("tracking", &Label::tracking).Field("lineHeight", &Label::lineHeight);
    type.Field("maxLines", &Label::maxLines).Field("fixedDigits", &Label::fixedDigits);
    type.Field("align", &Label::align);
    type.Field("gradientTop", &Label::gradientTop).Field("gradientBottom", &Label::gradientBottom);
    type.Field("shadow", &Label::shadow).Field("shadowOffset", &Label::shadowOffset);
    type.Field("outline", &Label::outline).Field("outlineWidth", &Label::outlineWidth);
    type.Field("atlas", &Label::atlas).Field("spriteScale", &Label::spriteScale);
    type.Field("symbols", &Label::symbols);
}

std::string Label::PlainText() const {
    std::string plain;
    for (const Letter& letter : ParseMarkup(text, symbols)) plain += letter.plain;
    return std::string(Trim(plain));
}

Fingerprint Label::LayoutInputs() const {
    Fingerprint inputs;
    inputs.Add(text, font, fontSize, minFontSize, size, tracking, lineHeight, maxLines,
               fixedDigits);
    for (const auto& [written, sprite] : symbols) inputs.Add(written, sprite);
    return inputs.Add(atlas, spriteScale);
}

const TextLayout& Label::Layout() const {
    if (!layoutInputs_.Update(LayoutInputs())) return layout_;

    const auto spriteWidth = [this](const std::string& name) {
        const Atlas::Entry* entry = atlas ? atlas->FindOrReport(name) : nullptr;
        return entry ? spriteScale * entry->size.x / entry->size.y : 0;
    };
    const TextRules rules{static_cast<const TextSetting&>(*this), size, spriteWidth};
    layout_ = font ? LayOutText(ParseMarkup(text, symbols), *font, rules) : TextLayout();
    return layout_;
}

void Label::AddShapeInputs(Fingerprint& inputs, const ShapeContext& context) const {
    inputs.Add(LayoutInputs(), align, pivot, context.pixelsPerUnit,
               Toolkit::Get().Glyphs().Edition());
    inputs.Add(gradientTop, gradientBottom, shadow, shadowOffset, outline, outlineWidth);
}

void Label::BuildShape(Shape& shape, const ShapeContext& context) const {
    if (Layout().fontSize * context.pixelsPerUnit < 1) return;

    shape.snap = Shape::Snap::Origin;
    const Typesetter typesetter(*this, ShownMaterial(), context.pixelsPerUnit);
    const float fattening = outline.a > 0 ? outlineWidth : 0;
    if (shadow.a > 0) typesetter.Set(shape, {shadow, shadowOffset, fattening});
    if (outline.a > 0) typesetter.Set(shape, {outline, Vec2(0), fattening});
    typesetter.Set(shape, {});
}

}  // namespace engine::ui
