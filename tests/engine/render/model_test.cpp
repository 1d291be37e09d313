/*
 * Builds a small skinned glTF model in memory and checks how it is loaded, posed, skinned, drawn
 * and, when damaged, refused. The JSON in kFlag describes the model, and Glb appends the binary
 * buffer its offsets point into, so the two must change together. The Model fixture stores the
 * sound file as Flag.glb, while Try loads altered versions and checks their errors. Loading
 * negates x, which is why expected positions have the opposite sign to those in the JSON.
 */
#include <random>

#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/picture_test.h"

namespace engine {
namespace {

using support::LooksLike;
using testing::HasSubstr;

/// A red flag: one triangle facing glTF's -z, whose tip follows the bone "Tip". The clip "Wave"
/// takes that bone 2 along glTF's +x.
constexpr std::string_view kFlag = R"({
"asset": {"version": "2.0"},
"scenes": [{"nodes": [0, 2]}],
"nodes": [{"name": "Pole", "children": [1], "extras": {"layer": 9, "tag": "Mast"}},
          {"name": "Tip", "translation": [1, 2, 0], "rotation": [0, 0.6, 0, 0.8]},
          {"name": "Cloth", "mesh": 0, "skin": 0, "extras": {"range": [0, 90], "foreign": 1}}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2},
                            "indices": 3, "material": 0}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}},
               "extras": {"shader": "Unlit/Texture", "properties": {"_Color": [1, 0, 1]}}}],
"textures": [{"source": 0}],
"images": [{"bufferView": 1, "mimeType": "image/png"}],
"skins": [{"joints": [0, 1], "inverseBindMatrices": 4}],
"animations": [{"name": "Wave", "extras": {"loop": true},
                "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}],
                "samplers": [{"input": 5, "output": 6}]}],
"accessors": [
  {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
  {"bufferView": 0, "byteOffset": 36, "componentType": 5121, "count": 3, "type": "VEC4"},
  {"bufferView": 0, "byteOffset": 48, "componentType": 5121, "count": 3, "type": "VEC4",
   "normalized": true},
  {"bufferView": 0, "byteOffset": 60, "componentType": 5121, "count": 3, "type": "SCALAR"},
  {"bufferView": 0, "byteOffset": 64, "componentType": 5126, "count": 2, "type": "MAT4"},
  {"bufferView": 0, "byteOffset": 192, "componentType": 5126, "count": 2, "type": "SCALAR"},
  {"bufferView": 0, "byteOffset": 200, "componentType": 5126, "count": 2, "type": "VEC3"}],
"bufferViews": [{"buffer": 0, "byteLength": 224},
                {"buffer": 0, "byteOffset": 224, "byteLength": 128}],
"buffers": [{"byteLength": 352}]
})";

