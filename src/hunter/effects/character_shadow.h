#pragma once

#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "framework/core/performance_manager.h"

namespace kestrova {

/// The animals' shadows: a camera draws them from the light's side into a small picture, and a
/// projector lays that over the ground.
///
/// It is built as it wakes, if there is a light, a caster layer and a good enough device, and is
/// gone for good once disabled. Casters may be destroyed while they are registered.
class CharacterShadow final : public SingletonVelmor<CharacterShadow> {
public:
    using Renderers = std::span<engine::Renderer* const>;

    static void Describe(Description<CharacterShadow>& type);

    /// Takes on those that are on a caster layer; `isNeedDelete` forgets the earlier ones.
    void RegisterShadow(Renderers renderers, bool isNeedDelete);
    void RemoveShadow(Renderers renderers);

    /// Switches the shadow on; and off, forgetting every caster.
    void RegisterShadow() { SetCasting(true); }
    void RemoveShadow();

    void OnWake() override;
    void OnLateFrame() override;
    void OnDisable() override { DestroyShadow(); }

    PerformanceLevel NeedLevel = PerformanceLevel::Medium;
    bool isUsedBlur = false;
    Ref<SceneObject> lightTrans;

    /// Fades the shadow along the beam, from the left of the picture to its right. May be null.
    std::shared_ptr<engine::Texture> falloffTex;

    /// How much of the ground's brightness is left in the shadow.
    float mLightNess = 0.6f;
    float castingDistance = 10;
    int textureSize = 512;
    engine::LayerMask shadowCasterLayer;
    engine::LayerMask shadowReceiverLayer = engine::LayerMask::All();

private:
    void InitShadow();
    void DestroyShadow();
    void SetCasting(bool isCasting);
    std::vector<engine::Bounds> CastersInView() const;
    void Fit(const std::vector<engine::Bounds>& casters);

    std::vector<Ref<engine::Renderer>> mRenderList;

    /// On one object of their own, at the top of the scene; null while there is no shadow.
    Ref<engine::Camera> mShadowCamera;
    Ref<engine::Projector> mShowProjector;
};

}  // namespace kestrova
