#pragma once

#include <array>
#include <vector>

#include "framework/core/performance_manager.h"

/// Components that fit a scene to the device and the mission. Each does nothing where the camera,
/// light or mission that it works on is missing.
namespace kestrova {

/// Thins out a mission's decoration on weak devices, and adds the pieces that the tables list for
/// this scene and tier.
class OpenOrCloseWidget final : public Component {
public:
    static void Describe(Description<OpenOrCloseWidget>& type);

    void QualitySet();
    void LoadDynamic(PerformanceLevel performanceLevel);

    void OnWake() override { QualitySet(); }

    /// Shown from the low tier up, and from the medium one up.
    std::vector<Ref<SceneObject>> array;
    std::vector<Ref<SceneObject>> lowArray;

private:
    static Routine ReleaseUnused();
};

/// Hides its object when the quarry is birds.
class DecorateClose final : public Component {
public:
    void OnStart() override;
};

/// Below `NeedLevel`, puts a plain colour in place of the skybox of the camera on its object.
class ChangeSkybox final : public Component {
public:
    static void Describe(Description<ChangeSkybox>& type);

    void OnStart() override;

    PerformanceLevel NeedLevel = PerformanceLevel::Low;
    Color color{0, 0, 1, 1};
};

/// Sets how far the camera on its object draws each layer; 0 is as far as it sees.
class CullDistance final : public Component {
public:
    static void Describe(Description<CullDistance>& type);

    void OnWake() override;

    std::array<float, engine::kLayerCount> distances{};
};

/// Lights a landscape for the menus that stand before it.
class LightCullMask final : public SingletonVelmor<LightCullMask> {
public:
    static void Describe(Description<LightCullMask>& type);

    /// The landscape's own ambient light, or else the menus'.
    void SetAmbientColor(bool open) const;

    void OnStart() override;

    engine::LayerMask mainSceneMask = engine::LayerMask::All();
    Color ambientcolor = engine::kClear;
    Color orginaAmbientColor = engine::kClear;
    Color fogColor = engine::kWhite;
};

/// Keeps its object on the default layer.
class ChangeLayer final : public Component {
public:
    void OnEnable() override { Object().SetLayer(0); }
    void OnStart() override { Object().SetLayer(0); }
};

/// Marks scenery whose light is baked, and scenery that never moves. The forge has done the baking
/// and has joined the meshes, so there is nothing left for either to do.
class LightMapSet final : public Component {};
class CombineStatic final : public Component {};

}  // namespace kestrova
