/*
 * Checks the geometry that a canvas builds from sprites and labels, and the pixels drawn from it.
 * A test shows widgets from YAML, changes them through `The` or `At`, and calls `Refreshed` or
 * `Covered` to have the mesh brought up to date and measured. Positions in the mesh are pixels,
 * which `Covered` turns back into interface units round the centre. The last test captures the
 * screen instead, to see the order of drawing.
 */
#include "engine/ui/canvas.h"

#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toolkit.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

class CanvasTest : public UiTest {
protected:
    // Refreshes before handing out the mesh, as a changed widget shows in it only then. The
    // reference is to the canvas's own mesh, so compare saved numbers and not two references.
    const Mesh& Refreshed() {
        auto* canvas = root->Object().GetComponent<Canvas>();
        canvas->Refresh();
        return canvas->GetMesh();
    }

    /// In square units, and the box round it.
    std::pair<float, Bounds> Covered() {
        const MeshData& mesh = Refreshed().Data();
        std::pair<float, Bounds> covered{0, {}};
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            std::array<Vec3, 3> corners;
            for (std::size_t j = 0; j < 3; ++j) {
                // Moves the origin to the centre of the interface and halves the pixels, of which
                // two make a unit on the test screen.
                corners[j] =
                    (mesh.positions[mesh.indices[i + j]] - Vec3(PixelAt({0, 0}), 0)) / 2.0f;
                covered.second.Add(corners[j]);
            }
            covered.first +=
                glm::length(glm::cross(corners[1] - corners[0], corners[2] - corners[0])) / 2;
        }
        return covered;
    }
};

TEST_F(CanvasTest, FillsCoverTheirShareFromTheRightSide) {
    Show("[{name: Gauge, Sprite: {atlas: Test, sprite: frame, size: 100}}]");
    // The middle is that of the box round the filled part. Filling to the right by 0.2 covers x
    // from -50 to -30, so it is -40. An eighth clockwise is the triangle between the centre, the
    // top middle and the top right corner, whose box has its middle at (25, 25).
    const struct {
        FillDirection direction;
        float fill;
        Vec2 middle;
    } cases[] = {{FillDirection::Right, 0.2f, {-40, 0}},
                 {FillDirection::Down, 0.5f, {0, 25}},
                 {FillDirection::Clockwise, 0.125f, {25, 25}},
                 {FillDirection::CounterClockwise, 0.5f, {-25, 0}},
                 {FillDirection::Clockwise, 0.875f, {0, 0}}};
    for (const auto& [direction, fill, middle] : cases) {
        The<Sprite>("Gauge").fillDirection = direction;
        The<Sprite>("Gauge").fill = fill;
        const auto [area, bounds] = Covered();
        EXPECT_NEAR(area, fill * 100 * 100, 1) << fill;
        EXPECT_THAT(bounds.Center(), IsAt(middle.x, middle.y)) << fill;
    }
}

TEST_F(CanvasTest, BordersKeepTheirSizeAndTilesRepeat) {
    Show("[{name: Plate, Sprite: {atlas: Test, sprite: frame, size: [42, 16], pivot: TopLeft}}]");
    Sprite& sprite = The<Sprite>("Plate");
    EXPECT_THAT(sprite.NativeSize(), IsAt(16, 16));
    const Shape& shape = sprite.CurrentShape({});
    ASSERT_EQ(shape.pieces.size(), 9);
    // The pivot puts the top left corner at the origin, so the inner corner of the first piece
    // lies 4 units to the right and 4 down.
    const Vertex innerCorner = shape.pieces[0].polygon.Vertices()[3];
    EXPECT_THAT(innerCorner.position, IsAt(4, -4));
    EXPECT_THAT(innerCorner.uv, IsAt(0.125, 0.625));

    sprite.tiled = true;
    // Three rows, each with two border pieces and four tiles between them.
    EXPECT_EQ(sprite.CurrentShape({}).pieces.size(), 3 * (2 + 4));
    sprite.size = {4, 4};
    EXPECT_NEAR(Covered().first, 16, 0.01) << "borders that do not fit must not overlap";

    sprite.sprite = "";
    EXPECT_EQ(Covered().first, 0);
    // An unknown name draws nothing and leaves one error in the log, however often the canvas
    // looks.
    sprite.sprite = "nothing";
    EXPECT_EQ(Covered().first, 0);
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("nothing")));
}

// The outer clip reaches from x = -50 to 50, the inner one from 20 to 120 and 10 units up and
// down. What is left of the large sprite is x from 20 to 50, so 30 by 20. The softness must not
// change the geometry.
TEST_F(CanvasTest, NestedClipsCutTheGeometry) {
    Show(R"([{Widget: {size: 100}, Panel: {clips: true}, children: [
        {position: [70, 0], Widget: {size: [100, 20]}, Panel: {clips: true, softness: 4},
         children: [{Sprite: {atlas: Test, sprite: frame, size: 400}}]}]}])");
    const auto [area, bounds] = Covered();
    EXPECT_NEAR(area, 30 * 20, 0.1);
    EXPECT_THAT(bounds.min, IsAt(20, -10));
}

