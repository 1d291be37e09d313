#pragma once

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

}  // namespace kestrova