// Copies the values as they lie in memory, so T must be trivially copyable and without padding.
// The file format is little-endian, and so the host must be too.
template <class T>
std::string Bytes(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

// Wraps the JSON and its buffer into a binary glTF: a 12 byte header, then a JSON chunk and a
// binary chunk, each preceded by its length and type.
std::string Glb(std::string json) {
    // The cloth's inverse bind matrix must undo the Tip node's own pose, or the flag would be bent
    // at rest. This constructor takes w first, while the JSON puts it last.
    const Mat4 tip = Compose({1, 2, 0}, Quat(0.8f, 0, 0.6f, 0), Vec3(1));
    // The order and sizes must match the accessors: positions end at byte 36, joints at 48,
    // weights at 60, indices with one filler byte at 64, matrices at 192, times at 200 and
    // translations at 224, where the picture starts. Only the second vertex names joint 1, the
    // tip.
    std::string buffer = Bytes<Vec3>({{-1, 0, 0}, {1, 2, 0}, {1, 0, 0}}) +
                         Bytes<std::uint8_t>({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}) +
                         Bytes<std::uint8_t>({255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}) +
                         Bytes<std::uint8_t>({0, 1, 2, 0}) +
                         Bytes<Mat4>({Mat4(1), glm::inverse(tip)}) + Bytes<float>({0, 1}) +
                         Bytes<Vec3>({{1, 2, 0}, {3, 2, 0}}) + Image(1, 1, {1, 1, 0}).ToPng();
    // Fills the space after the picture with zeros up to the declared length; a picture over 128
    // bytes would be cut.
    buffer.resize(352);
    // Chunks must be a multiple of four bytes long, and JSON is padded with spaces: 1501 bytes
    // become 1504.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::size_t number) {
        return Bytes({static_cast<std::uint32_t>(number)});
    };
    // The type of the binary chunk is four bytes ending in a zero, which a plain literal would
    // lose when appended.
    const std::string chunks =
        word(json.size()) + "JSON" + json + word(buffer.size()) + "BIN" + '\0' + buffer;
    // The total counts the 12 bytes of this header as well.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

MATCHER_P(IsAt, wanted, "") {
    return glm::distance(arg, wanted) < 1e-4f;
}

class Model : public support::PictureTest {
protected:
    Model() { AddFile("Flag.glb", Glb(std::string(kFlag))); }

    // Sets the time and samples at once, so the bones take their pose without any frame being run.
    static void PoseAt(SceneObject& flag, float time) {
        auto& player = *flag.GetComponent<ClipPlayer>();
        player.Play("Wave")->time = time;
        player.Sample();
    }

    /// Null when it is refused, which must be with one error that names the file.
    std::shared_ptr<Template> Try(std::string_view bytes) {
        // A new name for each attempt keeps an earlier result from being returned again.
        const std::string path = fmt::format("Damaged{}", ++tries_);
        AddFile(path + ".glb", bytes);
        auto model = Resources::Get().Load<Template>(path);
        if (!model) {
            EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr(path + ".glb")));
        }
        // The next attempt expects exactly one error, so it has to start with an empty log.
        log.errors.clear();
        return model;
    }

private:
    int tries_ = 0;
};

TEST_F(Model, LoadsMirroredWithItsExtrasAndClips) {
    SceneObject& flag = *Instantiate("Flag");
    const SceneObject& tip = *flag.FindChild("Pole/Tip");
    EXPECT_EQ(flag.name, "Flag");
    EXPECT_EQ(tip.Parent()->tag, "Mast");
    // The layer is set on the pole alone and must reach its child.
    EXPECT_EQ(tip.Layer(), 9);
    EXPECT_THAT(tip.Position(), IsAt(Vec3(-1, 2, 0)));
    // The rotation is 2 * atan(0.6 / 0.8), about 73.7° around y, with sine 0.96 and cosine 0.28;
    // mirroring turns the x negative.
    EXPECT_THAT(tip.Forward(), IsAt(Vec3(-0.96f, 0, 0.28f)));
    EXPECT_EQ(flag.GetComponent<ClipPlayer>()->Find("Wave")->wrap, WrapMode::Loop);

    const auto& cloth = *flag.GetComponentInChildren<SkinnedRenderer>();
    // The range comes from the extras, where the unknown key beside it must do no harm.
    EXPECT_EQ(cloth.range, Vec2(0, 90));
    EXPECT_EQ(cloth.mesh, Resources::Get().Load<Mesh>("Flag"));
}

