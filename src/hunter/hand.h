#pragma once

#include "engine/render/mesh_renderer.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// The first-person hands. They have no clips of their own: their mesh follows the arm bones that
/// each weapon's model carries.
class Hand final : public Component {
public:
    /// Makes the model, if there is none, and hangs it below `camera`.
    void Init(SceneObject& camera);
    void DestroyModel();

    void SetVisual(bool flag);

    /// Shows them. They stay bound as they were unless the weapon has every bone.
    void AttachToWeapon(SceneObject& weapon);

private:
    Ref<SceneObject> mHand;
    Ref<engine::SkinnedRenderer> mSkinedMeshRender;

    /// Kept apart from the bones, which go with the weapon that has them.
    std::vector<std::string> boneNames_;
};

}  // namespace kestrova
