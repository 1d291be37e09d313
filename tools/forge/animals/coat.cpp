/*
 * Paints the texture of an animal, for its usual coat and its boss's at once, and a smaller mask
 * that tells its parts by colour. For each pixel the triangle beneath is blended into a point with
 * a position, a normal and shares of the body's parts, and the painter turns that point into a
 * colour by what the piece is made of. Skin is moved from the coarse mesh onto the sculpted shape
 * first, so detail comes from the shape and not the triangles. Painting only reads shared state,
 * which lets rows run in parallel; filling the gaps and rounding the colours come after.
 */
#include "forge/animals/coat.h"

#include <array>

#include "forge/animals/markings.h"
#include "forge/core/color.h"
#include "forge/core/noise.h"
#include "forge/core/thread_pool.h"

namespace forge::animals {
namespace {

constexpr int kMaskShrink = 2;
const Vec3 kIvory = Rgb(0xE6DCC2);
const Vec3 kPupil = Rgb(0x070505);

// Each channel is 0 or 1, because the finished mask is rounded to whole channels. Fore and hind
// legs share a colour.
Vec3 MaskColor(Part part) {
    switch (part) {
        case Part::Head: return {0, 1, 0};
        case Part::Neck: return {1, 1, 0};
        case Part::Tail: return {0, 0, 1};
        case Part::Foreleg:
        case Part::Hindleg: return {0, 1, 1};
        default: return {1, 0, 0};
    }
}

/// A colour in the usual coat and in the boss's.
using Tint = glm::mat2x3;

/// One pixel of both coats while it is being painted.
struct Dab {
    // Moves both coats towards `tint` by the share `cover`, which must be from 0 to 1. What is
    // laid later hides what came before, so the order of calls matters.
    void Lay(const Tint& tint, float cover) { color += (tint - color) * cover; }
    void Lay(Vec3 plain, float cover) { Lay(Tint(plain, plain), cover); }

    Tint color{0};
    float alpha = 1;
    float hairiness = 1;
};

/// Noise in -1..1 that is drawn out along `flow`.
float Streaks(Vec3 position, Vec3 flow, float width, float stretch) {
    // Shrinks the part of the position that lies along `flow`, which must be of length 1. A
    // stretch of 6 leaves a sixth of it, so the noise changes six times more slowly along a hair
    // than across it.
    return noise::Value((position - flow * (glm::dot(position, flow) * (1 - 1 / stretch))) / width);
}

class Painter {
public:
    explicit Painter(const Anatomy& anatomy)
        : anatomy_(anatomy),
          species_(anatomy.species),
          head_(species_.head),
          flesh_(anatomy.Field()) {
        // Marks keep the order of the species, and a later one covers an earlier one.
        for (const Mark& mark : species_.marks) {
            layers_.push_back({Marking(mark, head_), Named(mark.color),
                               mark.between.empty() ? Tint(0) : Named(mark.between)});
        }
    }

    /// `point` is the vertex that lies under the pixel.
    Dab Paint(const Piece& piece, const Vertex& point, const PartShares& parts,
              int pieceIndex) const {
        // Folded onto the right half, where the anatomy is described.
        const Spot spot{{std::abs(point.position.x), point.position.y, point.position.z},
                        Direction(point.normal),
                        parts};
        switch (piece.stuff) {
            case Stuff::EarBack:
            case Stuff::EarFront: return PaintEar(piece.stuff, spot, point.uv2);
            case Stuff::Lock:
            case Stuff::Crest: return PaintHairs(piece, spot, point.uv2, pieceIndex);
            case Stuff::Feathers: return PaintFeathers(piece, spot, point.uv2);
            case Stuff::Ivory:
                // Ivory is darkest at v = 0, with 0.6 of its colour, and reaches the full colour
                // at 0.6.
                return {Tint(kIvory, kIvory) * (0.6f + 0.4f * SmoothStep(0, 0.6f, point.uv2.y))};
            default: return PaintSkin(piece.stuff, spot);
        }
    }

private:
    struct Layer {
        Marking marking;
        Tint ink;
        Tint ground;
    };

    Tint Named(const std::string& name) const {
        // Without colours for a boss both columns are equal, and the painting needs no special
        // case. A boss's palette has to hold each name asked for, as single names do not fall back
        // on the usual one.
        const Palette& boss = species_.bossColors.empty() ? species_.colors : species_.bossColors;
        return {species_.colors.at(name), boss.at(name)};
    }

