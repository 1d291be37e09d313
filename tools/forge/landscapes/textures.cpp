/*
 * Paints the scenery's textures from strokes and noise. Sprigs and tufts go into two atlases:
 * PaintAtlas gives each cell a Brush of its own, picks the painter by casting the cell number to
 * the enum, and pastes the result, while SprigUv and TuftUv find the same cell again from the same
 * grid. Ground, stone and ripples are instead computed pixel by pixel from noise whose period
 * equals its frequency, which makes them tile. Random seeds are fixed numbers, so a repeated run
 * draws the same strokes.
 */
#include "forge/landscapes/textures.h"

#include "forge/core/noise.h"

namespace forge::landscapes {
namespace {

constexpr int kCellSide = 256;
// Both grids must hold this many cells, 4 * 2 and 2 * 4, and both enums must have a value for each
// cell number.
constexpr int kCellCount = 8;
constexpr glm::ivec2 kSprigCells{4, 2};
constexpr glm::ivec2 kTuftCells{2, 4};
constexpr Vec4 kClearGrey{0.5f, 0.5f, 0.5f, 0};

/// Paints one cell of an atlas. Points are in units of the cell's height, from the middle of its
/// foot upwards; widths are radii in pixels.
class Brush {
public:
    // The seed is the cell's number, so a change to one painter leaves the random draws of the
    // other cells as they were.
    Brush(int width, int seed) : image(width, kCellSide, kClearGrey), random(seed) {}

    void Line(Vec2 from, Vec2 to, float fromWidth, float toWidth, Vec3 color) {
        const auto pixel = [this](Vec2 point) {
            // One unit is 256 pixels both ways, and y is flipped because rows count downwards. In
            // a sprig's cell x runs from -0.5 to 0.5, in a tuft's, twice as wide, from -1 to 1.
            return Vec2(image.Size().x / 2 + point.x * kCellSide, (1 - point.y) * kCellSide);
        };
        image.Stroke(pixel(from), pixel(to), fromWidth, toWidth, Vec4(color, 1));
    }

    /// A blade that bends over by `lean`, paler towards the tip, which is returned.
    Vec2 Blade(float x, float height, float lean, float width) {
        constexpr int kPieces = 7;
        const float shade = random.Range(0.37f, 0.64f);
        Vec2 from(x, 0);
        for (int piece = 1; piece <= kPieces; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            // The lean grows with the square of t, so half way up only a quarter of it shows. At t
            // = 1 the height factor is 1.15 - 0.15 = 1, which puts the tip exactly at `height`.
            const Vec2 to(x + lean * t * t, height * t * (1.15f - 0.15f * t));
            Line(from, to, width * (1.2f - 0.9f * t * t), width * (1.1f - 0.9f * t * t),
                 shade * Lerp(Vec3(0.76f, 0.81f, 0.8f), Vec3(1.2f, 1.15f, 1.05f), t));
            from = to;
        }
        return from;
    }

    /// Blades under a dome that is `spread` wide on each side.
    void Blades(int count, float spread, Vec2 heights, float fan, float width) {
        for (int i = 0; i < count; ++i) {
            const float x = random.Range(-1.0f, 1.0f);
            // The dome: at the edge, where x is -1 or 1, a blade has 0.4 of its drawn height, so
            // 0.95 becomes 0.38.
            const float height = random.Range(heights.x, heights.y) * (1 - 0.6f * x * x);
            const float lean = x * fan + random.Range(-0.1f, 0.12f);
            Blade(x * spread, height, lean, width * random.Range(0.7f, 1.3f));
        }
    }

    // Each twig splits in two until `forks` runs out, so the strokes double with every level: 4
    // forks make 1 + 2 + 4 + 8 + 16 = 31 strokes, and 5 make 63.
    void Twig(Vec2 from, float degrees, float length, float width, int forks) {
        const Vec2 to = from + OnCircle(degrees) * length;
        Line(from, to, width, width * 0.7f, Vec3(random.Range(0.36f, 0.56f)));
        for (const float side : {-1.0f, 1.0f}) {
            if (forks == 0) return;
            const float turn = side * random.Range(8.0f, 40.0f);
            Twig(to, degrees + turn, length * random.Range(0.55f, 0.8f), width * 0.72f, forks - 1);
        }
    }

