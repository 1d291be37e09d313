#pragma once

#include <memory>

#include "engine/render/material.h"
#include "framework/core/performance_manager.h"

/// Components that choose a shader for the device, once. They change the shared material, or in a
/// development build the renderer's own copy, and do nothing without one.
namespace kestrova {

/// Gives ground its cheapest or its richest shader. Gives an animal's organs the thermal one, or
/// removes them below `NeedLevel`, where there is no thermal view.
class ChangeShader final : public Component {
public:
    enum class ChangeType { Ground, Animal };

    static void Describe(Description<ChangeShader>& type);

    void OnWake() override;

    PerformanceLevel NeedLevel = PerformanceLevel::Low;
    ChangeType TheChangeType = ChangeType::Ground;
};

/// From the medium tier up, makes everything at and below its object gleam.
class ChangeWeaponShader final : public Component {
public:
    void OnStart() override;
};

/// Leaves are cut out above `NeedLevel`, and blended otherwise.
class TreeshaderControl final : public Component {
public:
    static void Describe(Description<TreeshaderControl>& type);

    void OnWake() override;

    PerformanceLevel NeedLevel = PerformanceLevel::Low;
};

/// Limits the detail of a material's shader.
class ShaderLodSet final : public Component {
public:
    static void Describe(Description<ShaderLodSet>& type);

    void OnWake() override;

    /// Its renderer's unless set.
    std::shared_ptr<engine::Material> shareMaterials;
};

}  // namespace kestrova