    Dab Markings(const Spot& spot) const {
        Dab dab{Named("coat")};
        for (const Layer& layer : layers_) {
            const Marking::Cover cover = layer.marking.At(spot);
            // The ground goes under the ink. It is black for a mark without `between`, and must
            // not be laid then.
            if (!layer.marking.mark.between.empty()) dab.Lay(layer.ground, cover.ground);
            dab.Lay(layer.ink, cover.ink);
            // Bare marks thin out the hair, which later weakens its grain there.
            if (layer.marking.mark.bare) dab.hairiness *= 1 - cover.ink;
        }
        return dab;
    }

    // The way the hair lies on a part, as a direction of length 1, as `Streaks` requires.
    Vec3 FlowOn(Part part) const {
        switch (part) {
            case Part::Head: return head_.rotation * Direction(Vec3(0.35f, -0.1f, -1));
            case Part::Neck:
                return Direction(Direction(Vec3(species_.neck[0] - species_.neck[2])) +
                                 Vec3(0, -0.5f, 0));
            case Part::Body: return Direction(Vec3(0, species_.wings ? 0 : -0.55f, -1));
            default: return Direction(Vec3(0, -1, -0.15f));
        }
    }

    /// The lie of the hair: w is its tone, about 0, and xyz how far it has carried its colour.
    Vec4 Hair(const Spot& spot) const {
        Vec4 hair(0);
        for (int index = 0; index < kPartCount; ++index) {
            const auto part = static_cast<Part>(index);
            // Parts with hardly any share are not worth their noise.
            if (spot.parts[part] < 0.03f) continue;
            const bool isShort =
                part == Part::Head || part == Part::Foreleg || part == Part::Hindleg;
            // Must be above 0, as it divides the position below.
            const float length = species_.hair * (isShort ? 0.6f : 1);
            const Vec3 flow = FlowOn(part);
            // Shifts the position by slow noise so that the streaks wave instead of running dead
            // straight.
            const Vec3 wavy =
                spot.position + length * 0.22f * noise::Value(spot.position / length * 0.7f);
            const float fine = Streaks(wavy, flow, part == Part::Head ? 0.0016f : 0.0034f, 6);
            const float tufts = Streaks(wavy, flow, length * 0.24f, 4.5f);
            // With noise in -1..1, colour is carried by at most 0.45 of the hair's length along
            // the flow. Where parts meet, their hair is blended by share.
            hair +=
                Vec4(flow * length * (0.25f * fine + 0.2f * tufts), 0.62f * fine + 0.5f * tufts) *
                spot.parts[part];
        }
        return hair;
    }

    /// One over the radius of the flesh around `point`; below 0 in a groove.
    float Bulge(Vec3 point, float reach) const {
        // The six neighbours less six times the middle, over the square of the reach, make the
        // Laplacian of the distance. For a ball that is 2 / radius, hence the half: a radius of
        // 0.2 gives 10, and 5 is returned. A cylinder gives half as much as a ball.
        float sum = -6 * flesh_(point);
        for (const Vec3& axis : {kRight, kUp, kForward})
            sum += flesh_(point + axis * reach) + flesh_(point - axis * reach);
        return sum / (2 * reach * reach);
    }

    /// Darkens folds, and lights the small forms that the triangles are too coarse to show.
    float Shade(const Spot& spot, Vec3 coarseNormal) const {
        // The reach of the creases follows the stature on the body and the head's length on the
        // head.
        const float near =
            glm::mix(species_.Stature() * 0.05f, head_.length * 0.07f, spot.parts[Part::Head]);
        const float creases = sdf::Openness(flesh_, spot.position, spot.normal, near);
        const float far = near * 3.5f;
        // Going out by `far` should leave a distance of `far`; less means that other flesh is
        // close by.
        const float open = Clamp01(flesh_(spot.position + spot.normal * far) / far);
        // Multiplying by the stature makes this independent of the animal's size. The limits are
        // lopsided: a groove can darken by 0.176, while a ridge can lighten by just 0.024.
        const float muscle =
            std::clamp(Bulge(spot.position, near * 0.7f) * species_.Stature() - 4.5f, -11.0f, 1.5f);
        // Light is added where the sculpted surface faces further up than the mesh does.
        const float relief = 1 + 0.3f * (spot.normal.y - coarseNormal.y) +
                             0.016f * muscle * (spot.parts[Part::Body] + spot.parts[Part::Neck]);
        return (0.34f + 0.66f * creases) * (0.74f + 0.26f * open) * relief * 0.99f;
    }