TEST_F(CanvasTest, ManyButtonsTakeTwoDrawsAndAreRebuiltOnlyOnChange) {
    std::string buttons;
    for (int i = 0; i < 12; ++i) {
        buttons += R"({Sprite: {atlas: Test, sprite: frame, size: 60},
                       children: [{name: Text, Label: {font: Fonts/OpenSans-Bold, text: OK}}]},)";
    }
    Show("[{Table: {gap: 3.3}, Anchor: {}, children: [" + buttons +
         "]}, {name: Cover, active: false, Sprite: {atlas: Test, sprite: box, size: 200}}]");
    // All twelve sprites share one draw and all twelve labels the other, although they alternate
    // in the tree.
    EXPECT_EQ(Refreshed().SubmeshCount(), 2);

    const int revision = Refreshed().Revision();
    const auto shape = The<Label>("Text").ShapeId();
    RunFrames(3);
    // Frames without a change must not rebuild the mesh.
    EXPECT_EQ(Refreshed().Revision(), revision);
    The<Label>("Text").alpha = 0.5f;
    EXPECT_NE(Refreshed().Revision(), revision);
    // A new alpha changes the colours in the mesh, but the label keeps its shape and need not be
    // laid out again.
    EXPECT_EQ(The<Label>("Text").ShapeId(), shape);

    At("Cover").SetActive(true);
    EXPECT_EQ(Refreshed().SubmeshCount(), 3) << "a sprite over a label cannot join those under it";
}

TEST_F(CanvasTest, GlyphsCoverWholePixelsAtAnyWindowSizeAndSurviveAFullSheet) {
    Show(R"([{name: Text, position: [0.3, 0.7], Label: {font: Fonts/OpenSans-Bold, fontSize: 90,
              text: ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz}}])");
    GlyphSheet& sheet = Toolkit::Get().Glyphs();
    // Each height calls for glyphs of another pixel size, which fills the sheet step by step. The
    // odd numbers and the broken position above make unrounded corners likely.
    for (const int height : {480, 721, 1080, 1333}) {
        Screen::Get().Resize(1999, height);
        const MeshData& mesh = Refreshed().Data();
        ASSERT_EQ(mesh.positions.size(), 52 * 4) << height;
        // Read after the refresh, which may have changed the sheet. The width serves for both
        // axes.
        const auto sheetSide = static_cast<float>(sheet.GetTexture()->Width());
        for (std::size_t i = 0; i < mesh.positions.size(); i += 4) {
            const Vec2 corner = glm::round(mesh.positions[i]);
            const Vec2 texels = glm::abs(mesh.uvs[i + 2] - mesh.uvs[i]) * sheetSide;
            // The first corner of each glyph must lie on a whole pixel, and the distance to the
            // opposite one must equal its size in texels, so that one texel falls on one pixel.
            ASSERT_THAT(mesh.positions[i], IsAt(corner.x, corner.y)) << height;
            ASSERT_THAT(mesh.positions[i + 2] - mesh.positions[i], IsAt(texels.x, texels.y));
        }
    }
    // Shows that the sheet really was renewed on the way; otherwise the checks above would say
    // nothing about a full one.
    EXPECT_GT(sheet.Edition(), 0);
}

TEST_F(CanvasTest, AHeldButtonSinksAndRecoloursItsContentWithoutChangingIt) {
    Show(
        R"([{Widget: {size: 100}, Button: {pressedLook: {drop: 3, tint: FFFFFF, contentColor: 00FF00}},
              children: [{name: Icon, Sprite: {atlas: Test, sprite: box, color: FF000080}}]}])");
    Press({0, 0});
    // The icon is a child of the button and moves down with it by the `drop` of 3.
    EXPECT_THAT(Covered().second.Center(), IsAt(0, -3));
    // The content colour replaces the red, but the icon's own alpha of hexadecimal 80, which is
    // 128 of 255, stays.
    EXPECT_EQ(Refreshed().Data().colors[0], Color::FromHex(0x00FF00, 128 / 255.0f));
    Release();
    EXPECT_THAT(Covered().second.Center(), IsAt(0, 0));
    // The red returns, so the look was laid over the sprite and not written into it.
    EXPECT_EQ(Refreshed().Data().colors[0].r, 1);
}

TEST_F(CanvasTest, DrawsInOrderWithOtherRenderersAmongTheWidgets) {
    Screen::Get().Resize(96, 48);
    Show(R"([{name: Back, Sprite: {atlas: Test, sprite: box, color: FF0000}, Stretch: {}},
             {scale: 400, MeshRenderer: {mesh: Quad, materials: [
                 {shader: Unlit/Transparent, properties: {_Color: [0, 0, 1, 1]}}]}},
             {Panel: {alpha: 0.5}, children: [
                 {Sprite: {atlas: Test, sprite: box, color: 00FF00, size: 100}}]}])");
    // Samples the middle row of the 48 pixels; each call captures the screen anew and so sees the
    // latest changes.
    const auto colorAt = [](int x) { return Graphics::Get().Capture().At(x, 24).ToColor().Rgb(); };
    // Column 2 shows only the red background, 35 the blue quad over it, and 48 the green sprite
    // over both. At half alpha, green on blue gives (0, 0.5, 0.5), which proves that the quad is
    // drawn between the two sprites.
    EXPECT_EQ(colorAt(2), Vec3(1, 0, 0));
    EXPECT_EQ(colorAt(35), Vec3(0, 0, 1));
    EXPECT_LT(glm::distance(colorAt(48), Vec3(0, 0.5, 0.5)), 0.01);

    Sprite& back = The<Sprite>("Back");
    // The gray shader comes in through the material of a copied atlas, which is given to this
    // sprite alone. Pure red turns into a gray of 0.3.
    back.atlas = back.atlas->CopyWith(Material::Make(kGrayShader));
    EXPECT_EQ(back.ShaderName(), kGrayShader);
    EXPECT_LT(glm::distance(colorAt(2), Vec3(0.3)), 0.01);
    // A shader set on the sprite itself goes before that of its atlas, so the red is back.
    back.SetShader(kColoredShader);
    EXPECT_EQ(colorAt(2), Vec3(1, 0, 0));
}

}  // namespace
}  // namespace engine::ui