    Image image;
    Generator random;
};

void PaintBough(Brush& brush) {
    constexpr int kShoots = 34;
    brush.Line({0, 0}, {0, 0.94f}, 4, 1, Vec3(0.3f));
    for (int shoot = 0; shoot < kShoots; ++shoot) {
        const float t = static_cast<float>(shoot) / kShoots;
        // The two slopes cross at t of about 0.35, so the bough is widest a third of the way up,
        // where a shoot reaches at most about 0.5, half the cell's width. The added 0.02 keeps the
        // length above 0, as the shade below divides by it.
        const float length = (0.52f * std::min(t * 2.4f + 0.1f, 1.42f * (1 - t)) + 0.02f) *
                             brush.random.Range(0.7f, 1.0f);
        const Vec2 root(0, 0.02f + t * 0.9f);
        const Vec2 way = glm::normalize(Vec2(shoot % 2 ? 1 : -1, brush.random.Range(0.5f, 0.9f)));
        brush.Line(root, root + way * length, 3, 1, Vec3(0.34f));
        // Needles stand 1/200 of the cell's height apart, so a shoot of 0.3 carries about 60.
        for (int step = 0; step < static_cast<int>(length * 200); ++step) {
            const float along = static_cast<float>(step) / 200;
            const float shade = brush.random.Range(0.34f, 0.54f) + 0.24f * along / length;
            const Vec2 needle = way + Vec2(-way.y, way.x) * brush.random.Range(-1.3f, 1.3f);
            const Vec2 from = root + way * along;
            brush.Line(from, from + needle * brush.random.Range(0.015f, 0.034f), 1.4f, 0.6f,
                       {shade, shade, shade * 0.9f});
        }
    }
}

/// Bunches of leaves in a round spray.
void PaintSpray(Brush& brush, int bunches, int leaves, float leafSize) {
    for (int bunch = 0; bunch < bunches; ++bunch) {
        const auto place = static_cast<float>(bunch);
        // The square root together with the golden angle of 137.5 degrees spreads the bunches
        // evenly over a disc, without rings or spokes. The first one sits in the middle.
        const float out = std::sqrt(place / static_cast<float>(bunches)) * 0.36f;
        const Vec2 centre = Vec2(0, 0.5f) + OnCircle(place * 137.5f) * out;
        brush.Line(Lerp(centre, Vec2(0, 0.4f), 0.5f), centre, 1.3f, 0.7f, Vec3(0.28f));
        for (int leaf = 0; leaf < leaves; ++leaf) {
            const Vec2 offset = brush.random.InsideCircle() * 0.085f;
            // Pulls the leaves' directions downwards on average, so that a bunch seems to hang.
            const Vec2 droop = brush.random.InsideCircle() * 0.04f - Vec2(0, 0.02f);
            const Vec2 way =
                engine::Normalized(offset + droop) * leafSize * 1.4f / float{kCellSide};
            const float shade = brush.random.Range(0.4f, 0.6f) + offset.y * 0.9f;
            const Vec3 color(shade * brush.random.Range(0.95f, 1.1f), shade, shade * 0.9f);
            // A leaf is two strokes that are thickest where they meet; the one towards the tip is
            // half as long again and ends finer.
            brush.Line(centre + offset, centre + offset + way * 1.5f, leafSize, 0.4f, color);
            brush.Line(centre + offset, centre + offset - way, leafSize, 1, color);
        }
    }
}

void PaintFrond(Brush& brush) {
    constexpr int kLeaflets = 64;
    for (int leaflet = 0; leaflet < kLeaflets; ++leaflet) {
        const float t = static_cast<float>(leaflet) / kLeaflets;
        // The sine starts at 0.59, peaks at t of about 0.42 and ends near 0.25, so leaflets grow
        // from 0.28 to 0.47 and shrink to about 0.12.
        const float length = 0.47f * std::sin(kPi * (0.2f + 0.72f * t));
        const Vec2 root(0, 0.1f + 0.8f * t);
        const Vec2 way(leaflet % 2 ? length : -length, 0.08f);
        brush.Line(root, root + way, 2.8f, 0.9f, Vec3(brush.random.Range(0.4f, 0.62f)));
    }
    // The rib comes last to cover the leaflets' roots.
    brush.Line({0, 0}, {0, 0.98f}, 6, 2, {0.66f, 0.6f, 0.45f});
}

void PaintBark(Brush& brush, bool isPapery) {
    // Bark fills its whole cell and is opaque. The scale of the noise sets its grain: 16 across to
    // 9 up draws furrows out upwards, 4 across to 34 up draws scars out sideways.
    brush.image.Fill([isPapery](Vec2 uv) {
        const float furrows = noise::Fractal(uv * Vec2(16, 9), 4);
        const float scars = SmoothStep(0.25f, 0.45f, noise::Fractal(uv * Vec2(4, 34), 3));
        return Vec4(Vec3(isPapery ? 0.55f - 0.38f * scars : 0.5f + 0.22f * furrows), 1);
    });
}

void Paint(Brush& brush, Sprig sprig) {
    switch (sprig) {
        case Sprig::Bough: return PaintBough(brush);
        case Sprig::Leaves: return PaintSpray(brush, 20, 22, 3.7f);
        case Sprig::Thorn: return PaintSpray(brush, 26, 46, 1.9f);
        case Sprig::Frond: return PaintFrond(brush);
        case Sprig::Twigs:
            for (int i = 0; i < 7; ++i)
                brush.Twig({0, 0.5f}, 51.0f * static_cast<float>(i), 0.15f, 2.8f, 4);
            return;
        case Sprig::Rosette:
            for (int i = 0; i < 26; ++i) {
                const Vec2 way = OnCircle(brush.random.Range(-25.0f, 205.0f));
                brush.Line({0, 0.4f}, Vec2(0, 0.4f) + way * brush.random.Range(0.3f, 0.47f), 11, 1,
                           Vec3(brush.random.Range(0.36f, 0.64f)));
            }
            return;
        case Sprig::Bark:
        case Sprig::PaperBark: return PaintBark(brush, sprig == Sprig::PaperBark);
    }
}

/// Stalks that end in a cluster of strokes: ears, blossoms or bulrushes.
void PaintHeads(Brush& brush, int count, Vec2 headSize, float grain, Vec3 color) {
    for (int stalk = 0; stalk < count; ++stalk) {
        const float x = brush.random.Range(-0.75f, 0.75f);
        const float height = brush.random.Range(0.55f, 0.88f);
        const Vec2 tip = brush.Blade(x, height, brush.random.Range(-0.12f, 0.16f), 1.2f);
        for (int i = 0; i < 12; ++i) {
            // `headSize` squeezes a disc into the head's shape: 0.013 by 0.06 is a slim ear, 0.03
            // by 0.016 a flat blossom.
            const Vec2 at = tip + brush.random.InsideCircle() * headSize;
            brush.Line(at, at + Vec2(0.004f, 0.014f), grain, grain * 0.7f, color);
        }
    }
}

void PaintPebbles(Brush& brush) {
    for (int stone = 0; stone < 9; ++stone) {
        // The first two stones may be large. Even the largest, at the far right, ends inside the
        // cell's half width of 256 pixels: 192 + 37 + 24 = 253.
        const float size = brush.random.Range(6.0f, stone < 2 ? 34.0f : 15.0f);
        const Vec2 foot(brush.random.Range(-0.75f, 0.75f), 0.05f);
        const Vec2 length = Vec2(1.1f, 0.1f) * size / float{kCellSide};
        const float shade = brush.random.Range(0.4f, 0.55f);
        brush.Line(foot, foot + length, size, size * 0.7f, Vec3(0.62f, 0.64f, 0.74f) * shade);
        const Vec2 top = foot + Vec2(0, 0.35f * size / kCellSide);
        brush.Line(top, top + length * 0.7f, size * 0.65f, size * 0.45f, Vec3(shade * 1.15f));
    }
}

// Spread, fan and the random lean of up to 0.12 must together stay below 1, or blades are cut off
// at the cell's side: the meadow reaches 0.76 + 0.1 + 0.12 = 0.98. The order of calls counts too:
// the seeds' stalks stand behind the blades, while blossoms and bulrushes are drawn over them.
void Paint(Brush& brush, Tuft tuft) {
    switch (tuft) {
        case Tuft::Meadow: return brush.Blades(190, 0.76f, {0.3f, 0.95f}, 0.1f, 2.1f);
        case Tuft::Seeds:
            PaintHeads(brush, 22, {0.013f, 0.06f}, 1.5f, {0.7f, 0.63f, 0.62f});
            return brush.Blades(130, 0.76f, {0.25f, 0.68f}, 0.1f, 1.9f);
        case Tuft::Flowers:
            brush.Blades(130, 0.76f, {0.25f, 0.7f}, 0.1f, 2.1f);
            return PaintHeads(brush, 12, {0.03f, 0.016f}, 2.2f, {0.9f, 0.8f, 1});
        case Tuft::Tussock: return brush.Blades(170, 0.2f, {0.45f, 0.97f}, 0.62f, 1.7f);
        case Tuft::Reeds:
            brush.Blades(120, 0.66f, {0.5f, 0.97f}, 0.12f, 1.8f);
            return PaintHeads(brush, 9, {0.003f, 0.04f}, 2.6f, {0.42f, 0.27f, 0.22f});
        case Tuft::Scrub:
            for (int i = 0; i < 13; ++i) {
                const float aside = static_cast<float>(i - 6);
                brush.Twig({aside * 0.03f, 0}, 90 - aside * 10, 0.24f, 3.4f, 5);
            }
            return;
        case Tuft::Pebbles: return PaintPebbles(brush);
        case Tuft::Sward: return brush.Blades(330, 0.84f, {0.14f, 0.48f}, 0.03f, 1.5f);
    }
}

template <class Kind>
Image PaintAtlas(glm::ivec2 cells, int cellWidth) {
    Image atlas(cells.x * cellWidth, cells.y * kCellSide);
    for (int cell = 0; cell < kCellCount; ++cell) {
        Brush brush(cellWidth, cell);
        Paint(brush, static_cast<Kind>(cell));
        // Bleeding comes before pasting, so a cell cannot take in its neighbours' pixels. Cell 5
        // of the sprigs goes to column 1, row 1, which is pixel 256, 256.
        atlas.Paste(brush.image.Bleed(), cell % cells.x * cellWidth, cell / cells.x * kCellSide);
    }
    return atlas;
}

/// Keeps a margin, so that filtering does not reach into the next cell.
Vec2 CellUv(int cell, glm::ivec2 cells, Vec2 point) {
    // Also flips y, as pictures count rows from the top. The foot's left corner of sprig 5 becomes
    // ((1, 1) + (0.01, 0.975)) / (4, 2) = (0.2525, 0.9875).
    const Vec2 inside = glm::mix(Vec2(0.01f, 0.975f), Vec2(0.99f, 0.02f), point);
    return (Vec2(cell % cells.x, cell / cells.x) + inside) / Vec2(cells);
}

}  // namespace

Image PaintSprigs() {
    return PaintAtlas<Sprig>(kSprigCells, kCellSide);
}
Image PaintTufts() {
    return PaintAtlas<Tuft>(kTuftCells, 2 * kCellSide);
}

Vec2 SprigUv(Sprig sprig, Vec2 point) {
    return CellUv(static_cast<int>(sprig), kSprigCells, point);
}
Vec2 TuftUv(Tuft tuft, Vec2 point) {
    return CellUv(static_cast<int>(tuft), kTuftCells, point);
}

Image PaintGroundGrain(const Soil& soil) {
    constexpr int kSide = 512;
    Generator random(2);
    // Wrapping carries a blade that crosses an edge over to the opposite side, so the turf tiles.
    Image turf(kSide, kSide, Vec4(0.5f, 0.5f, 0.5f, 1), Edges::Wrap);
    for (int blade = 0; blade < 30000; ++blade) {
        const Vec2 root = Vec2{random.Value(), random.Value()} * float{kSide};
        const Vec2 way{random.Range(-3.0f, 3.0f), random.Range(4.0f, 12.0f)};
        turf.Stroke(root, root + way, 1.3f, 0.5f, Vec4(Vec3(random.Range(0.36f, 0.62f)), 1));
    }

    Image grain(kSide, kSide);
    return grain.Fill([&](Vec2 uv) {
        const float blotches = noise::Fractal(uv * 6.0f, 4, 6);
        const float grit = noise::Fractal(uv * 64.0f, 3, 64);
        // 16 and 18 must stay whole numbers: the sine then completes full waves across the picture
        // and meets itself at the edges.
        const float wave = 16 * uv.x + 18 * uv.y + 1.3f * noise::Fractal(uv * 5.0f, 2, 5);
        const float ripple = std::sin(2 * kPi * wave) * SmoothStep(-0.5f, 0.4f, blotches);
        const noise::Cell cell = noise::Cells(uv * 48.0f, 48);
        // Cells with an identity of 0.8 or less get no stone, which leaves the pebbles scattered.
        const float stone =
            SmoothStep(0.3f, 0.18f, cell.nearest) * SmoothStep(0.8f, 1, cell.identity);
        return Vec4(turf.Sample(uv).r + 0.07f * blotches,
                    0.5f + 0.04f * (blotches + grit) + soil.ripples * ripple - 0.07f * stone, 0.5f,
                    1);
    });
}

Image PaintStone(float strata) {
    Image stone(512, 512);
    return stone.Fill([strata](Vec2 uv) {
        const float rough = noise::Fractal(uv * 8.0f, 6, 8);
        const Vec2 bent = uv + 0.025f * Vec2(rough, noise::Fractal(uv * 6.0f + 3.0f, 4, 6));
        const noise::Cell cell = noise::Cells(bent * 5.0f, 5);
        // A crack runs where the two nearest cell points are almost equally far away, which is the
        // border between cells. The second factor interrupts it, so that cracks do not close into
        // a net.
        const float crack = SmoothStep(0.035f, 0, cell.second - cell.nearest) *
                            SmoothStep(-0.2f, 0.3f, noise::Gradient(uv * 4.0f, 4));
        // The fixed x keeps the beds level, and `rough` makes them waver a little.
        const float bed = noise::Fractal(Vec2(0.3f, (uv.y + 0.006f * rough) * 14), 4, 14);
        const float speckle = noise::Fractal(uv * 96.0f, 2, 96);
        const float shade = 0.47f + 0.1f * rough + 0.055f * speckle + 0.07f * cell.identity -
                            0.14f * crack + strata * bed;
        // Green and blue follow the beds more strongly than red, so pale beds turn cooler and dark
        // ones warmer. With `strata` at 0 the stone is pure grey.
        return Vec4(shade, shade + 0.2f * strata * bed, shade + 0.25f * strata * bed, 1);
    });
}

Image PaintRipples() {
    Image ripples(512, 512);
    return ripples.Fill([](Vec2 uv) {
        const float lanes = noise::Fractal(uv * 3.0f, 2, 3);
        const float wavelets =
            noise::Fractal(uv * 80.0f, 2, 80) + 0.45f * noise::Fractal(uv * 14.0f, 3, 14);
        // Lanes raise both brightness and contrast: at 0.5 the wavelets count 0.51, at -0.5 only
        // 0.21.
        return Vec4(Vec3(0.36f + 0.2f * lanes + (0.36f + 0.3f * lanes) * wavelets), 1);
    });
}

}  // namespace forge::landscapes