    Dab PaintSkin(Stuff stuff, const Spot& coarse) const {
        // Jaw and tail are sculpted apart from the body, so each pixel must be measured against
        // its own shape.
        const Sculpture& own = stuff == Stuff::Jaw    ? anatomy_.jaw
                               : stuff == Stuff::Tail ? anatomy_.tail
                                                      : anatomy_.body;
        const sdf::Field field = own.Field();
        Spot spot = coarse;
        // The field gives the distance to the sculpted surface, so one step back along the normal
        // about reaches it: a point 0.004 outside moves in by 0.004. The fine normal has to be
        // taken from the moved point.
        spot.position -= coarse.normal * field(coarse.position);
        spot.normal = sdf::Normal(field, spot.position, head_.length * 0.006f);

        const Vec4 hair = Hair(spot);
        Spot root = spot;
        // The markings are looked up where the hair is rooted and not where it is seen, which
        // frays their edges into hairs. The shift is halved on the head.
        root.position = coarse.position + Vec3(hair) * (1 - 0.5f * spot.parts[Part::Head]);
        Dab dab = Markings(root);
        // Comes before the grain, since it lowers the hairiness that the next step uses.
        if (species_.legs) PaintFoot(dab, spot);
        const float clouds = noise::Fractal(spot.position * 7.0f, 2);
        // Bare skin keeps a quarter of the grain.
        dab.color *= (1 + hair.w * species_.grizzle * glm::mix(0.25f, 1.0f, dab.hairiness)) *
                     (1 + 0.07f * clouds);
        dab.color *= stuff == Stuff::Tail ? 0.92f : Shade(spot, coarse.normal);
        if (spot.parts[Part::Head] > 0.5f) {
            // Mouth and eye are laid over the shaded hide, so that neither the grain nor the folds
            // show in them. Each jaw is measured against the other one.
            PaintMouth(dab, spot, stuff == Stuff::Jaw ? anatomy_.body : anatomy_.jaw,
                       stuff == Stuff::Jaw);
            PaintEye(dab, coarse.position);
        }
        return dab;
    }

    void PaintFoot(Dab& dab, const Spot& spot) const {
        const Legs& legs = *species_.legs;
        const Vec4 toe = (spot.parts[Part::Foreleg] > 0.5f ? legs.fore : legs.hind)[4];
        // Counted in toe sizes from the toe's middle, with the height from the ground.
        const Vec3 offset = (spot.position - Vec3(toe.x, 0, toe.z)) / toe.w;
        if (offset.y > 3) return;
        const bool hasPads = legs.foot == Foot::Paw || legs.foot == Foot::Sole;
        // With pads, just the underside is painted. A hoof rises towards the front, from 1.25 one
        // toe size behind the middle to 1.85 one ahead.
        const float top = hasPads ? 0.1f : 1.55f + 0.3f * offset.z;
        // The edges are given from high to low, which makes the cover fall from 1 to 0 as the
        // height grows.
        const float cover = SmoothStep(top + 0.08f, top - 0.08f, offset.y);
        dab.Lay(Named("foot"), cover);
        dab.hairiness *= 1 - cover;
        // The cleft is a dark line down the middle, held within the hoof by `cover`.
        if (legs.foot == Foot::Cloven)
            dab.Lay(kPupil, cover * SmoothStep(0.2f, 0.08f, std::abs(offset.x)));
    }

