/*
 * Renders small scenes and compares the colour at chosen points of the picture with values worked
 * out from the scene's own numbers. The Lighting tests share one camera and one wall; each changes
 * a light, the paint or the global environment, then captures again. The shadow test builds its
 * own scene, where one camera draws the caster into a texture that a projector multiplies onto the
 * ground. Moving an object or camera therefore changes the expected colours.
 */
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "engine/scene/scene_loader.h"
#include "support/picture_test.h"

namespace engine {
namespace {

using support::LooksLike;

constexpr Color Grey(float level) {
    return {level, level, level};
}

/// A white wall ten metres ahead fills the view, in the dark.
class Lighting : public support::PictureTest {
protected:
    // With no ambient light, a wall that no light reaches is exactly black. The member
    // initializers have run by now, so the reference is bound.
    Lighting() { environment.ambient = kBlack; }

    // Captures anew on each call, so a change made just before it already counts.
    Color Middle() {
        Capture();
        return At(0.5f, 0.5f);
    }

    Environment& environment = Graphics::Get().environment;
    // Must stay above wall and paint, which are looked up in it. At 10 metres a 4 degree view
    // spans about 2 * 10 * tan(2°) = 0.7 metres.
    SceneObject& root = Build(R"(
children:
  - {name: Camera, Camera: {fieldOfView: 4}}
  - {name: Wall, position: [0, 0, 10], MeshRenderer: {mesh: Quad, material: {shader: Diffuse}}}
)");
    MeshRenderer& wall = *root.GetComponentInChildren<MeshRenderer>();
    Material& paint = *wall.SharedMaterial();
};

TEST_F(Lighting, EveryLitShaderFollowsTheAngleAndTheMaskOfALight) {
    auto& sun = Scene::Get().Create("Sun").AddComponent<Light>();
    sun.color = {1, 0.5f, 0};
    sun.intensity = 0.5f;
    sun.Object().Rotate({0, 60, 0});
    // Without gloss, one expected colour serves all five shaders, Specular included.
    paint.SetFloat("_Gloss", 0);
    for (const char* shader : {"Diffuse", "Mobile/MyDiffuse", "Specular", "Transparent/Diffuse",
                               "Transparent/Cutout/Diffuse"}) {
        paint.shader = Shader::Find(shader);
        sun.cullingMask = LayerMask::All();
        // Red is about twice colour 1 * intensity 0.5 * cos 60° = 0.25, and green is half of that.
        EXPECT_THAT(Middle(), LooksLike({0.49f, 0.25f, 0})) << shader;
        // The scene gives the wall no layer, so a mask of layer 5 alone misses it.
        sun.cullingMask = {5};
        EXPECT_THAT(Middle(), LooksLike(kBlack)) << shader;
    }
}

TEST_F(Lighting, APointLightFadesOutAtItsRange) {
    Light& lamp = *Build("{position: [0, 0, 5], Light: {kind: Point, range: 10, intensity: 0.5}}")
                       .GetComponent<Light>();
    // The lamp stands 5 metres from the wall, half its range.
    EXPECT_THAT(Middle(), LooksLike(Grey(0.51f)));
    // The range now equals the distance, where nothing may be left.
    lamp.range = 5;
    EXPECT_THAT(Middle(), LooksLike(kBlack));
}

TEST_F(Lighting, BakedLightReplacesTheScenesUntilLightmapsAreDropped) {
    environment.ambient = Grey(0.2f);
    wall.lightmap = std::make_shared<Texture>("Baked", Image(1, 1, Grey(0.4f)));
    // The baked 0.4 shows doubled, and the ambient 0.2 is not added to it.
    EXPECT_THAT(Middle(), LooksLike(Grey(0.8f)));
    environment.lightmaps = false;
    EXPECT_THAT(Middle(), LooksLike(Grey(0.2f)));

    // One colour for each of the quad's four vertices; these too show doubled, even with lightmaps
    // off.
    wall.mesh->Edit().colors.assign(4, Grey(0.3f));
    paint.SetFloat("_Baked", 1);
    EXPECT_THAT(Middle(), LooksLike(Grey(0.6f)));
}

TEST_F(Lighting, FogThickensExponentially) {
    environment.fogColor = kWhite;
    environment.fogDensity = 0.1f;
    EXPECT_THAT(Middle(), LooksLike(kBlack));
    environment.fog = true;
    // Density 0.1 over 10 metres gives 1 - exp(-1), about 0.63 of the way from black to the white
    // fog.
    EXPECT_THAT(Middle(), LooksLike(Grey(1 - std::exp(-1.0f))));
}

TEST_F(Lighting, TheSkyShowsThroughCutOutsAndTurnsWithTheCamera) {
    // Row 0 is the upper sky, red to the right of straight ahead and green to the left. Nearest
    // filtering keeps the quarters from blending.
    Image panorama(2, 2, kWhite);
    panorama.At(0, 0) = Pixel::From({1, 0, 0});
    panorama.At(1, 0) = Pixel::From({0, 1, 0});
    SceneObject& camera = root.Child(0);
    auto& sky = camera.AddComponent<Skybox>();
    sky.material = Material::Make("Sky/Panorama");
    sky.material->SetMainTexture(std::make_shared<Texture>(
        "Sky", panorama, Sampling{Filter::Nearest, Wrap::RepeatU, false}));

    paint.shader = Shader::Find("Transparent/Cutout/Diffuse");
    Capture();
    EXPECT_THAT(At(0.8f, 0.8f), LooksLike(kBlack));
    // An alpha of 0.4 falls below the cutoff, so the wall is discarded and the sky appears.
    paint.SetColor(kMainColor, kWhite.WithAlpha(0.4f));
    Capture();
    EXPECT_THAT(At(0.8f, 0.8f), LooksLike({1, 0, 0}));
    EXPECT_THAT(At(0.2f, 0.8f), LooksLike({0, 1, 0}));
    EXPECT_THAT(At(0.2f, 0.2f), LooksLike(kWhite));

    // Turning left and up brings the green quarter to the middle; the distant position must not
    // shift the sky.
    camera.SetLocalPose({900, 50, 0}, FromEuler({-30, -90, 0}), Vec3(1));
    EXPECT_THAT(Middle(), LooksLike({0, 1, 0}));
    sky.SetEnabled(false);
    camera.GetComponent<Camera>()->background = {0, 0, 1};
    EXPECT_THAT(Middle(), LooksLike({0, 0, 1}));
}

TEST_F(Lighting, OnlyAFullLoadResetsTheEnvironment) {
    AddFile("Scenes/Misty.scene.yaml", "children: [{Environment: {fog: true}}]");
    AddFile("Scenes/Bare.scene.yaml", "children: []");
    const auto isFoggyAfter = [&](const char* scene, SceneLoader::Mode mode) {
        SceneLoader::Get().Load(scene, mode);
        RunFrames();
        return environment.fog;
    };
    EXPECT_TRUE(isFoggyAfter("Misty", SceneLoader::Mode::Replace));
    // Bare sets no environment, so the fog seen here is left over from Misty.
    EXPECT_TRUE(isFoggyAfter("Bare", SceneLoader::Mode::Add));
    EXPECT_FALSE(isFoggyAfter("Bare", SceneLoader::Mode::Replace));
}

using Projecting = support::PictureTest;

TEST_F(Projecting, AShadowFallsBehindItsCasterAndRedrawsOnlyTheGroundThere) {
    SceneObject& root = Build(R"(
children:
  - {name: Eye, Camera: {orthographic: true, orthographicSize: 10, cullingMask: [11], farPlane: 200}}
  - name: Ground
    layer: 11
    position: [0, 0, 60]
    scale: 100
    MeshRenderer: {material: {shader: Unlit/Texture, queue: 350}}
  - name: Caster
    layer: 12
    position: [0, 5, 5]
    scale: 2
    MeshRenderer: {mesh: Cube, material: {shader: Diffuse, properties: {_Color: [0.5, 0.5, 0.5]}}}
  - name: Sun
    position: [0, 0, 5]
    rotation: [0, 45, 0]
    Camera: {orthographic: true, orthographicSize: 10, nearPlane: -10, farPlane: 10, clear: Color,
             background: FFFFFF, cullingMask: [12], replacementShader: Unlit/Texture}
    Projector: {size: 10, farPlane: 20, material: {shader: Projector/Multiply}}
)");
    // Fine enough that redrawing a part of it differs clearly from redrawing it all.
    const auto ground = std::make_shared<Mesh>(MakeSphere(0.5f, 100));
    root.Find("Ground")->GetComponent<MeshRenderer>()->mesh = ground;
    auto& projector = *root.GetComponentInChildren<Projector>();
    const auto shadows = Graphics::Get().Temporary(128, 128);
    // This texture links the two passes: the sun's camera fills it with the caster, and the
    // projector reads it. The eye sees layer 11 only, so the caster itself never covers the
    // ground.
    projector.Object().GetComponent<Camera>()->target = shadows;
    projector.material->SetMainTexture(shadows);

    const auto redrawnTriangles = [&] {
        Capture();
        // The sun shines at 45° from the caster at x 0, z 5 and meets the sphere near x 5.5, z
        // 10.5. The view is 20 wide, so that is 0.5 + 5.5 / 20, about 0.77.
        EXPECT_THAT(At(0.77f, 0.75f), LooksLike(Grey(0.5f)));
        EXPECT_THAT(At(0.77f, 0.25f), LooksLike(kWhite));
        // Straight behind the caster as the eye looks, where a shadow cast along the view would
        // fall.
        EXPECT_THAT(At(0.5f, 0.75f), LooksLike(kWhite));
        // Leaves out one full drawing of the ground, so the rest is what the shadow costs.
        return Graphics::Get().Counts().triangles - std::ssize(ground->Data().indices) / 3;
    };
    const auto wholeBeam = redrawnTriangles();
    EXPECT_LT(wholeBeam, 2000) << "of 40,000";

    // Shafts that overlap must not darken the ground twice.
    projector.casters.assign(2, root.Find("Caster")->GetComponent<Renderer>()->WorldBounds());
    EXPECT_LT(redrawnTriangles(), wholeBeam / 4);

    // Layer 11 is the ground's, so nothing is left to receive the shadow.
    projector.ignoredLayers = {11};
    Capture();
    EXPECT_THAT(At(0.77f, 0.75f), LooksLike(kWhite));
}

}  // namespace
}  // namespace engine
