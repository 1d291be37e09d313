/*
 * Fits a scene to the device while its components wake. Each OnWake asks whether this is a menu
 * scene or how strong the device is, then instantiates templates or gives up lightmaps and fog.
 * The light settings belong to the one shared environment, so a change made by one component is
 * seen by the others.
 */
#include "missions/scene_setup.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/resources/resources.h"
#include "engine/scene/template.h"
#include "framework/core/scene_names.h"
#include "hunter/effects/view_manager.h"

namespace kestrova {
namespace {

engine::Environment& Surroundings() {
    return engine::Graphics::Get().environment;
}

/// More ambient light makes up for the baked light that is lost.
void TradeLightmapsForAmbient() {
    Surroundings().lightmaps = false;
    // The ambient light doubles with each call, so 0.3 becomes 0.6 and a second call in the same
    // scene would make it 1.2.
    Surroundings().ambient = Surroundings().ambient + Surroundings().ambient;
}

void LoadScrits(SceneObject& scenery) {
    // Existing components are reused, so a second call on the same object, as MainUIControl can
    // make, adds no duplicates.
    scenery.GetOrAddComponent<ViewManager>();
    scenery.GetOrAddComponent<InfraredManager>().mCurrentShader =
        InfraredManager::ShaderType::Environment;
}

/// False for a scene that has no such scenery, which is no fault.
bool AddScenery(const std::string& path, SceneObject& parent) {
    const auto scenery = engine::Resources::Get().Load<engine::Template>(path);
    if (!scenery) return false;
    SceneObject& added = engine::Instantiate(*scenery, &parent);
    // Position and rotation are reset relative to the parent, but the template keeps its own
    // scale.
    added.SetLocalPose(Vec3(0), Quat(), added.LocalScale());
    return true;
}

}  // namespace

void UILoadControl::Describe(Description<UILoadControl>& type) {
    type.Field("currentSceneName", &UILoadControl::currentSceneName);
    type.Field("suffix", &UILoadControl::suffix);
}

void UILoadControl::OnWake() {
    if (!IsMenuScene()) {
        engine::Instantiate("GameScripts");
        LoadScrits(Object());
    }
    // Fog goes on the low tier and below, lightmaps only on the lowest.
    if (DeviceTier() <= PerformanceLevel::Low) Surroundings().fog = false;
    if (IsLowestTier()) {
        TradeLightmapsForAmbient();
    } else {
        // "Forest" with the default suffix loads "SceneRes/Forest_res". The result is ignored, as
        // a scene may have no such template.
        AddScenery("SceneRes/" + currentSceneName + suffix, Object());
    }
}

void MainUILoad::Describe(Description<MainUILoad>& type) {
    type.Field("NeedLevel", &MainUILoad::NeedLevel);
}

void MainUILoad::OnWake() {
    // The comparison is strict: a device exactly at `NeedLevel` gets the small set.
    const bool isFull = DeviceTier() > NeedLevel;
    engine::Instantiate(isFull ? "Main_ui" : "ui_small");
    if (!isFull) TradeLightmapsForAmbient();
}

void MainUIControl::Describe(Description<MainUIControl>& type) {
    type.Field("LoadSceneName", &MainUIControl::LoadSceneName);
}

void MainUIControl::OnWake() {
    if (!IsMenuScene()) LoadScrits(Object());
    if (IsLowestTier()) {
        // Unlike TradeLightmapsForAmbient, this leaves the ambient light as it was.
        Surroundings().lightmaps = Surroundings().fog = false;
    } else if (AddScenery(LoadSceneName, Object())) {
        LoadScrits(Object());
    }
}

void PlayerCameraLoad::OnWake() {
    if (!IsMenuScene()) {
        // The reference is kept so that OnDestroy can remove the screens together with this
        // object.
        obj = engine::Instantiate("UI Root");
        return;
    }
    Object().SetActive(false);
    // The skybox has to be read before its object is destroyed.
    if (const auto* skybox = Object().GetComponent<engine::Skybox>()) {
        Surroundings().sky = skybox->material;
    }
    Object().Destroy();
}

void PlayerCameraLoad::OnDestroy() {
    // In the menus `obj` was never set, so there is nothing to remove.
    if (obj) obj->Destroy();
}

}  // namespace kestrova