    /// What lies within the other jaw is the inside of the mouth, and its border is the lip.
    void PaintMouth(Dab& dab, const Spot& spot, const Sculpture& other, bool isLower) const {
        const Vec3 onHead = head_.FromBody(spot.position);
        // In head lengths, and below 0 inside the other jaw.
        const float gap = other.Distance(spot.position) / head_.length;
        // Keeps the lip from running on behind the corner of the mouth.
        const float ahead = SmoothStep(-0.03f, 0.02f, onHead.z - head_.mouthCorner);
        const float lip = head_.fangs > 0 ? 0.012f : 0.006f;
        dab.Lay(Named("lid"), ahead * SmoothStep(lip, lip * 0.3f, gap));

        // From 0 at the hinge to 1 at the front of the jaw.
        const float depth = SmoothStep(head_.hinge.z, head_.jaw.back().forward, onHead.z);
        // In the head's own frame, 1 where the surface faces the other jaw: up on the lower one,
        // down on the upper.
        const float facing = (glm::conjugate(head_.rotation) * spot.normal).y * (isLower ? 1 : -1);
        // Near 1 towards the outer edge of the jaw and at its front.
        const float gum = SmoothStep(0.5f, 0.68f, onHead.x / Spline(head_.jaw, depth).halfWidth) +
                          SmoothStep(0.85f, 1, depth);
        // The lower jaw has a tongue with a darker groove along its middle, which gives way to
        // gum. The upper one is plain.
        const float tongue =
            isLower ? Lerp(0.75f + 0.25f * SmoothStep(0, 0.02f, onHead.x), 0.42f, gum) : 0.5f;
        const float inside = SmoothStep(-0.004f, -0.016f, gap) * SmoothStep(0.2f, 0.7f, facing);
        // Darkens towards the throat: 0.12 of the colour is left at the hinge, 0.34 at a depth of
        // 0.5 and all of it at the front.
        dab.Lay(Named("mouth") * (tongue * (0.12f + 0.88f * depth * depth)), inside);
    }

    void PaintEye(Dab& dab, Vec3 position) const {
        const Eye& eye = head_.eye;
        const Vec3 offset = (position - anatomy_.eye) / (eye.size * head_.length);
        // In units of the eye's size. Nothing is painted beyond this, so most of the head skips
        // the rest.
        if (glm::length(offset) > 2.5f) return;

        // Across the eye from its inner corner, and up it.
        const Vec3 level = Direction(glm::cross(head_.rotation * kUp, anatomy_.gaze));
        const Vec3 across = AxisAngle(anatomy_.gaze, eye.slant) * level;
        const Vec2 at(glm::dot(offset, across),
                      glm::dot(offset, glm::cross(anatomy_.gaze, across)));
        // The lids are two parabolas that meet at x = -1 and 1, and this is below 0 between them.
        // With `open` at 0.5 they stand 0.5 from the middle line at x = 0, and 0.375 at x = 0.5.
        const float outside = std::abs(at.y) - eye.open * (1 - at.x * at.x);
        dab.color *= 1 - 0.35f * SmoothStep(1.7f, 0.8f, glm::length(at * Vec2(0.85f, 1.2f)));
        dab.Lay(Named("lid"), SmoothStep(0.34f, 0.2f, outside));

        const Vec2 onIris = (at - Vec2(0, 0.08f)) / std::max(0.72f, eye.open * 1.05f);
        Dab ball{Named("iris") *
                 glm::mix(1.15f, 0.25f, SmoothStep(0.65f, 1.1f, glm::length(onIris)))};
        ball.Lay(kPupil, SmoothStep(1.12f, 0.88f, glm::length(onIris / eye.pupil)));
        // The upper lid shades the ball. The highlight comes after this, and so stays bright.
        ball.color *= 1 - 0.6f * SmoothStep(0, eye.open, at.y);
        ball.Lay(Vec3(0.95f),
                 0.85f * SmoothStep(0.24f, 0.12f, glm::distance(onIris, Vec2(0.28f, 0.22f))));
        // Laid last, so that the ball covers the lid's colour within the opening.
        dab.Lay(ball.color, SmoothStep(0.04f, -0.04f, outside));
    }

    Dab PaintEar(Stuff side, const Spot& spot, Vec2 uv) const {
        // 0 along the middle near the base, and 1 at the sides and the tip.
        const float edge = std::max(std::abs(uv.x - 0.5f) * 2, SmoothStep(0.45f, 1, uv.y));
        const float hair = noise::Value(Vec2(edge * 6 + uv.y * 3, uv.y * 60 - edge * 30));
        Dab dab{Named("ear")};
        if (side == Stuff::EarFront) {
            const float hollow = SmoothStep(0.95f, 0.2f, edge + 0.12f * hair + 0.3f * uv.y);
            dab.color = Named("earInside") * (1 - 0.74f * hollow) *
                        (0.75f + 0.25f * SmoothStep(0, 0.4f, uv.y));
        }
        // The rim fades in above the base, so it does not run into the head.
        dab.Lay(Named("earRim"),
                SmoothStep(0.72f, 0.95f, edge + 0.06f * hair) * SmoothStep(0.1f, 0.5f, uv.y));
        dab.color *= 1 + Hair(spot).w * species_.grizzle;
        return dab;
    }

