/*
 * Builds a sprite's picture as a grid of quads and then cuts away what the fill leaves out.
 * `Slice` splits each axis into borders and a stretched or repeated middle, and `BuildShape` makes
 * one quad for every pair of row and column, pairing a part of the widget's rectangle with a part
 * of the atlas entry. The fill comes last and works on finished polygons, so it needs to know
 * nothing of borders or tiles.
 */
#include "engine/ui/sprite.h"

#include "engine/resources/resources.h"

namespace engine::ui {
namespace {

/// Keeps a tiny tile on a vast widget from taking all memory.
constexpr float kMostTiles = 256;

/// A stretch of one axis, as fractions of the widget and of the sprite.
struct Band {
    float from, to;
    float sourceFrom, sourceTo;
};

/// The borders `first` and `last` and both lengths are in units.
std::vector<Band> Slice(float length, float sourceLength, float first, float last, bool tiled) {
    // Borders that do not fit are squeezed together.
    const float room = std::max(length, first + last);
    // A length of 100, a sprite of 30 and borders of 10 put the middle at 0.1 to 0.9 of the widget
    // and 1/3 to 2/3 of the sprite. At a length of 10, room is 20 and each border takes half the
    // widget.
    const Band middle{first / room, 1 - last / room, first / sourceLength, 1 - last / sourceLength};

    std::vector<Band> bands;
    if (first > 0) bands.push_back({0, middle.from, 0, middle.sourceFrom});
    if (last > 0) bands.push_back({middle.to, 1, middle.sourceTo, 1});
    // The borders take up everything, so there is no middle to fill.
    if (room <= first + last) return bands;

    float tiles = tiled ? (room - first - last) / (sourceLength - first - last) : 1;
    // Between borders the count is made whole: 65 units of middle and tiles of 10 give 6.5,
    // rounded to 7 slightly narrower tiles, and never fewer than one. Without borders a fraction
    // stays, and the last tile is cut off.
    if (first + last > 0) tiles = std::max(std::round(tiles), 1.0f);
    // Past the limit the tiles grow wider, so they still cover the middle.
    tiles = std::min(tiles, kMostTiles);
    for (int index = 0; index < static_cast<int>(std::ceil(tiles)); ++index) {
        const auto tile = static_cast<float>(index);
        // `Lerp` has to hold its factor at 1 here. With 2.5 tiles the first one's source end gets
        // a factor of 2.5 and the last one's far end gets 3 / 2.5 = 1.2, while the last source end
        // gets 0.5, half a tile.
        bands.push_back({Lerp(middle.from, middle.to, tile / tiles),
                         Lerp(middle.from, middle.to, (tile + 1) / tiles), middle.sourceFrom,
                         Lerp(middle.sourceFrom, middle.sourceTo, tiles - tile)});
    }
    return bands;
}

Rect Part(const Rect& whole, const Vec2& from, const Vec2& to) {
    return Rect::FromCorners(whole.Min() + whole.Size() * from, whole.Min() + whole.Size() * to);
}

void FillStraight(Shape& shape, const Rect& rect, FillDirection direction, float amount) {
    // The kept part is anchored opposite to the direction of growth: a fill of 0.25 to the left
    // keeps 0.75 to 1 across.
    const Vec2 from(direction == FillDirection::Left ? 1 - amount : 0,
                    direction == FillDirection::Down ? 1 - amount : 0);
    const Vec2 to(direction == FillDirection::Right ? amount : 1,
                  direction == FillDirection::Up ? amount : 1);
    for (Shape::Piece& piece : shape.pieces) piece.polygon.Crop(Part(rect, from, to));
}

/// A sector of up to half a turn is convex, so the two halves are cut out one by one. `sense` is 1
/// for clockwise and -1 against it.
void FillRound(Shape& shape, const Vec2& center, float sense, float amount) {
    const auto ahead = [sense](float turns) {
        // The direction in which the sweeping edge moves after `turns` from the top, at right
        // angles to that edge. Clockwise it points right at 0 and down at 0.25. Negated as a
        // normal, it keeps what has been swept already.
        return Vec2(sense * std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi));
    };
    // The old pieces are taken out first, since the loop appends to the same vector.
    for (const Shape::Piece& whole : std::exchange(shape.pieces, {})) {
        for (const float start : {0.0f, 0.5f}) {
            // A fill of 0.3 leaves one sector of the first half. A fill of 0.75 leaves the first
            // half whole and adds a second piece, cut at 0.75 turns.
            if (amount <= start) break;
            Polygon& half = shape.pieces.emplace_back(whole).polygon;
            half.Cut(center, {start == 0 ? sense : -sense, 0});
            if (amount < start + 0.5f) half.Cut(center, -ahead(amount));
        }
    }
    shape.snap = Shape::Snap::None;
}

}  // namespace

void Sprite::Describe(Description<Sprite>& type) {
    type.Inherit<Widget>().Field("atlas", &Sprite::atlas).Field("sprite", &Sprite::sprite);
    type.Field("tiled", &Sprite::tiled)
        .Field("flipX", &Sprite::flipX)
        .Field("flipY", &Sprite::flipY);
    type.Field("fill", &Sprite::fill).Field("fillDirection", &Sprite::fillDirection);
}

Vec2 Sprite::NativeSize() const {
    const Atlas::Entry* entry = atlas ? atlas->Find(sprite) : nullptr;
    return entry ? entry->size : Vec2(0);
}

std::shared_ptr<Material> Sprite::ShownMaterial() const {
    return !material && atlas && atlas->material ? atlas->material : Widget::ShownMaterial();
}

void Sprite::AddShapeInputs(Fingerprint& inputs, const ShapeContext& context) const {
    // A new field that changes what `BuildShape` makes belongs in this list too.
    inputs.Add(atlas, sprite, context.standIn, tiled, flipX, flipY, fill, fillDirection);
    if (atlas) inputs.Add(atlas->material, atlas->texture);
}

void Sprite::BuildShape(Shape& shape, const ShapeContext& context) const {
    if (!atlas || sprite.empty()) return;
    const Atlas::Entry* entry =
        atlas->FindOrReport(context.standIn.empty() ? sprite : std::string(context.standIn));
    const Rect rect = LocalRect();
    if (!entry || !HasArea(rect) || fill <= 0) return;

    // Bands run as the picture does, from the top left; a flip makes them run from the other side.
    const Edges& border = entry->border;
    const auto columns = Slice(rect.width, entry->size.x, border.left, border.right, tiled);
    const auto rows = Slice(rect.height, entry->size.y, border.top, border.bottom, tiled);
    const auto place = [this](float across, float down) {
        // `down` is measured from the top, while fractions of the rectangle run from the bottom.
        return Vec2(flipX ? 1 - across : across, flipY ? down : 1 - down);
    };
    const Paint paint{ShownMaterial(), atlas->texture};
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            // `row.to` is the lower edge and so goes with the first corner. A flip exchanges the
            // corners given for the position and leaves the uv part as it is.
            shape.AddQuad(paint, Part(rect, place(column.from, row.to), place(column.to, row.from)),
                          Part(entry->uv, {column.sourceFrom, row.sourceFrom},
                               {column.sourceTo, row.sourceTo}));
        }
    }

    if (fill >= 1) return;
    if (fillDirection == FillDirection::Clockwise) {
        FillRound(shape, rect.Center(), 1, fill);
    } else if (fillDirection == FillDirection::CounterClockwise) {
        FillRound(shape, rect.Center(), -1, fill);
    } else {
        FillStraight(shape, rect, fillDirection, fill);
    }
}

}  // namespace engine::ui
