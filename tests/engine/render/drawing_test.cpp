/*
 * Draws small scenes and compares single points of the picture with colours worked out by hand.
 * The fixture's orthographic camera looks along +z at quads that fill its view, so a quad's z
 * decides what covers what. Capture takes a picture and At reads from it by fractions of its size,
 * from the bottom left; Middle does both for the centre. The tests go from textures and blending
 * through several cameras, culling and levels of detail to image effects and shaders, some of
 * which are written as YAML files inside the test.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/headless_context.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh_renderer.h"
#include "support/picture_test.h"

namespace engine {
namespace {

using support::LooksLike;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// Red, green on top; blue, white below.
Image Corners() {
    // Row 0 of an image is its top, whereas At counts upwards from the bottom of the picture.
    Image image(2, 2, kWhite);
    image.At(0, 0) = Pixel::From(kRed);
    image.At(1, 0) = Pixel::From(kGreen);
    image.At(0, 1) = Pixel::From(kBlue);
    return image;
}

/// Its camera sees x and y from -1 to 1.
class Drawing : public support::PictureTest {
protected:
    Drawing() {
        AddFile("Corners.png", Corners().ToPng());
        // Without filtering or mips each texel stays one flat colour, so a point well inside a
        // corner reads it unmixed.
        AddFile("Corners.texture.yaml", "{filter: Nearest, mips: false}");
    }

    static Camera& AddCamera() {
        auto& added = Scene::Get().Create("Camera").AddComponent<Camera>();
        added.orthographic = true;
        added.orthographicSize = 1;
        return added;
    }

    /// Fills the view.
    static MeshRenderer& AddQuad(const Color& color, float z,
                                 const char* shader = "Unlit/Texture") {
        auto& quad = Scene::Get().Create("Quad").AddComponent<MeshRenderer>();
        // The quad is one unit wide, so a scale of 2 covers the view from -1 to 1.
        quad.Object().SetLocalPose({0, 0, z}, Quat(), Vec3(2));
        quad.mesh = Mesh::Shape("Quad");
        quad.SetSharedMaterial(Material::Make(shader));
        quad.SharedMaterial()->SetColor(kMainColor, color);
        return quad;
    }

    static MeshRenderer& AddCorners() {
        MeshRenderer& quad = AddQuad(kWhite, 5);
        quad.SharedMaterial()->SetMainTexture(Resources::Get().Load<Texture>("Corners"));
        return quad;
    }

    Color Middle() {
        // A new picture is taken on each call, so changes made just before it count.
        Capture();
        return At(0.5f, 0.5f);
    }

    // Reads the picture already taken, so a Capture or Read has to come first. Three corners are
    // enough to reveal a flip along either axis or a turn.
    void ExpectCorners() const {
        EXPECT_THAT(At(0.2f, 0.8f), LooksLike(kRed));
        EXPECT_THAT(At(0.8f, 0.8f), LooksLike(kGreen));
        EXPECT_THAT(At(0.2f, 0.2f), LooksLike(kBlue));
    }

    Camera& camera = AddCamera();
};

/// An effect that a test writes in place.
struct CustomEffect final : ImageEffect {
    void Render(const RenderTexture& source, RenderTexture& destination) override {
        render(source, destination);
    }

    std::function<void(const RenderTexture&, RenderTexture&)> render =
        [](const RenderTexture& source, RenderTexture& destination) {
            // Passes the picture on unchanged unless a test replaces this function.
            Graphics::Get().Blit(source, destination);
        };
};

// Returns one entry for a shader's list of passes. The text begins with a line break, so entries
// can be appended directly to "passes:". The color is a GLSL expression, in which Tap(i) reads the
// source at the offset i; the doubled braces are how fmt writes single ones.
std::string BlitPass(std::string_view color) {
    return fmt::format(R"(
  - vertex: "out vec2 uv; void main() {{ uv = aUv; gl_Position = ToClip(WorldPosition()); }}"
    fragment: |
      uniform sampler2D _MainTex, _CameraDepth;
      in vec2 uv;
      vec4 Tap(int i) {{ return texture(_MainTex, uv + uTaps[i]); }}
      void main() {{ outColor = {}; }})",
                       color);
}

TEST_F(Drawing, PicturesStayUprightThroughTexturesEffectsAndMultisampling) {
    MeshRenderer& first = AddCorners();
    Capture();
    ExpectCorners();

    // The quad now reaches the screen only through a texture, drawn by a later camera.
    Camera& inner = AddCamera();
    // The higher depth would place this camera last, but the first one shows its texture in the
    // same frame, so the texture has to be drawn before.
    inner.depth = 5;
    inner.target = std::make_shared<RenderTexture>(
        "Inner", RenderTexture::Layout{32, 32, {}, TextureFormat::ARGB1555});
    first.Object().SetLayer(3);
    // The layers are split so that the corners can reach the screen through the texture alone.
    inner.cullingMask = {3};
    camera.cullingMask = {0};
    AddQuad(kWhite, 5).SharedMaterial()->SetMainTexture(inner.target);
    camera.Object().AddComponent<CustomEffect>();
    for (const int samples : {1, 4}) {
        Graphics::Get().samples = samples;
        Capture();
        ExpectCorners();
    }
}

TEST_F(Drawing, AChangedTextureShowsItsNewPixelsAndSampling) {
    auto texture = std::make_shared<Texture>("Rows", Image(1, 2, kWhite),
                                             Sampling{.filter = Filter::Nearest, .mips = false});
    AddQuad(kWhite, 5).SharedMaterial()->SetMainTexture(texture);
    Capture();
    EXPECT_THAT(At(0.5f, 0.75f), LooksLike(kWhite));

    texture->EditPixels().At(0, 0) = Pixel::From(kRed);
    Capture();
    EXPECT_THAT(At(0.5f, 0.75f), LooksLike(kRed));
    EXPECT_THAT(At(0.5f, 0.25f), LooksLike(kWhite));
    texture->sampling.filter = Filter::Bilinear;
    // The lower texel has its centre at a height of 0.25, so even bilinear filtering reads it
    // there without mixing in the red.
    texture->EditPixels().At(0, 1) = Pixel::From(kBlue);
    Capture();
    EXPECT_THAT(At(0.5f, 0.25f), LooksLike(kBlue));
}

TEST_F(Drawing, TheWindowShowsTheSameAndAnEffectSeesEarlierCameras) {
    const HeadlessContext context(kSide, kSide);
    const RenderTexture window("Window", {.width = kSide, .height = kSide, .isWindow = true});
    AddCorners();
    Camera& over = AddCamera();
    over.clear = Camera::Clear::Depth;
    // This camera draws nothing and clears depth alone, so the corners that its effect passes on
    // can only come from the camera before it.
    over.cullingMask = {};
    auto& effect = over.Object().AddComponent<CustomEffect>();

    for (const int samples : {1, 4}) {
        for (const bool hasEffect : {false, true}) {
            SCOPED_TRACE(fmt::format("{} samples, effect {}", samples, hasEffect));
            Graphics::Get().samples = samples;
            effect.SetEnabled(hasEffect);
            Graphics::Get().DrawToWindow();
            // Puts the window's own pixels where ExpectCorners looks.
            picture = Graphics::Get().Read(window);
            ExpectCorners();
        }
    }
}

TEST_F(Drawing, MultisamplingSmoothsEdges) {
    // A pixel is 2 / kSide wide, so the quad's left edge runs through the middle of the pixel just
    // right of the centre. Half its samples are white, which gives 0.5.
    AddQuad(kWhite, 5).Object().SetPosition({1 + 1.0f / kSide, 0, 5});
    Graphics::Get().samples = 4;
    EXPECT_THAT(Middle(), LooksLike({0.5f, 0.5f, 0.5f}));
}

TEST_F(Drawing, BackFacesAreHiddenAndMirroringDoesNotTurnThemRound) {
    SceneObject& quad = AddQuad(kRed, 5).Object();
    // A negative scale reverses the winding of the triangles, yet the front must still count as
    // the front.
    quad.SetLocalScale({-2, 2, 2});
    EXPECT_THAT(Middle(), LooksLike(kRed));
    // Now the back faces the camera, which hides it until culling is switched off.
    quad.Rotate({0, 180, 0});
    EXPECT_THAT(Middle(), LooksLike(kBlack));
    quad.GetComponent<Renderer>()->SharedMaterial()->cull = Cull::None;
    EXPECT_THAT(Middle(), LooksLike(kRed));
}

TEST_F(Drawing, BlendedSurfacesGoFromFarToNearUnlessOrdered) {
    AddQuad(kRed.WithAlpha(0.5f), 2, "Unlit/Transparent");
    MeshRenderer& far = AddQuad(kGreen.WithAlpha(0.5f), 3, "Unlit/Transparent");
    AddQuad(kBlue, 4);
    AddQuad(kWhite, 6, "Unlit/Transparent");
    // The blue quad hides the white one behind it. Green over blue gives (0, 0.5, 0.5), and red
    // over that gives (0.5, 0.25, 0.25), although red was added first.
    EXPECT_THAT(Middle(), LooksLike({0.5f, 0.25f, 0.25f}));
    // A higher order draws later whatever the distance: red over blue gives (0.5, 0, 0.5), then
    // green gives (0.25, 0.5, 0.25).
    far.order = 1;
    EXPECT_THAT(Middle(), LooksLike({0.25f, 0.5f, 0.25f}));
}

TEST_F(Drawing, ALaterCameraDrawsItsLayersOverClearedDepth) {
    AddQuad(kRed, 1);
    AddQuad(kGreen.WithAlpha(0.5f), 9, "Unlit/Transparent").Object().SetLayer(13);
    Camera& weapon = AddCamera();
    weapon.cullingMask = {13};
    camera.cullingMask = ~weapon.cullingMask;

    // The green quad lies behind the red one, so it shows over red only if the depth is cleared
    // first. With nothing cleared, red's depth hides it. With the colour cleared, it blends with
    // black. At depth -1 the weapon draws first and the other camera covers it.
    const struct {
        Camera::Clear clear;
        float depth;
        Color seen;
    } cases[] = {{Camera::Clear::Depth, 1, {0.5f, 0.5f, 0}},
                 {Camera::Clear::Nothing, 1, kRed},
                 {Camera::Clear::Color, 1, {0, 0.5f, 0}},
                 {Camera::Clear::Depth, -1, kRed}};
    for (const auto& [clear, depth, seen] : cases) {
        weapon.clear = clear;
        weapon.depth = depth;
        EXPECT_THAT(Middle(), LooksLike(seen)) << EnumName(clear) << depth;
    }
}

TEST_F(Drawing, ACameraOverAnotherHidesItWhereSolidWhateverTheirDepths) {
    // Below: red, nearer than anything above, under half-clear white.
    AddQuad(kRed, 1);
    AddQuad(kWhite.WithAlpha(0.5f), 0.5f, "Unlit/Transparent");
    Camera& weapon = AddCamera();
    weapon.clear = Camera::Clear::Depth;
    weapon.depth = 1;
    weapon.cullingMask = {13};
    camera.cullingMask = ~weapon.cullingMask;
    // Above: solid green over the left half.
    MeshRenderer& solid = AddQuad(kGreen, 500);
    solid.Object().SetLocalPose({-0.5f, 0, 500}, Quat(), Vec3(1, 2, 1));
    solid.Object().SetLayer(13);

    const auto expect = [&](const Color& right, const char* what) {
        Capture();
        EXPECT_THAT(At(0.25f, 0.5f), LooksLike(kGreen)) << what;
        EXPECT_THAT(At(0.75f, 0.5f), LooksLike(right)) << what;
    };
    // White at half strength over red gives (1, 0.5, 0.5).
    expect({1, 0.5f, 0.5f}, "solid above");
    // Drawn whatever the depth, it would cover the green if drawn after it.
    AddQuad(kBlue, 2, "Unlit/Transparent Colored");
    // Blue lies behind the red but ignores depth, so it replaces red, and the nearer white then
    // blends over it to (0.5, 0.5, 1).
    expect({0.5f, 0.5f, 1}, "drawn whatever the depth below");
    // Blended over the view below, as a camera drawn after it.
    AddQuad(kBlue.WithAlpha(0.5f), 600, "Unlit/Transparent").Object().SetLayer(13);
    // Half blue over (0.5, 0.5, 1) gives (0.25, 0.25, 1) on the right. On the left the green at
    // 500 is nearer than 600 and hides it.
    expect({0.25f, 0.25f, 1}, "blended above");
}

TEST_F(Drawing, WhatCannotBeSeenIsNotSubmitted) {
    camera.orthographic = false;
    camera.fieldOfView = 50;
    MeshRenderer& quad = AddQuad(kRed, 0);
    const auto isDrawnAt = [&](const Vec3& position) {
        quad.Object().SetPosition(position);
        Capture();
        // The scene holds a single quad, so one draw means that it was submitted.
        return Graphics::Get().Counts().draws == 1;
    };
    // At 10 ahead the view reaches 4.66 to the side. The quad's near edge is at 4 for x = 5 and at
    // 5 for x = 6.
    EXPECT_TRUE(isDrawnAt({5, 0, 10}));
    EXPECT_FALSE(isDrawnAt({6, 0, 10}));
    EXPECT_FALSE(isDrawnAt({0, 0, -10}));
    EXPECT_FALSE(isDrawnAt({0, 0, 1001}));

    camera.cullDistances[0] = 50;
    EXPECT_TRUE(isDrawnAt({0, 0, 49}));
    // This place is inside the view and 49 ahead, but its straight distance is 52.9, over the
    // limit of 50.
    EXPECT_FALSE(isDrawnAt({20, 0, 49})) << "the limit is a sphere";

    quad.range = Vec2(5, 20);
    EXPECT_FALSE(isDrawnAt({0, 0, 4}));
    EXPECT_FALSE(isDrawnAt({0, 0, 40}));
    camera.fieldOfView = 15;
    // The quad has not moved from 40, which was too far for the range in the wide view.
    EXPECT_TRUE(isDrawnAt({0, 0, 40})) << "zooming brings it into range";
    quad.SetEnabled(false);
    EXPECT_FALSE(isDrawnAt({0, 0, 40}));
}

TEST_F(Drawing, ALevelDrawsEachSubmeshWhereItsErrorIsUnderHalfAPixel) {
    // Red above the diagonal and green below it, which the level swaps. Its error, 0.02 in the
    // world, is over half a pixel until the view widens or the quad shrinks.
    MeshRenderer& quad = AddQuad(kRed, 5);
    MeshData data = quad.mesh->Data();
    // Each submesh is one triangle and takes the material of the same index, red for the first and
    // green for the second.
    data.submeshes = {{0, 3}, {3, 3}};
    // The two triangles trade places between the submeshes, so the colours swap when this level is
    // drawn.
    data.levels = {{.error = 0.01f, .indices = {0, 2, 3, 0, 1, 2}, .submeshes = {{0, 3}, {3, 3}}}};
    quad.mesh = std::make_shared<Mesh>(std::move(data));
    quad.materials.push_back(Material::Make("Unlit/Texture"));
    quad.materials.back()->SetColor(kMainColor, kGreen);

    // The corner is a fraction of the picture and must fall on the quad. At a size of 3 the quad
    // covers 0.33 to 0.67, so 0.4 is used, and at half its scale it covers 0.25 to 0.75, so 0.3
    // is.
    const auto expectHalves = [&](float corner, const Color& above, const Color& below) {
        Capture();
        EXPECT_THAT(At(corner, 1 - corner), LooksLike(above));
        EXPECT_THAT(At(1 - corner, corner), LooksLike(below));
    };
    expectHalves(0.2f, kRed, kGreen);
    // Half a pixel is now 3 / kSide in the world instead of 1 / kSide, more than the error of
    // 0.02.
    camera.orthographicSize = 3;
    expectHalves(0.4f, kGreen, kRed);
    camera.orthographicSize = 1;
    // Half the scale halves the error to 0.01, while the view is back at its first size.
    quad.Object().SetLocalScale(Vec3(1));
    expectHalves(0.3f, kGreen, kRed);
}

TEST_F(Drawing, ChangesToMeshesTexturesAndTheScreenShowInTheNextFrame) {
    MeshRenderer& quad = AddCorners();
    Capture();
    // The texel has to turn white first, because red times the green of the vertices would be
    // black.
    quad.SharedMaterial()->MainTexture()->EditPixels().At(0, 0) = Pixel::From(kWhite);
    quad.mesh->Edit().colors.assign(4, kGreen);
    // The view stays 2 high but becomes 4 wide, so the quad now spans 0.25 to 0.75 of the picture.
    // That puts 0.3 on it and 0.2 beside it.
    Screen::Get().Resize(2 * kSide, kSide);
    Capture();
    EXPECT_EQ(picture.Width(), 2 * kSide);
    EXPECT_THAT(At(0.3f, 0.8f), LooksLike(kGreen));
    EXPECT_THAT(At(0.2f, 0.8f), LooksLike(kBlack));
}

TEST_F(Drawing, TheOverlayIsInPixelsFromTheTopAndObeysItsScissor) {
    const auto mesh = Mesh::Shape("Quad");
    const auto material = Material::Make("Unlit/Texture");
    AddQuad(kRed, 1);
    Graphics::Get().overlay = [&](DrawList& list) {
        // The list takes plain pointers, so the mesh and the material must outlive the Capture
        // below.
        list.Add({.mesh = mesh.get(),
                  .material = material.get(),
                  .toWorld = Compose({16, 16, 0}, Quat(), Vec3(32)),
                  .scissor = Rect{0, 48, kSide, 16}});
    };
    Capture();
    EXPECT_THAT(At(0.2f, 0.9f), LooksLike(kWhite));
    EXPECT_THAT(At(0.2f, 0.6f), LooksLike(kRed));
    EXPECT_THAT(At(0.8f, 0.9f), LooksLike(kRed));
}

TEST_F(Drawing, EffectsChainInOrderAndBlitsPickTheirPass) {
    // The first pass turns red into green by moving the channels, and the second adds half of red.
    // In the opposite order the result would be plain green.
    AddFile("Shaders/Passes.shader.yaml",
            "passes:" + BlitPass("Tap(0).brga") + BlitPass("Tap(0) + vec4(0.5, 0, 0, 0)"));
    const auto material = Material::Make("Passes");
    AddQuad(kRed, 1);
    for (const int pass : {0, 1}) {
        // The pass is captured by value because the effects run after the loop has ended.
        camera.Object().AddComponent<CustomEffect>().render = [&, pass](auto& from, auto& to) {
            Graphics::Get().Blit(from, to, *material, pass);
        };
    }
    EXPECT_THAT(Middle(), LooksLike({0.5f, 1, 0}));
}

TEST_F(Drawing, FourTapsAreOffsetInSourcePixels) {
    AddFile("Shaders/Taps.shader.yaml",
            "passes:" + BlitPass("(Tap(0) + Tap(1) + Tap(2) + Tap(3)) / 4.0"));
    Image dot(8, 8, kBlack);
    dot.At(4, 4) = Pixel::From(kWhite);
    Graphics& graphics = Graphics::Get();
    const auto target = graphics.Temporary(8, 8);
    // Each tap has a quarter of the weight and reads the source at the pixel plus its offset. The
    // dot at (4, 4) is thus seen from (2, 4) by two taps, giving 128, and from (4, 1) and (5, 5)
    // by one each, giving 64. No tap has a zero offset, so (4, 4) itself stays black.
    graphics.BlitFourTaps(Texture("Dot", dot), *target, *Material::Make("Taps"),
                          {Vec2(2, 0), Vec2(2, 0), Vec2(0, 3), Vec2(-1, -1)});

    const Image result = graphics.Read(*target);
    EXPECT_NEAR(result.At(2, 4).r, 128, 1);
    EXPECT_NEAR(result.At(4, 1).r, 64, 1);
    EXPECT_NEAR(result.At(5, 5).r, 64, 1);
    EXPECT_EQ(result.At(4, 4).r, 0);
}

TEST_F(Drawing, EffectsCanReadTheDepth) {
    AddFile("Shaders/Depth.shader.yaml", "passes:" + BlitPass("texture(_CameraDepth, uv).rrra"));
    const auto material = Material::Make("Depth");
    camera.nearPlane = -10;
    camera.farPlane = 10;
    camera.keepsDepth = true;
    camera.Object().AddComponent<CustomEffect>().render = [&](auto& from, auto& to) {
        Graphics::Get().Blit(from, to, *material);
    };
    AddQuad(kRed, -5);
    // Orthographic depth is linear between the planes: (-5 + 10) / 20 = 0.25.
    EXPECT_THAT(Middle(), LooksLike({0.25f, 0.25f, 0.25f}));
}

TEST_F(Drawing, MotionBlurKeepsAShareOfEarlierFramesUntilSwitchedOff) {
    auto& blur = camera.Object().AddComponent<MotionBlur>();
    blur.blurAmount = 0.75f;
    camera.background = kRed;
    // The first frame has nothing earlier to mix with, so it shows as it is.
    EXPECT_THAT(Middle(), LooksLike(kRed));
    camera.background = kGreen;
    // Three quarters of the red frame remain and the green one adds a quarter.
    EXPECT_THAT(Middle(), LooksLike({0.75f, 0.25f, 0}));
    // Switching the effect off must drop the earlier frames, or red would still show through.
    blur.SetEnabled(false);
    blur.SetEnabled(true);
    EXPECT_THAT(Middle(), LooksLike(kGreen));
}

/// Keeps a copy of each picture that it is given, and counts them.
struct KeepingEffect final : ImageEffect {
    void Render(const RenderTexture& source, RenderTexture& destination) override {
        // Counts real renders only; RenderAgain leaves the number alone, which is how the tests
        // tell the two apart.
        ++pictures;
        kept = Graphics::Get().Temporary(source.Width(), source.Height());
        Graphics::Get().Blit(source, *kept);
        Graphics::Get().Blit(*kept, destination);
    }

    bool KeepsResult() const override { return true; }

    // Reports false while no picture has been kept, and leaves the destination untouched in that
    // case.
    bool RenderAgain(RenderTexture& destination) override {
        if (kept) Graphics::Get().Blit(*kept, destination);
        return kept != nullptr;
    }

    std::shared_ptr<RenderTexture> kept;
    int pictures = 0;
};

TEST_F(Drawing, AKeptPictureServesUntilWhatTheCameraSeesChanges) {
    MeshRenderer& quad = AddQuad(kRed, 5);
    auto texture = std::make_shared<Texture>("Dot", Image(1, 1, kWhite), Sampling{.mips = false});
    quad.SharedMaterial()->SetMainTexture(texture);
    camera.background = kBlue;
    auto& effect = camera.Object().AddComponent<KeepingEffect>();
    // Gives the effect a picture to keep, so the first case can expect that none is drawn.
    Capture();

    // Set by one case and used by a later one, so the functions below capture it by reference.
    MeshRenderer* nearer = nullptr;
    // The cases run in order, and each starts from what the earlier ones left behind. When the
    // nearer quad goes, for example, black appears because the mesh was blackened before.
    const struct {
        const char* change;
        std::function<void()> make;
        Color middle;
        bool drawn;
    } cases[] = {
        {"nothing", [] {}, kRed, false},
        {"the renderer moves aside",
         [&] {
             // The quad now spans 0.5 to 2.5, which leaves the background in the middle of the
             // view.
             quad.Object().SetLocalPosition({1.5f, 0, 5});
         },
         kBlue, true},
        {"the camera follows",
         [&] {
             camera.Object().SetLocalPosition({1.5f, 0, 0});
         },
         kRed, true},
        {"the material's colour", [&] { quad.SharedMaterial()->SetColor(kMainColor, kWhite); },
         kWhite, true},
        {"the texture's pixels", [&] { texture->EditPixels().At(0, 0) = Pixel::From(kGreen); },
         kGreen, true},
        {"the mesh", [&] { quad.mesh->Edit().colors.assign(4, kBlack); }, kBlack, true},
        {"a renderer comes in front",
         [&] {
             nearer = &AddQuad(kGreen, 1);
             nearer->Object().SetLocalPosition({1.5f, 0, 1});
         },
         kGreen, true},
        {"it goes", [&] { nearer->SetEnabled(false); }, kBlack, true},
        {"the renderer is switched off", [&] { quad.SetEnabled(false); }, kBlue, true},
        {"the background", [&] { camera.background = kWhite; }, kWhite, true},
        {"nothing again", [] {}, kWhite, false},
    };
    for (const auto& [change, make, middle, drawn] : cases) {
        const int pictures = effect.pictures;
        make();
        EXPECT_THAT(Middle(), LooksLike(middle)) << change;
        EXPECT_EQ(effect.pictures - pictures, drawn ? 1 : 0) << change;
    }

    // A larger target of the same shape takes a picture of its own.
    const int pictures = effect.pictures;
    Screen::Get().Resize(2 * kSide, 2 * kSide);
    Capture();
    EXPECT_EQ(effect.pictures, pictures + 1);
    EXPECT_EQ(picture.Width(), 2 * kSide);
}

TEST_F(Drawing, AReplacementShaderReadsEachMaterialAndMatchesByTag) {
    AddQuad(kRed.WithAlpha(0.5f), 2, "Unlit/Transparent");
    AddQuad(kGreen, 3, "Diffuse");
    camera.replacementShader = Shader::Find("Unlit/Texture");
    // The replacement draws red without its transparency but still in its own material's colour,
    // so the green behind it is hidden.
    EXPECT_THAT(Middle(), LooksLike(kRed));
    // With a tag set, a surface is drawn only if its own shader matches the replacement under that
    // tag. The transparent quad does not, which uncovers the green.
    camera.replacementTag = "Surface";
    EXPECT_THAT(Middle(), LooksLike(kGreen));
}

TEST_F(Drawing, AUniformTakesTheMaterialThenTheGlobalThenTheDefault) {
    MeshRenderer& quad = AddQuad(kWhite, 2);
    // AddQuad has set a colour on its material, so a new one without any is needed for the lower
    // ranks to show.
    quad.SetSharedMaterial(Material::Make("Unlit/Texture"));
    EXPECT_THAT(Middle(), LooksLike(kWhite));
    Build("ShaderGlobals: {values: {_Color: '#00FF00'}}");
    EXPECT_THAT(Middle(), LooksLike(kGreen));
    quad.SharedMaterial()->SetColor(kMainColor, kBlue);
    EXPECT_THAT(Middle(), LooksLike(kBlue));
}

TEST_F(Drawing, OnlyAViewNarrowerThanThePlainOneTurnsOnItsMagnifiedSwitch) {
    AddFile("Shaders/Zoom.shader.yaml", R"(switches: [uMagnified]
vertex: "void main() { gl_Position = ToClip(WorldPosition()); }"
fragment: |
  void main() {
  #ifdef uMagnified_ON
      outColor = vec4(0.0, 1.0, 0.0, 1.0);
  #else
      outColor = vec4(1.0, 0.0, 0.0, 1.0);
  #endif
  })");
    AddQuad(kWhite, 2, "Zoom");
    EXPECT_THAT(Middle(), LooksLike(kGreen)) << "orthographic";

    camera.orthographic = false;
    const struct {
        float fieldOfView;
        // The switch is on in an orthographic view and below 50 degrees; 50 itself still counts as
        // plain.
        Color seen;
    } cases[] = {{70, kRed}, {50, kRed}, {49, kGreen}, {7, kGreen}};
    for (const auto& [fieldOfView, seen] : cases) {
        camera.fieldOfView = fieldOfView;
        EXPECT_THAT(Middle(), LooksLike(seen)) << fieldOfView;
    }
}

TEST_F(Drawing, AShaderThatDoesNotCompileIsReportedOnceAndDrawsNothing) {
    AddFile("Shaders/Broken.shader.yaml", "passes:" + BlitPass("nonsense"));
    AddQuad(kRed, 2, "Broken");
    AddQuad(kGreen, 3);
    // Draws the broken shader once more than Middle does, so an error reported in each frame would
    // appear twice.
    Capture();
    // The broken quad is the nearer one, so green shows that it left neither colour nor depth
    // behind.
    EXPECT_THAT(Middle(), LooksLike(kGreen));
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre(testing::ContainsRegex("\"Broken\".*outColor = nonsense")));
}

}  // namespace
}  // namespace engine
