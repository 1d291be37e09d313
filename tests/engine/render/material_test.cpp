/*
 * Checks how renderers share and copy materials, how faulty assets are reported, that shaders
 * compile, and how textures are sampled and recycled. The tests write small files, load them by
 * name and compare the result, sometimes with what the GPU draws. A logged error fails a test, so
 * those that provoke errors take them out of the log while checking them.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/picture_test.h"

namespace engine {
namespace {

using support::LooksLike;
using testing::ElementsAre;
using testing::HasSubstr;

using Materials = support::PictureTest;
using Textures = support::PictureTest;

TEST_F(Materials, AreSharedUntilARendererAsksForItsOwnAndSurviveAShaderSwap) {
    AddFile("Bark.material.yaml", "{shader: Diffuse, properties: {_Unread: 2, _MainTex: grey}}");
    // The tilde is a YAML null, so copying the materials has to cope with an empty slot.
    SceneObject& tree = Build("MeshRenderer: {materials: [Bark, ~, {shader: Specular}]}");
    Renderer& first = *tree.GetComponent<Renderer>();
    Renderer& second = *Instantiate(tree).GetComponent<Renderer>();
    EXPECT_EQ(first.materials, second.materials);

    const Renderer::Materials own = second.OwnMaterials();
    // Asking again must return the same copies, or changes made through the first result would be
    // lost.
    EXPECT_EQ(second.OwnMaterials(), own);
    own[0]->shader = Shader::Find("Transparent/Diffuse");
    own[0]->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(own[0]->ShaderName(), "Transparent/Diffuse");
    // The queue follows the new shader, while the values set under the old one stay.
    EXPECT_EQ(own[0]->Queue(), queue::kTransparent);
    EXPECT_EQ(own[0]->GetFloat("_Unread"), 2);
    EXPECT_EQ(own[0]->MainTexture(), Texture::Plain("grey"));
    // Tiling and offset share one vector: scale 1, 1 first, then offset 0.5, 0.
    EXPECT_EQ(own[0]->GetVector("_MainTexTiling"), Vec4(1, 1, 0.5f, 0));
    EXPECT_EQ(first.SharedMaterial()->ShaderName(), "Diffuse");

    // Swapped out and handed back, the copies are still the renderer's own.
    second.materials = first.materials;
    // The renderer holds shared materials again, so it must not pass one off as its own.
    EXPECT_NE(second.OwnMaterial(), first.SharedMaterial());
    second.SetOwnMaterials(own);
    EXPECT_EQ(second.OwnMaterials(), own);
}

TEST_F(Materials, FaultyFilesAreRefusedWithTheirPlace) {
    AddFile("Shaders/Misspelt.shader.yaml", "vertex: x\nfragment: x\nblend: Alfa");
    AddFile("Shaders/Lacking.shader.yaml", "fragment: x\nvertex: '#include \"Nothing\"'");
    AddFile("Lost.material.yaml", "shader: Diffuse\nproperties:\n  _MainTex: Nowhere");
    EXPECT_EQ(Shader::Find("Misspelt"), nullptr);
    EXPECT_EQ(Shader::Find("Lacking"), nullptr);
    EXPECT_EQ(Resources::Get().Load<Material>("Lost"), nullptr);
    // Expects exactly three errors, in the order of the loads above.
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(HasSubstr("Misspelt.shader.yaml:3"), HasSubstr("Lacking.shader.yaml:2"),
                            HasSubstr("Lost.material.yaml:3")));
}

/// A shader that fails logs an error, which fails the test.
TEST_F(Materials, EveryShippedShaderCompiles) {
    Build("Camera: {}");
    auto& quad =
        *Build("{position: [0, 0, 2], MeshRenderer: {mesh: Quad}}").GetComponent<Renderer>();
    const std::vector<std::string> paths = Resources::Get().List("Shaders", ".shader.yaml");
    // An empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto material = std::make_shared<Material>(Resources::Get().Load<Shader>(path));
        ASSERT_TRUE(material->shader) << path;
        quad.SetSharedMaterial(material);
        Capture();
        // Switches stay on once set, so later captures test them in combination with the earlier
        // ones.
        for (const Shader::Switch& option : material->shader->Switches()) {
            material->SetFloat(option.property, 1);
            Capture();
        }
    }
}

TEST_F(Textures, TheCpuSamplesWhatTheGpuDoes) {
    Image image(2, 2, kBlack);
    image.At(0, 0) = Pixel::From({1, 0, 0});
    image.At(1, 1) = Pixel::From({0, 1, 1});
    AddFile("Mask.png", image.ToPng());
    const auto mask = Resources::Get().Load<Texture>("Mask");
    // Halfway between the centres of the red texel at 0.25 and the black one at 0.75, in the first
    // row, so half of the red is left.
    EXPECT_THAT(mask->Sample({0.5f, 0.25f}), LooksLike({0.5f, 0, 0}));

    const auto target = Graphics::Get().Temporary(8, 8);
    for (const Wrap wrap : {Wrap::Repeat, Wrap::Clamp, Wrap::RepeatU}) {
        mask->sampling.wrap = wrap;
        Graphics::Get().Blit(*mask, *target);
        const Image drawn = Graphics::Get().Read(*target);
        // The corner pixel's centre lies at 0.5 / 8 = 0.0625, outside the first texel centre at
        // 0.25, so filtering reaches across the edge and the wrap mode matters.
        for (const glm::ivec2& place : {glm::ivec2(0, 0), {3, 1}, {7, 4}, {5, 7}}) {
            // Adding a half samples at the pixel's centre, as the GPU does when it fills the
            // target.
            EXPECT_THAT(mask->Sample((Vec2(place) + 0.5f) / 8.0f),
                        LooksLike(drawn.At(place.x, place.y).ToColor()))
                << EnumName(wrap) << place.x;
        }
    }
}

TEST_F(Textures, ADamagedPictureIsReportedByName) {
    const std::string png = Image(16, 16, kWhite).ToPng();
    AddFile("Text.png", "not a picture");
    AddFile("Short.png", png.substr(0, png.size() - 20));
    // Overwrites the start of the compressed data but keeps the length, so the chunks can still be
    // walked.
    AddFile("Garbled.png", std::string(png).replace(png.find("IDAT") + 4, 4, "????"));
    EXPECT_EQ(Resources::Get().Load<Texture>("Text"), nullptr);
    EXPECT_EQ(Resources::Get().Load<Texture>("Short"), nullptr);
    // Unlike the other two, this one still yields a texture, which samples as mid grey, besides
    // its error.
    EXPECT_THAT(Resources::Get().Load<Texture>("Garbled")->Sample({0, 0}),
                LooksLike({0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(
        std::exchange(log.errors, {}),
        ElementsAre(HasSubstr("Text.png"), HasSubstr("Short.png"), HasSubstr("Garbled.png")));
}

TEST_F(Textures, TemporaryOnesAreReusedAndFreedWhenIdle) {
    Graphics& graphics = Graphics::Get();
    const std::size_t before = Texture::All().size();
    const auto held = graphics.Temporary(4, 4);
    // The owning pointer dies at the end of this statement, which makes the texture idle. The Ref
    // only watches it, and held keeps the first one in use.
    const Ref<RenderTexture> returned = graphics.Temporary(4, 4).get();
    EXPECT_NE(returned, held.get());
    EXPECT_EQ(graphics.Temporary(4, 4).get(), returned);
    // The third request reused the idle texture, so only two were added.
    EXPECT_EQ(Texture::All().size(), before + 2);

    // Nobody asks for the texture during these frames, so it must be freed and the Ref must read
    // null.
    for (int frame = 0; frame < 200; ++frame) graphics.DrawOffscreen();
    EXPECT_EQ(returned.Get(), nullptr);
}

}  // namespace
}  // namespace engine
