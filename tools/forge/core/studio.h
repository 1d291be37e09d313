#pragma once

#include <memory>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "forge/core/job.h"

namespace engine {
class Camera;
class Engine;
class Light;
}  // namespace engine

namespace forge {

using engine::SceneObject;

/// Where the camera stands and what it takes in.
struct Shot {
    /// Looks at the middle of `bounds` from the direction `from`, just far enough off to hold them.
    static Shot Framing(const Bounds& bounds, Vec3 from, glm::ivec2 size, float fieldOfView = 25);

    Vec3 eye{0, 1, -5};
    Vec3 target{0};
    Vec3 up = kUp;
    glm::ivec2 size{640, 480};
    float fieldOfView = 40;  ///< Vertical.
    /// Where there is no sky. With an alpha below 1 the picture is a cut-out, and has no sky.
    Vec4 background = Rgba(0x8DA3B4);
    /// Drawn this many times larger and scaled down. 1 is what a player without a GPU sees.
    int oversampling = 2;
    float nearPlane = 0.05f;
    float farPlane = 3000;
};

/// The game's engine without a window, for taking pictures of what has been forged.
///
///     Studio studio(job);
///     SceneObject& kudu = studio.Place("Models/kudu");
///     Studio::Pose(kudu, "Run", 0.25f);
///     sheet.Add("kudu", studio.Shoot(Shot::Framing(Studio::Measure(kudu), kRight, {480, 360})));
///
/// Only later jobs and sheets may make one, and one at a time. While it lives, the engine's
/// services can be used directly. The game's own components are left out of what it loads, and
/// whatever the engine logs as an error is thrown by the next call.
class Studio {
public:
    /// Starts empty, with a warm sun and a blue sky's light.
    explicit Studio(Job& job);
    ~Studio();

    /// Back to how it started.
    void Clear();
    /// Replaces everything, the studio's light too, by a scene. Its cameras are not used.
    void LoadScene(std::string_view name);
    /// Adds an instance of a template or model.
    SceneObject& Place(std::string_view resource, Vec3 position = Vec3(0), float yaw = 0);
    /// Adds a level disc around the origin, to judge footing by.
    SceneObject& AddFloor(float radius, Vec3 color = Rgb(0x6F7A55));
    /// The studio's own sun; null after `LoadScene`.
    engine::Light* Sun() const;

    /// Holds the first clip player in or below `object` at a share, 0..1, of a clip.
    static void Pose(SceneObject& object, std::string_view clip, float progress);
    /// Runs the engine, for particles and whatever else moves by itself.
    void Advance(float seconds);
    /// Around everything of `object` that is drawn, as it is now posed.
    static Bounds Measure(SceneObject& object);

    Image Shoot(const Shot& shot);

private:
    void ThrowLoggedError();

    std::unique_ptr<engine::Engine> engine_;
    engine::Ref<engine::Light> sun_;
    std::string error_;
    engine::Log::Listener listener_;
};

}  // namespace forge
