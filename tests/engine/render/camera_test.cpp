/*
 * Checks the camera's conversions between world, screen and clip space, the choice of the main
 * camera, and the level of detail picked for a mesh. The first test sends one point through each
 * conversion in both projections and expects the same pixel. The last feeds boxes at chosen
 * distances to a ViewCuller built from the camera's current settings.
 */
#include "engine/render/camera.h"

#include "engine/render/view_culler.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Cameras = support::EngineTest;

TEST_F(Cameras, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    // The camera looks along +x, so its right is -z. None of the expected values contains the
    // scale of 3, which must not affect the view.
    Camera& camera = *Build(R"(
position: [10, 2, 0]
rotation: [0, 90, 0]
scale: 3
Camera: {fieldOfView: 90, orthographicSize: 4}
)")
                          .GetComponent<Camera>();

    // Four ahead, two up and two to the right; the view is eight high there either way.
    const Vec3 world(14, 4, -2);
    // Eight units fill the 720 rows, 90 pixels to a unit, so two units lie 180 pixels from the
    // middle at (640, 360). The z is the distance ahead.
    const Vec3 screen(640 + 180, 360 + 180, 4);
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        camera.orthographic = orthographic;
        EXPECT_LT(glm::distance(camera.WorldToScreen(world), screen), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), world), 1e-4f);

        const Ray ray = camera.ScreenRay(Vec2(screen));
        // Rays start on the near plane, not at the camera, in both projections.
        EXPECT_NEAR(ray.origin.x, 10 + camera.nearPlane, 1e-4f);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-4f);

        const Vec4 clip = camera.WorldToClip() * Vec4(world, 1);
        // Dividing by w gives -1 to 1 across the view, which is then moved to 0 to 1 and scaled to
        // pixels.
        const Vec2 drawn = (Vec2(clip) / clip.w + 1.0f) / 2.0f * camera.PixelSize();
        EXPECT_LT(glm::distance(drawn, Vec2(screen)), 0.01f);
        EXPECT_LT(camera.WorldToViewport({0, 2, 0}).z, 0) << "behind";
    }
}

TEST_F(Cameras, TheMainOneIsTaggedAndLive) {
    Build("Camera: {}");
    EXPECT_EQ(Camera::Main(), nullptr);
    SceneObject& first = Build("{tag: MainCamera, Camera: {}}");
    SceneObject& second = Build("{tag: MainCamera, Camera: {}}");
    // The copy carries the tag and a camera too, but it is not live and must not be chosen, not
    // even when no other is left.
    const auto dormant = first.Clone();
    EXPECT_EQ(Camera::Main(), first.GetComponent<Camera>());
    first.SetActive(false);
    EXPECT_EQ(Camera::Main(), second.GetComponent<Camera>());
    second.DestroyNow();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, ChooseTheCoarsestLevelWhoseErrorStaysUnderHalfAPixel) {
    // Through a 50 degree view on the 720 rows of the screen, half a pixel is 0.0065 at 10 ahead.
    MeshData data;
    // Level 0 is the full mesh, and level n uses entry n - 1 here. The errors grow from one entry
    // to the next.
    data.levels = {{.error = 0.01f}, {.error = 0.04f}};
    const Mesh mesh(std::move(data));
    Camera& camera = *Build("Camera: {fieldOfView: 50}").GetComponent<Camera>();
    const auto small = std::make_shared<RenderTexture>("Small", RenderTexture::Layout{64, 64});

    // Half a pixel grows with the distance: 0.019 at 30 ahead allows the error of 0.01, and 0.065
    // at 100 also allows 0.04. Enlarging by 4 turns 0.01 into 0.04, too much at 30. In an
    // orthographic view only its height matters: 2 * 20 / 720 / 2 = 0.028 gives level 1.
    const struct {
        const char* name;
        float ahead;  // To the near side of a unit box.
        float fieldOfView = 50;
        float scale = 1;
        std::optional<float> orthographic = {};
        std::shared_ptr<RenderTexture> target = {};
        int level;
    } cases[] = {
        {.name = "near", .ahead = 10, .level = 0},
        {.name = "around it", .ahead = -0.5f, .level = 0},
        {.name = "further", .ahead = 30, .level = 1},
        {.name = "far", .ahead = 100, .level = 2},
        {.name = "far, zoomed in", .ahead = 100, .fieldOfView = 10, .level = 1},
        {.name = "further, zoomed in", .ahead = 30, .fieldOfView = 10, .level = 0},
        {.name = "further, enlarged", .ahead = 30, .scale = 4, .level = 0},
        {.name = "near, on a small target", .ahead = 10, .target = small, .level = 2},
        {.name = "orthographic, close up", .ahead = 100, .orthographic = 5, .level = 0},
        {.name = "orthographic, wider", .ahead = 1, .orthographic = 20, .level = 1},
        {.name = "orthographic, widest", .ahead = 1, .orthographic = 100, .level = 2},
    };
    for (const auto& test : cases) {
        camera.fieldOfView = test.fieldOfView;
        camera.orthographic = test.orthographic.has_value();
        camera.orthographicSize = test.orthographic.value_or(5);
        camera.target = test.target;
        // The box keeps its size even in the enlarged case, so there the scale acts through the
        // error alone.
        const Bounds box{Vec3(-0.5f, -0.5f, test.ahead), Vec3(0.5f, 0.5f, test.ahead + 1)};
        EXPECT_EQ(ViewCuller(camera).LevelOf(mesh, glm::scale(Mat4(1), Vec3(test.scale)), box),
                  test.level)
            << test.name;
    }
    // A mesh without levels stays at 0 however far away it is.
    EXPECT_EQ(ViewCuller(camera).LevelOf(Mesh(), Mat4(1), {Vec3(0, 0, 500), Vec3(1, 1, 501)}), 0);
}

}  // namespace
}  // namespace engine
