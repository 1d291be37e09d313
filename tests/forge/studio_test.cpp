/*
 * Checks the studio and the model encoder against one tiny model built in memory. The fixture
 * writes that model and a template that points to it into a temporary folder, and the studio tests
 * place the template, pose it and measure or photograph it. The encoder test needs no folder: it
 * spoils one value of the model and expects an exception whose text tells which part or clip is at
 * fault.
 */
#include "forge/core/studio.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/resources/resources.h"
#include "forge/core/glb.h"
#include "forge/core/shapes.h"

namespace forge {
namespace {

/// A red block, two along x, on a bone that the clip "Swing" turns a quarter to the right.
Model Signpost() {
    Model model;
    const int post = model.AddNode("Post", kNone, {.position = {1, 0, 0}});
    const int material = model.AddMaterial(
        {.shader = "Unlit/Texture", .properties = {{"_Color", Vec4(1, 0, 0, 1)}}});
    const int sign = model.AddPart("Sign", {{shapes::Box({3, 0, 0}, Vec3(1)), material}});
    model.nodes[sign].skin = model.AddSkin({post});

    Clip& swing = model.clips.emplace_back(Clip{"Swing"});
    for (const float time : {0.0f, 0.5f, 1.0f}) {
        swing.tracks[post].rotations.Add(time, AxisAngle(kUp, 90 * time));
    }
    return model;
}

class StudioTest : public testing::Test {
protected:
    StudioTest() {
        job.Write("Models/signpost", Signpost());
        job.Write("Sign", Yaml{{"template", "Models/signpost"}, {"OfTheGame", {{"size", 1}}}});
    }

    engine::TemporaryFolder folder;
    // Declared after the folder because its initialiser reads the folder's path, and members are
    // built in this order.
    Job job{folder.Path(), folder.Path(), {folder.Path(), engine::ShippedContentFolders().front()}};
};

TEST_F(StudioTest, AModelComesBackInTheGamesCoordinates) {
    Studio studio(job);
    SceneObject& sign = studio.Place("Sign");
    EXPECT_LT(glm::distance(Studio::Measure(sign).Center(), Vec3(3, 0, 0)), 1e-4f);
    Studio::Pose(sign, "Swing", 1);
    // The block sits 2 along x from its bone at (1, 0, 0). A quarter turn makes that offset (0, 0,
    // -2), hence (1, 0, -2).
    EXPECT_LT(glm::distance(Studio::Measure(sign).Center(), Vec3(1, 0, -2)), 1e-4f);
    EXPECT_THROW(studio.Place("Nothing"), std::runtime_error);
}

TEST_F(StudioTest, ACutOutIsClearAroundItsSubject) {
    Studio studio(job);
    studio.Place("Sign");
    const Image image = studio.Shoot(
        {.eye = {2, -1, -6}, .target = {2, -1, 0}, .size = {40, 40}, .background = Vec4(0)});
    // The camera aims at (2, -1) and the block is at (3, 0). A picture mirrored sideways would
    // show it at (10, 10), and one upside down at (29, 29), so those two must be clear.
    EXPECT_LT(glm::distance(image.At(29, 10), Vec4(1, 0, 0, 1)), 0.02f) << "up and to the right";
    EXPECT_EQ(image.At(10, 10).a, 0);
    EXPECT_EQ(image.At(29, 29).a, 0);
}

TEST(Glb, AnUnsoundModelIsRefusedByName) {
    // The skin has one bone, so index 1 is out of range. The last key moved to 0.5 gives times 0,
    // 0.5, 0.5, which no longer rise.
    const std::pair<void (*)(Model&), const char*> cases[] = {
        {[](Model& model) { model.meshes[0][0].mesh.vertices[0].position.y = NAN; }, "'Sign'"},
        {[](Model& model) { model.meshes[0][0].mesh.Bind(1); }, "'Sign' follows a bone"},
        {[](Model& model) { model.clips[0].tracks[0].rotations.times[2] = 0.5f; }, "'Swing'"},
    };
    for (const auto& fault : cases) {
        // A fresh model for each case, or the first fault would still be there to answer for the
        // next.
        Model model = Signpost();
        fault.first(model);
        EXPECT_THAT([&] { EncodeGlb(model); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace forge
