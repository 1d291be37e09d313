#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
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

/// The camera's slow swing to and fro around the animal on show.
class ShowCaseSwing {
public:
    ShowCaseSwing(const ShowCase& marker, const Animal& animal);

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
