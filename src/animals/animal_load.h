#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// What an animal's template says of its model. On waking it makes the object an `Animal`.
class AnimalLoad final : public Component {
public:
    static void Describe(Description<AnimalLoad>& type);

    void OnWake() override;

    Ref<engine::Renderer> BodyRender;
    std::vector<Ref<engine::Collider>> AntlerColliderArray;
    Ref<SceneObject> HeadTransform;

    /// Before the species' scale.
    float mRadius = 0.8f;
    float mHalfHeight = 0.5f;
    float mWidthHeight = 0.5f;
};

}  // namespace kestrova