TEST_F(Model, LoadsLighterLevelsApartFromTheSubmeshesAndTheirMaterials) {
    // Gives the flag's only mesh a second primitive marked as level 1. Doubled braces are how fmt
    // writes a single one.
    const auto withLevel = [](std::string_view attributes, std::string_view error) {
        return Glb(ReplaceAll(kFlag, R"("material": 0}]}],)",
                              fmt::format(R"("material": 0}}, {{"attributes": {}, "indices": 3,
                                           "material": 0, "extras": {{"level": 1, "error": {}}}}}]}}],)",
                                          attributes, error)));
    };
    AddFile("Pennant.glb", withLevel(R"({"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2})", "0.25"));
    const auto& pennant = *Instantiate("Pennant")->GetComponentInChildren<SkinnedRenderer>();
    const MeshData& data = pennant.mesh->Data();
    // The level must count neither as a submesh nor as a further material.
    EXPECT_EQ(pennant.materials.size(), 1);
    EXPECT_EQ(pennant.mesh->SubmeshCount(), 1);
    EXPECT_EQ(data.indices.size(), 3);
    ASSERT_EQ(data.levels.size(), 1);
    EXPECT_FLOAT_EQ(data.levels[0].error, 0.25f);
    EXPECT_EQ(data.levels[0].indices, data.indices) << "mirrored as they are";
    EXPECT_THAT(Resources::Get().Load<Mesh>("Flag")->Data().levels, testing::IsEmpty());

    // Accessor 6 holds other points than the base primitive uses, but a level may only bring its
    // own indices.
    EXPECT_EQ(Try(withLevel(R"({"POSITION": 6})", "0.25")), nullptr) << "its own vertices";
    EXPECT_EQ(Try(withLevel(R"({"POSITION": 0})", "-1")), nullptr) << "a negative error";
}

TEST_F(Model, SkinAndBoundsFollowTheInstancesOwnOrBorrowedBones) {
    SceneObject& flag = *Instantiate("Flag");
    SceneObject& other = *Instantiate("Flag");
    flag.SetPosition({0, 0, 10});
    PoseAt(flag, 0.5f);

    auto& cloth = *flag.GetComponentInChildren<SkinnedRenderer>();
    std::vector<Vec3> points;
    cloth.Skin(points);
    // Halfway through the clip the tip is at x 2, mirrored to -2. The other two corners follow the
    // pole and keep their place, and all are in world space, so z is 10.
    EXPECT_THAT(points, testing::ElementsAre(IsAt(Vec3(1, 0, 10)), IsAt(Vec3(-2, 2, 10)),
                                             IsAt(Vec3(-1, 0, 10))));
    EXPECT_THAT(cloth.WorldBounds().min, IsAt(Vec3(-2, 0, 10)));
    EXPECT_THAT(cloth.WorldBounds().max, IsAt(Vec3(1, 2, 10)));

    // The other flag is neither moved nor posed, so its tip is still at -1, 2, 0 and pulls the
    // corner back to z 0.
    cloth.bones[1] = other.Find("Tip");
    cloth.Skin(points);
    EXPECT_THAT(points[1], IsAt(Vec3(-1, 2, 0)));
    EXPECT_FLOAT_EQ(cloth.WorldBounds().min.z, 0);

    // The bounds have to notice a moved bone without Skin being called in between.
    other.Find("Tip")->SetPosition({-1, 2, -5});
    EXPECT_FLOAT_EQ(cloth.WorldBounds().min.z, -5);

    other.DestroyNow();
    cloth.Skin(points);
    // With its bone destroyed, the corner returns to its rest place relative to the flag, x -1,
    // not to the -2 of the flag's own posed tip.
    EXPECT_THAT(points[1], IsAt(Vec3(-1, 2, 10)));
    EXPECT_THAT(cloth.WorldBounds().min, IsAt(Vec3(-1, 0, 10)));

    // The bounds must still follow the flag itself while a bone is missing.
    flag.SetPosition({0, 0, 20});
    EXPECT_THAT(cloth.WorldBounds().max, IsAt(Vec3(1, 2, 20)));
}

TEST_F(Model, IsDrawnFacingTheRightWayInItsPose) {
    Build("{position: [0, 0, -5], Camera: {orthographic: true, orthographicSize: 4}}");
    SceneObject& flag = *Instantiate("Flag");
    // The view is 4 units to each side of the middle, so 8 units span the picture.
    const auto colorAt = [&](float x, float y) { return At(0.5f + x / 8, 0.5f + y / 8); };
    Capture();
    // The yellow texture 1, 1, 0 times the colour 1, 0, 1 leaves red. This point lies inside the
    // triangle at rest, the next one only once the tip has moved.
    EXPECT_THAT(colorAt(-0.7f, 1.3f), LooksLike({1, 0, 0}));
    EXPECT_THAT(colorAt(-1.5f, 1), LooksLike(kBlack));
    // Just short of the clip's end at 1, where a loop starts over.
    PoseAt(flag, 0.99f);
    Capture();
    EXPECT_THAT(colorAt(-0.7f, 1.3f), LooksLike(kBlack));
    EXPECT_THAT(colorAt(-1.5f, 1), LooksLike({1, 0, 0}));
}

