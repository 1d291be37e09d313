#pragma once

#include <string>

#include "framework/core/performance_manager.h"
#include "framework/core/vocabulary.h"

/// Components that complete a scene as it wakes, with as much as the device can bear. They adjust
/// its light and fog, so each comes after the scene's `Environment`.
namespace kestrova {

/// On the root of a mission's scenery: adds the hunt's scripts, the thermal view of all that is
/// below it, and the trees and rocks of "SceneRes/" + `currentSceneName` + `suffix`.
class UILoadControl final : public Component {
public:
    static void Describe(Description<UILoadControl>& type);
    void OnWake() override;

    std::string currentSceneName;
    std::string suffix = "_res";
};

/// Adds the menus: the full set above `NeedLevel`, or else the small one.
class MainUILoad final : public Component {
public:
    static void Describe(Description<MainUILoad>& type);
    void OnWake() override;

    PerformanceLevel NeedLevel = PerformanceLevel::Lowest;
};

/// Adds the set in which the menus show gear.
class MainUIControl final : public Component {
public:
    static void Describe(Description<MainUIControl>& type);
    void OnWake() override;

    std::string LoadSceneName = "weaponHouse";
};

/// In a mission, adds the hunt's screens and takes them with it when it goes. In the menus it only
/// makes its object's skybox the scene's, and removes that object.
class PlayerCameraLoad final : public Component {
public:
    void OnWake() override;
    void OnDestroy() override;

private:
    Ref<SceneObject> obj;
};

}  // namespace kestrova
