#include "engine/render/camera.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using Cameras = support::EngineTest;

TEST_F(Cameras, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    Camera& camera = *Build(R"(
position: [10, 2, 0]
rotation: [0, 90, 0]
scale: 3
Camera: {fieldOfView: 90, orthographicSize: 4}
)")
                          .GetComponent<Camera>();

    // Four ahead, two up and two to the right; the view is eight high there either way.
    const Vec3 world(14, 4, -2);
    const Vec3 screen(640 + 180, 360 + 180, 4);
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        camera.orthographic = orthographic;
        EXPECT_LT(glm::distance(camera.WorldToScreen(world), screen), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), world), 1e-4f);

        const Ray ray = camera.ScreenRay(Vec2(screen));
        EXPECT_NEAR(ray.origin.x, 10 + camera.nearPlane, 1e-4f);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-4f);

        const Vec4 clip = camera.WorldToClip() * Vec4(world, 1);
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
    const auto dormant = first.Clone();
    EXPECT_EQ(Camera::Main(), first.GetComponent<Camera>());
    first.SetActive(false);
    EXPECT_EQ(Camera::Main(), second.GetComponent<Camera>());
    second.DestroyNow();
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
