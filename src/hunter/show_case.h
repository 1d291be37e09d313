#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "framework/core/singleton.h"

namespace kestrova {

class Animal;

/// The unseen marker on which the mission's target is shown before the hunt, facing as it does.
class ShowCase final : public SingletonVelmor<ShowCase> {
public:
    static void Describe(Description<ShowCase>& type);

    void OnWake() override;

    /// The side from which the animal is seen; the first child unless it is set.
    Ref<SceneObject> cameraPointTransform;
};

/// The band of the picture's height, as shares from its bottom, in which the whole animal on show
/// must stand: the screen's panels cover what lies below or above it.
struct ShowCaseBand {
    float bottom = 0;
    float top = 1;
};

/// The camera's slow swing to and fro around the animal on show.
class ShowCaseSwing {
public:
    /// Stands far enough back that the animal, from hooves to horn tips, stays inside the band and
    /// the sides of `lens` through the whole swing.
    ShowCaseSwing(const ShowCase& marker, const Animal& animal, const engine::Camera& lens,
                  ShowCaseBand band = {});

    void Update(SceneObject& camera, float seconds);

private:
    Vec3 mlookPosition{0};
    Vec3 mLookOffset{0};
    float mLookYaw = 0;
    float rotationStartTime = 0;
    float directionFlag = 1;
};

/// By night the scene's lights give the animals more than the scenery, to keep them fair targets in
/// the hunt. The show-case is a picture of the night, so while it lasts they are dimmed and cooled
/// towards moonlight; by day this does nothing. The lights come back as they were when it ends.
class ShowCaseNight {
public:
    ShowCaseNight();
    ~ShowCaseNight();
    ShowCaseNight(const ShowCaseNight&) = delete;
    ShowCaseNight& operator=(const ShowCaseNight&) = delete;

    /// Whether the scene in force is lit for the night.
    static bool IsNight();

private:
    struct Kept {
        Ref<engine::Light> light;
        engine::Color color;
        float intensity;
    };
    std::vector<Kept> lights_;
    std::optional<engine::Color> ambient_;
};

}  // namespace kestrova