    /// Cuts a card into hairs that grow along v.
    Dab PaintHairs(const Piece& piece, Spot spot, Vec2 uv, int seed) const {
        const bool isLock = piece.stuff == Stuff::Lock;
        // A crest's piece needs a species that has a crest, while locks do not look at it.
        const float ragged = isLock ? 0.42f : species_.crest->ragged;

        // A lock narrows towards both ends and sways a little.
        const float sway = noise::Value(Vec2(uv.y * 1.6f, static_cast<float>(seed))) * 0.14f * uv.y;
        const float girth = 0.68f + 0.32f * std::sin(std::pow(uv.y, 0.8f) * kPi);
        const float across = isLock ? (uv.x - 0.5f + sway) / girth + 0.5f : uv.x;
        // The whole part tells which hair this is, and the fraction where across it the pixel
        // lies.
        const float place = across * piece.strands;
        const int strand = static_cast<int>(std::floor(place));
        // Hairs in the middle of a lock are longer, by a factor of 1.1 against 0.8 at its sides.
        const float middling = isLock ? 1.1f - 1.2f * (across - 0.5f) * (across - 0.5f) : 1;
        const float length = (1 - ragged * noise::White(strand, seed)) * middling;
        // Some hairs of a lock start further up. At -1 the start has no effect, and a crest is
        // dense from its root.
        const float start = isLock ? 0.3f * noise::White(strand, seed, 1) - 0.05f : -1;
        const float thickness = 0.8f * SmoothStep(length, length - ragged, uv.y) *
                                SmoothStep(start - 0.05f, start + 0.1f, uv.y);

        // Most of the way down to the flesh, so that a lock takes the markings of the hide near
        // its root.
        if (isLock) spot.position -= spot.normal * flesh_(spot.position) * 0.8f;
        Dab dab = Markings(spot);
        const float tone = noise::White(strand, seed, 2) +
                           noise::Value(Vec2(place * 2.5f, uv.y * 2)) * 0.4f - 0.5f;
        const float lockTone = isLock ? noise::White(seed) - 0.5f : 0;
        dab.color *= (0.9f + 0.2f * uv.y) *
                     (1 + (tone + lockTone * 0.25f) * std::min(species_.grizzle * 1.5f, 0.3f));
        // At the full thickness of 0.8 even the border between two hairs, 0.5 from their middles,
        // gets 0.18 and is nearly opaque. Hairs part where the thickness falls, towards their
        // ends. Swaying can push `across` out of the card, where nothing may show.
        dab.alpha =
            across < 0 || across > 1
                ? 0
                : SmoothStep(-0.2f, 0.2f, thickness - 0.12f - std::abs(glm::fract(place) - 0.5f));
        return dab;
    }

    /// Rows of coverts overlap the flight feathers, whose tips scallop the trailing edge.
    Dab PaintFeathers(const Piece& piece, const Spot& spot, Vec2 uv) const {
        Dab dab = Markings(spot);
        // From the shortest row to the longest. The loop stops at the first row that reaches the
        // pixel, so reordering them would hide the coverts. At v = 0.2 the first row has ended,
        // and the second takes over.
        const struct { float reach, count; } rows[] = {{0.16f, 3}, {0.3f, 2}, {0.5f, 1.4f}, {1, 1}};
        // Stays 0 past the tips of the last row, which cuts out the trailing edge.
        dab.alpha = 0;
        for (const auto& row : rows) {
            const float place = uv.x * piece.strands * row.count;
            const float off = std::abs(glm::fract(place) - 0.5f) * 2;
            // Full reach at the middle of a feather, and 8% less at its sides, rising to 22% at u
            // = 1.
            const float tip = row.reach * (1 - (0.08f + 0.14f * uv.x * uv.x) * off * off);
            if (uv.y > tip) continue;
            const float fringe = SmoothStep(tip - 0.04f, tip, uv.y);
            const float own =
                noise::White(static_cast<int>(place), static_cast<int>(row.reach * 10));
            dab.color *= (0.84f + 0.2f * glm::fract(place) + 0.12f * own) * (1 + 0.3f * fringe);
            dab.alpha = 1;
            break;
        }
        return dab;
    }