TEST_F(Model, AMalformedOneIsRefusedByName) {
    // Each pair is a piece of kFlag and what replaces it. A node becomes its own child, or a joint
    // drops out of the scene. Moved to 48, the indices read weights of 255; moved to 204, the
    // translations overrun their view and the times run backwards from 2 to 0. The huge count is
    // 2^58 + 1, which at 64 bytes a matrix wraps round to just 64. At 220 the picture starts four
    // bytes early.
    const std::pair<const char*, const char*> faults[] = {
        {R"("children": [1])", R"("children": [0])"},
        {R"("children": [1])", R"("children": [7])"},
        {R"("children": [1],)", ""},
        {R"("mesh": 0)", R"("mesh": 1)"},
        {R"("layer": 9)", R"("layer": 99)"},
        {R"("POSITION": 0)", R"("POSITION": 5)"},
        {R"("POSITION": 0)", R"("POSITION": 70)"},
        {R"("indices": 3)", R"("indices": 3, "mode": 1)"},
        {R"("byteOffset": 60)", R"("byteOffset": 48)"},
        {R"("byteOffset": 200)", R"("byteOffset": 204)"},
        {R"("byteOffset": 192)", R"("byteOffset": 204)"},
        {R"("count": 2, "type": "MAT4")", R"("count": 288230376151711745, "type": "MAT4")"},
        {R"("byteLength": 224)", R"("byteLength": 999)"},
        {R"("byteOffset": 224)", R"("byteOffset": 220)"},
        {R"("joints": [0, 1])", R"("joints": [0])"},
        {R"([1, 2, 0])", R"([1, 2])"},
        {R"("sampler": 0)", R"("sampler": 1)"},
        {"Unlit/Texture", "Unheard/Of"},
        {R"("asset":)", R"("asset")"},
    };
    for (const auto& [sound, faulty] : faults) {
        // If the piece were no longer in kFlag, nothing would be replaced and an intact model
        // would be tested.
        ASSERT_THAT(kFlag, HasSubstr(sound));
        EXPECT_EQ(Try(Glb(ReplaceAll(kFlag, sound, faulty))), nullptr) << faulty;
    }
    const std::string whole = Glb(std::string(kFlag));
    // An empty file, one that ends inside the first chunk's length, and one whose last chunk is
    // four bytes short.
    for (const std::size_t length : {std::size_t{0}, std::size_t{15}, whole.size() - 4}) {
        EXPECT_EQ(Try(whole.substr(0, length)), nullptr) << length;
    }
}

TEST_F(Model, RandomDamageIsRefusedOrHarmless) {
    const std::string whole = Glb(std::string(kFlag));
    // The fixed seed repeats the same damage on every run.
    std::minstd_rand random(1);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        // Digits mostly, since other damage rarely gets past the JSON parser.
        std::string bytes = whole;
        // A digit is always found: the JSON starts at byte 20, so its last number lies beyond the
        // furthest starting place.
        const std::size_t place = bytes.find_first_of("0123456789", random() % kFlag.size());
        bytes[place] = "-0123456789"[random() % 11];
        // The buffer is the last 352 bytes, so this hits any byte of it.
        bytes[bytes.size() - 1 - random() % 352] = static_cast<char>(random());

        const auto model = Try(bytes);
        refused += model ? 0 : 1;
        if (!model) continue;
        std::vector<Vec3> points;
        // A damaged model that was accepted must also survive being instantiated and skinned,
        // where a bad joint or index would be used.
        for (auto* cloth : Instantiate(*model).GetComponentsInChildren<SkinnedRenderer>()) {
            cloth->Skin(points);
        }
    }
    // Shows that the damage has an effect; if nearly all rounds were accepted, the test would
    // prove little.
    EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace engine
