/*
 * Checks what the hunter's camera shows: the thermal view, animal shadows, blurs, and scenery
 * fitted to each tier. Swapped looks are read from the shader names and values of the materials,
 * while shadows and blurs are judged by capturing a picture and sampling its red at a world point.
 * Fog and ambient light are global, so tests that watch them set the fog before they build the
 * objects that may change it.
 */
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/projector.h"
#include "engine/scene/scene_loader.h"
#include "framework/core/messager.h"
#include "hunter/effects/effects_test.h"
#include "hunter/effects/fast_blur.h"
#include "hunter/effects/scene_quality.h"
#include "hunter/services.h"

namespace kestrova {
namespace {

using engine::Camera;
using engine::Graphics;
using engine::Renderer;
using enum PerformanceLevel;

// A change of view can put another material on the renderer, so callers ask again after each
// change instead of keeping the reference.
engine::Material& MaterialOf(const SceneObject* object) {
    return *object->GetComponent<Renderer>()->SharedMaterial();
}

SceneObject* Organs(const Animal& animal) {
    return animal.Object().Find("kudu_XNF_XNF");
}

const SceneObject* Body(const Animal& animal) {
    return &animal.BodyRender->Object();
}

float Luminance() {
    return engine::Shader::Globals().GetFloat("_ThermalLuminance");
}

float RedAt(const engine::Image& picture, const Vec3& point) {
    // The viewport's y runs upwards and the picture's runs downwards, so a point at 0.9 in the
    // viewport is sampled at 0.1.
    const Vec3 seen = Camera::Main()->WorldToViewport(point);
    return picture.Sample({seen.x, 1 - seen.y}).r;
}

TEST_P(EffectsOnEachTier, GogglesSwapSceneryAnimalsAndSkyAndBackExceptOnTheLowest) {
    Build(R"(
InfraredManager:
children:
  - {name: Rock, MeshRenderer: {mesh: Cube, material: {shader: Diffuse}}}
  - {name: Bush, MeshRenderer: {mesh: Quad, material: {shader: Transparent/Diffuse}}}
  - {name: Spark, MeshRenderer: {mesh: Quad, material: {shader: Particles/Additive}}}
  - {name: Sight_point, MeshRenderer: {mesh: Quad, material: {shader: Diffuse}}}
)");
    Animal& animal = Spawn({0, 0, 30});
    int changes = 0;
    Messager::SetViewModeAction.Add(world.Get(), [&](bool) { ++changes; });

    View().SetInfrareMode();
    View().SetInfrareMode();
    // The second call finds the goggles already on and must not announce a change again.
    EXPECT_EQ(changes, AtLeast(Low) ? 1 : 0);
    ASSERT_EQ(Organs(animal) != nullptr, AtLeast(Low));
    if (!AtLeast(Low)) return;

    // Opaque and transparent scenery get different thermal shaders, and the additive one is left
    // alone. Sight_point has the same shader as Rock yet keeps it, so the shader alone does not
    // decide.
    const std::pair<const SceneObject*, const char*> looks[] = {
        {Shown("Rock"), "Custom/ThermalDiffuse"}, {Shown("Bush"), "Custom/ThermalAlphaDiffuse"},
        {Shown("Spark"), "Particles/Additive"},   {Shown("Sight_point"), "Diffuse"},
        {Body(animal), "Custom/ThermalBody"},     {Organs(animal), "Custom/ThermalOrgan"}};
    for (const auto& [object, shader] : looks) EXPECT_EQ(MaterialOf(object).ShaderName(), shader);
    EXPECT_TRUE(Organs(animal)->GetComponent<Renderer>()->IsEnabled());
    EXPECT_EQ(Camera::Main()->clear, Camera::Clear::Color);

    View().SetDefaultMode();
    EXPECT_EQ(MaterialOf(Shown("Rock")).ShaderName(), "Diffuse");
    EXPECT_FALSE(Organs(animal)->GetComponent<Renderer>()->IsEnabled());
    EXPECT_EQ(Camera::Main()->clear, Camera::Clear::Sky);
}

TEST_F(EffectsTest, WhatArrivesOrReturnsCatchesUpWithTheView) {
    SceneObject& gun =
        Build("{InfraredManager: , MeshRenderer: {mesh: Cube, material: {shader: Diffuse}}}");
    RunFrames();
    View().SetInfrareMode();
    EXPECT_EQ(MaterialOf(Body(Spawn({0, 0, 30}))).ShaderName(), "Custom/ThermalBody");

    // The gun is inactive while the view changes back, so it has to catch up when it is switched
    // on again.
    gun.SetActive(false);
    View().SetDefaultMode();
    gun.SetActive(true);
    EXPECT_EQ(MaterialOf(&gun).ShaderName(), "Diffuse");
}

TEST_F(EffectsTest, ACarcassCoolsAloneAndIsWarmAgainInItsNextLife) {
    Animal& victim = Spawn({0, 0, 30});
    Animal& other = Spawn({5, 0, 30});
    const auto heat = [](const SceneObject* part) {
        return MaterialOf(part).GetFloat("_RangeMax");
    };
    View().SetInfrareMode();

    victim.NotifyHit();
    victim.SpecialProcessingHit();
    RunSeconds(1);
    // In the first second the body goes from 0.5 to 0.375 and the organs from 1 to 0.625. At that
    // pace the organs reach 0.25 after 2 seconds, so the check at 2.2 finds them settled.
    EXPECT_NEAR(heat(Body(victim)), 0.375, 0.01);
    EXPECT_NEAR(heat(Organs(victim)), 0.625, 0.03);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(heat(Organs(victim)), 0.25);
    EXPECT_EQ(MaterialOf(Organs(victim)).GetFloat("_Offset"), 2.5f);
    // The other kudu keeps its full heat, which shows that cooling does not touch a material the
    // two share.
    EXPECT_EQ(heat(Body(other)), 0.5f);

    AnimalFactroy::Instance().DestroyAnimal(victim);
    // The factory must hand back the same animal. With a new one, the warm values below would
    // prove nothing about a reset.
    ASSERT_EQ(&Spawn({0, 0, 30}), &victim);
    EXPECT_EQ(heat(Body(victim)), 0.5f);
    EXPECT_EQ(heat(Organs(victim)), 1);
}

TEST_F(EffectsTest, AFailingBatteryFlickersAndFreshGogglesAreBright) {
    Spawn({0, 0, 30});
    View().SetInfrareMode();
    View().StartFlick = true;
    std::set<float> seen;
    // The loop runs for at least 20 frames and then on until a dim one, so the goggles are taken
    // off while dim and the final check has something to reset.
    for (int frame = 0; frame < 20 || Luminance() == 1; ++frame) {
        RunFrames();
        seen.insert(Luminance());
    }
    EXPECT_THAT(seen, testing::ElementsAre(0.2f, 1));

    View().SetDefaultMode();
    View().SetInfrareMode();
    EXPECT_EQ(Luminance(), 1);
}

TEST_F(EffectsTest, EachAnimalOfAHerdStrungOutTowardsTheSunHasItsShadow) {
    world->Find("Rig")->SetLocalPose({0, 30, 30}, engine::FromEuler({90, 0, 0}), Vec3(1));
    std::vector<Animal*> herd;
    for (const float x : {-18.0f, 0.0f, 18.0f}) herd.push_back(&Spawn({x, 0, 30}));
    for (Animal* animal : herd) animal->SetHeading(0);
    RunFrames();

    // The sun is 30 degrees up, so a trunk's shadow lies 1.7 times its height to the side.
    const auto shadowOf = [](const Animal* animal) {
        // The sun shines along x, the line on which the herd stands. At 30 degrees, a point 1.8 to
        // the side is shaded by what stands about 1.8 / 1.73 = 1.04 above the ground.
        return animal->Position() + Vec3(1.8f, 0, 0);
    };
    const engine::Image shaded = Graphics::Get().Capture();
    for (const Animal* animal : herd) EXPECT_LT(RedAt(shaded, shadowOf(animal)), 0.6f);
    // This point lies midway between two animals and must be lit, so one shadow smeared over the
    // whole herd would fail.
    EXPECT_GT(RedAt(shaded, {9, 0, 30}), 0.95f);

    View().RemoveDieShadow(herd[1]);
    RunFrames();
    EXPECT_GT(RedAt(Graphics::Get().Capture(), shadowOf(herd[1])), 0.95f);
}

TEST_P(EffectsOnEachTier, ShadowsNeedTheMediumTierAndOnRidesTheBest) {
    const auto isCasting = [] { return !engine::Projector::Live().empty(); };
    Spawn({0, 0, 30});
    EXPECT_EQ(isCasting(), AtLeast(Medium));
    View().DisableShadows();
    EXPECT_FALSE(isCasting());

    View().DisableShadowsBeforeRegister();
    // An animal spawned after this call has a shadow only on the best tier, although the medium
    // tier gave one to the animal before it.
    Spawn({0, 0, 30});
    EXPECT_EQ(isCasting(), AtLeast(Hight));
}

TEST_F(EffectsTest, BothBlursSoftenAnEdgeAndLeaveTheRestAlone) {
    SceneObject& rig = *world->Find("Rig");
    // The ground ends at z = 300, and this point is just above that edge, in a sky without red.
    // Any red found here after a blur has come over from the ground.
    const Vec3 horizon(0, 2.5f, 300);
    EXPECT_EQ(RedAt(Graphics::Get().Capture(), horizon), 0);

    auto& fast = rig.AddComponent<FastBlur>();
    fast.blurShader = engine::Shader::Find("Hidden/FastBlur");
    const engine::Image blurred = Graphics::Get().Capture();
    EXPECT_GT(RedAt(blurred, horizon), 0.1f);
    EXPECT_GT(RedAt(blurred, {0, 0, 10}), 0.98f);
    // The first blur is removed so that the second has to soften the edge by itself.
    fast.DestroyNow();

    rig.AddComponent<BlurShadow>().Iterations = 20;
    RunFrames();
    EXPECT_GT(RedAt(Graphics::Get().Capture(), horizon), 0.1f);
}

TEST_F(EffectsTest, TheFastBlurIsKeptWhileTheViewHoldsAndRedoneForNewSettings) {
    auto& fast = world->Find("Rig")->AddComponent<FastBlur>();
    fast.blurShader = engine::Shader::Find("Hidden/FastBlur");
    const Vec3 horizon(0, 2.5f, 300);
    const float blurred = RedAt(Graphics::Get().Capture(), horizon);
    const int draws = Graphics::Get().Counts().draws;

    EXPECT_EQ(RedAt(Graphics::Get().Capture(), horizon), blurred);
    // The same view again gives the same picture with fewer draws, because the blur is reused. A
    // new blur size must bring the count back to that of the first capture.
    EXPECT_LT(Graphics::Get().Counts().draws, draws);
    fast.blurSize *= 2;
    EXPECT_NE(RedAt(Graphics::Get().Capture(), horizon), blurred);
    EXPECT_EQ(Graphics::Get().Counts().draws, draws);
}

TEST_P(EffectsOnEachTier, SceneryIsFittedToTheDevice) {
    Graphics::Get().environment.fog = true;
    Build(R"(
OpenOrCloseWidget: {array: [Bushes], lowArray: [Flowers]}
children:
  - {name: Bushes, active: false}
  - {name: Flowers}
  - {name: Soil, MeshRenderer: {mesh: Quad, material: {shader: Diffuse}}, ChangeShader: }
  - {name: Tree, MeshRenderer: {mesh: Quad, material: {shader: Diffuse}}, TreeshaderControl: }
  - {name: Gun, MeshRenderer: {mesh: Quad, material: {shader: Diffuse}}, ChangeWeaponShader: }
  - {name: Eye, Camera: , Skybox: , ChangeSkybox: , CullDistance: }
  - name: Rock
    layer: 21
    MeshRenderer: {mesh: Quad, material: {shader: Mobile/MyDiffuse}}
    ShaderLodSet:
    ChangeLayer:
)");
    RunFrames(2);

    // Bushes start switched off and must be turned on from Low upwards, while Flowers start on and
    // must be hidden below Medium.
    EXPECT_EQ(Shown("Bushes") != nullptr, AtLeast(Low));
    EXPECT_EQ(Shown("Flowers") != nullptr, AtLeast(Medium));
    // Only Low loses its fog. The lowest tier keeps it, so AtLeast cannot express this rule.
    EXPECT_EQ(Graphics::Get().environment.fog, GetParam() != Low);
    // The tier's value is the index here, so the four names must stay in the order of the
    // enumerators.
    const char* soil[] = {"Mobile/MyDiffuse", "Diffuse", "Scenery/Ground", "Scenery/Ground"};
    EXPECT_EQ(MaterialOf(Shown("Soil")).ShaderName(), soil[static_cast<int>(GetParam())]);
    EXPECT_EQ(MaterialOf(Shown("Tree")).ShaderName() == "Transparent/Diffuse", !AtLeast(Medium));
    EXPECT_EQ(MaterialOf(Shown("Gun")).ShaderName() == "Specular", AtLeast(Medium));
    const Camera& eye = *Shown("Eye")->GetComponent<Camera>();
    EXPECT_EQ(eye.clear == Camera::Clear::Sky, AtLeast(Low));
    EXPECT_EQ(eye.cullDistances[13], 50);
    EXPECT_EQ(MaterialOf(Shown("Rock")).shader->maximumDetail, AtLeast(Low) ? 301 : 201);
    EXPECT_EQ(Shown("Rock")->Layer(), 0);
}

TEST_P(EffectsOnEachTier, OnlyTheMenuTakesItsLightAndFogFromTheMask) {
    constexpr std::string_view kLamp =
        "{name: Lamp, Light: , LightCullMask: {mainSceneMask: [0, 9], ambientcolor: 404040, "
        "orginaAmbientColor: FFFFFF}}";
    Graphics::Get().environment.fog = false;
    Build(kLamp);
    RunFrames();
    EXPECT_NE(Shown("Lamp")->GetComponent<engine::Light>()->cullingMask, engine::LayerMask({0, 9}));
    EXPECT_FALSE(Graphics::Get().environment.fog);

    // The same lamp changed neither the mask nor the fog when it was built into the field. Loaded
    // as the scene MainLamp, it must set its mask and ambient colour, and on the best tier the fog
    // too.
    AddFile("Scenes/MainLamp.scene.yaml", fmt::format("children: [{}]", kLamp));
    engine::SceneLoader::Get().Load("MainLamp");
    RunSeconds(1);
    EXPECT_EQ(Shown("Lamp")->GetComponent<engine::Light>()->cullingMask, engine::LayerMask({0, 9}));
    EXPECT_EQ(Graphics::Get().environment.ambient, Color::FromHex(0x404040));
    EXPECT_EQ(Graphics::Get().environment.fog, AtLeast(Hight));
    LightCullMask::Instance()->SetAmbientColor(true);
    EXPECT_EQ(Graphics::Get().environment.ambient, engine::kWhite);
}

/// The stand-in must be there before the game is wired.
struct BirdMission : HunterServices {
    // The pointer leads to the member itself, so a test can alter the mission and objects built
    // later see the change.
    const LevelData* CurrentMission() override { return &level; }

    LevelData level;
};
// Bases are constructed in the order written here, so BirdMission exists when the constructor of
// EffectsTest launches the game. Swapping the two would break that.
class MissionDecorTest : protected BirdMission, public EffectsTest {};

TEST_F(MissionDecorTest, TheMissionChoosesExtraPiecesAndBirdsClearTheirSky) {
    level.ScenceName = "scene_desert_dunes_day";
    Build("{OpenOrCloseWidget: , children: [{name: Kept, DecorateClose: }]}");
    RunFrames();
    EXPECT_TRUE(Shown("desert_dunes_undergrowth"));

    // Kept was started before the mission turned to birds and stays, while Flock starts afterwards
    // and closes itself.
    level.animType = AnimalData::AnimalType::Bird;
    Build("{name: Flock, DecorateClose: }");
    RunFrames();
    EXPECT_TRUE(Shown("Kept"));
    EXPECT_FALSE(Shown("Flock"));
}

}  // namespace
}  // namespace kestrova