    // The painter refers to the anatomy, which has to outlive it. Members are initialised in this
    // order, and `head_` is bound through `species_`, which must come first.
    const Anatomy& anatomy_;
    const Species& species_;
    const Head& head_;
    sdf::Field flesh_;
    std::vector<Layer> layers_;
};

struct Underlay {
    Vertex vertex;
    PartShares parts;
};

Underlay Under(const Texel& texel, const Mesh& mesh) {
    // The normal is set to 0 because the corners are added onto it. The sum is not of length 1
    // until `Paint` makes it so.
    Underlay sum{{.normal = Vec3(0)}, {}};
    for (int corner = 0; corner < 3; ++corner) {
        const Vertex& vertex = mesh.vertices[mesh.indices[texel.triangle * 3 + corner]];
        const float share = texel.shares[corner];
        sum.vertex.position += vertex.position * share;
        sum.vertex.normal += vertex.normal * share;
        sum.vertex.uv2 += vertex.uv2 * share;
        const PartShares parts = PartShares::Of(vertex);
        for (int part = 0; part < kPartCount; ++part)
            sum.parts.shares[part] += parts.shares[part] * share;
    }
    return sum;
}

/// Six bits a channel are plenty under the grain of hair, and pack much smaller.
Vec4 Coarsened(Vec3 color, float alpha) {
    // Colours have 64 levels and alpha 8, so an alpha of 0.5 becomes 4/7.
    return {glm::round(glm::clamp(color, 0.0f, 1.0f) * 63.0f) / 63.0f, std::round(alpha * 7) / 7};
}

}  // namespace

// The pieces must have their places in the texture already. `size` has to be a multiple of
// `kMaskShrink`, or the last row and column would fall outside the mask. A piece's index seeds its
// hairs, so reordering the pieces changes their look.
Coats PaintCoats(const Anatomy& anatomy, const std::vector<Piece>& pieces, int size) {
    const Painter painter(anatomy);
    const std::vector<Texel> texels = Rasterize(pieces, size);
    std::array coats{Image(size, size), Image(size, size)};
    Image alpha(size, size);
    Image mask(size / kMaskShrink, size / kMaskShrink);
    // No two rows write the same pixel, not even of the mask, which takes one pixel from each
    // block of 2 by 2.
    ParallelFor(size, [&](std::size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < size; ++x) {
            const Texel& texel = texels[row * size + x];
            if (texel.piece < 0) continue;
            const Underlay under = Under(texel, pieces[texel.piece].mesh);
            const Dab dab =
                painter.Paint(pieces[texel.piece], under.vertex, under.parts, texel.piece);
            // Painted pixels count as solid here, and the real alpha is kept apart until the gaps
            // are filled, so the colour behind a see-through pixel is kept as well.
            for (int coat = 0; coat < 2; ++coat) coats[coat].At(x, y) = Vec4(dab.color[coat], 1);
            alpha.At(x, y).a = dab.alpha;
            if (x % kMaskShrink == 0 && y % kMaskShrink == 0) {
                mask.At(x / kMaskShrink, y / kMaskShrink) =
                    Vec4(MaskColor(under.parts.Largest()), 1);
            }
        }
    });

    // The gaps between patches show in the small mip levels.
    for (Image& coat : coats) {
        coat.Bleed();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                coat.At(x, y) = Coarsened(coat.At(x, y), alpha.At(x, y).a);
        }
    }
    mask.Bleed();
    for (int y = 0; y < mask.Height(); ++y) {
        // Filling the gaps can mix neighbouring parts, and rounding brings back whole channels.
        for (int x = 0; x < mask.Width(); ++x)
            mask.At(x, y) = Vec4(glm::round(Vec3(mask.At(x, y))), 1);
    }
    const bool hasBoss = !anatomy.species.bossColors.empty();
    // The second coat is painted in any case, and dropped if the species has no colours for a
    // boss.
    return {std::move(coats[0]), hasBoss ? std::optional(std::move(coats[1])) : std::nullopt,
            std::move(mask)};
}

}  // namespace forge::animals
