#pragma once

#include <map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/core/performance_manager.h"

namespace kestrova {

/// The brightness of every thermal shader; 1 unless a failing battery makes it flicker.
void SetThermalLuminance(float luminance);

/// Follows the view mode while it is enabled. Below `NeedLevel` it switches itself off.
class ViewModeFollower : public Component {
public:
    enum class ViewMode { Default, Infrared };

    static void Describe(Description<ViewModeFollower>& type);

    /// Does nothing when it shows that mode already.
    void SetInfrared(bool isInfrared);

    void OnEnable() override;
    void OnDisable() override;

    PerformanceLevel NeedLevel = PerformanceLevel::Low;

protected:
    bool IsInfrared() const { return mViewMode == ViewMode::Infrared; }

    /// Called after each change of mode.
    virtual void ShowMode() = 0;

private:
    ViewMode mViewMode = ViewMode::Default;
};

/// Gives the renderers at and below its object thermal materials while the view is thermal.
///
/// It takes on those that are there when it first runs; any of them may be destroyed afterwards.
/// A range is the stretch of the colour ramp that a material's warmth runs over.
class InfraredManager final : public ViewModeFollower {
public:
    enum class ShaderType { AnimalShader, Environment };

    static void Describe(Description<InfraredManager>& type);

    /// In thermal view, the body then cools.
    void SetAnimalDie();

    /// Shows the share `t` of the cooling.
    void AnimalDie(float t);

    /// Draws a carcass a little nearer, so that the ground does not cut into it.
    void SetALlAnimalCover(bool Enable);

    void OnEnable() override;
    void OnStart() override;

    /// Whether renderers that share a material also share its thermal copy. Animals never do, for
    /// each cools by itself.
    bool IsShare = true;
    ShaderType mCurrentShader = ShaderType::Environment;

    float bodyRangeMin = 0, bodyRangeMax = 0.5f;
    float clamp = 0.65f;
    float organRangeMin = 0.65f, organRangeMax = 1;
    float bodyDieRangeMin = 0.15f, bodyDieRangeMax = 0.25f;
    float environmentRangeMin = 0, environmentRangeMax = 0.5f;

private:
    using Materials = engine::Renderer::Materials;

    struct MaterialMap {
        Ref<engine::Renderer> renderer;
        Materials mDefaultMaterials;

        /// Empty until first needed.
        Materials mInfraredMaterials;
        bool isEnable = false;
        bool isOrgan = false;
    };

    bool IsAnimal() const { return mCurrentShader == ShaderType::AnimalShader; }
    void ShowMode() override;
    void Heat(MaterialMap& entry);
    void Wear(engine::Renderer& renderer, const Materials& materials) const;
    Vec2 LivingRange(const MaterialMap& entry) const;
    const Materials& ThermalMaterials(MaterialMap& entry);
    std::shared_ptr<engine::Material> MakeThermal(const engine::Material& usual,
                                                  bool isOrgan) const;
    Routine ChageAnimDie();

    bool isDie = false;
    std::vector<MaterialMap> mRenderMap;

    /// By the usual material, which `mRenderMap` keeps alive.
    std::map<const engine::Material*, std::shared_ptr<engine::Material>> thermalCopies_;
};

/// Puts a dark green in place of the sky of the camera on its object, while the view is thermal.
class InfrarSkyboxManager final : public ViewModeFollower {
private:
    void ShowMode() override;

    engine::Camera::Clear usualClear_ = engine::Camera::Clear::Sky;
};

}  // namespace kestrova
