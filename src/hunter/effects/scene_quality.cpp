/*
 * Fits a scene to the device tier and the mission, mostly once, as its components wake or start.
 * Decoration is shown or removed by tier, and then the extra pieces listed for that scene and tier
 * are loaded under the same object. The other components adjust the camera, the light and the
 * global environment, where ambient light and fog are shared by the whole scene.
 */
#include "hunter/effects/scene_quality.h"

#include "content/data/data_manager.h"
#include "content/data/level_data.h"
#include "engine/core/enum_names.h"
#include "engine/core/system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/template.h"
#include "framework/core/layers.h"
#include "framework/core/scene_names.h"
#include "hunter/services.h"

namespace kestrova {
namespace {

using engine::Camera;
using engine::Graphics;

constexpr float kWeaponCullDistance = 50;

/// A development build keeps what it does not show, to be looked at.
void ShowOrRemove(const std::vector<Ref<SceneObject>>& group, bool isShown) {
    for (const Ref<SceneObject>& object : group) {
        if (!object) continue;
        object->SetActive(isShown);
        // Hiding comes first, so in either build the object is out of view; only its memory
        // differs.
        if (!isShown && !engine::System::Get().Info().isDevelopmentBuild) object->Destroy();
    }
}

}  // namespace

void OpenOrCloseWidget::Describe(Description<OpenOrCloseWidget>& type) {
    type.Field("array", &OpenOrCloseWidget::array).Field("lowArray", &OpenOrCloseWidget::lowArray);
}

void OpenOrCloseWidget::QualitySet() {
    const PerformanceLevel tier = DeviceTier();
    // At the low tier the first group stays and the second goes; from medium up both stay.
    ShowOrRemove(array, tier >= PerformanceLevel::Low);
    ShowOrRemove(lowArray, tier >= PerformanceLevel::Medium);
    if (tier == PerformanceLevel::Low) {
        Graphics::Get().environment.fog = false;
        StartRoutine(ReleaseUnused());
    }
    LoadDynamic(tier);
}

Routine OpenOrCloseWidget::ReleaseUnused() {
    // The wait puts a frame between the removal of the groups and the unloading, so that what only
    // they used can be found unused.
    co_await engine::NextFrame();
    engine::Resources::Get().UnloadUnused();
}

void OpenOrCloseWidget::LoadDynamic(PerformanceLevel performanceLevel) {
    const LevelData* mission = HunterServices::Get().CurrentMission();
    if (!mission) return;
    // The key joins scene and tier, so a scene `Lake` at the medium tier looks up `LakeMedium`.
    // Lists do not add up: a higher tier gets only its own.
    const auto* pieces = DataManager::GetDynamicLoadList(
        mission->ScenceName + std::string(engine::EnumName(performanceLevel)));
    if (!pieces) return;

    for (const std::string& name : *pieces) {
        if (SceneObject* piece = engine::Instantiate("ScenceLoad/" + name, &Object())) {
            // The piece sits exactly on this object, whatever position its template had, but keeps
            // the template's scale.
            piece->SetLocalPose(Vec3(0), Quat(), piece->LocalScale());
        }
    }
}

void DecorateClose::OnStart() {
    const LevelData* mission = HunterServices::Get().CurrentMission();
    // Without a mission the decoration stays.
    if (mission && mission->animType == AnimalData::AnimalType::Bird) Object().SetActive(false);
}

void ChangeSkybox::Describe(Description<ChangeSkybox>& type) {
    type.Field("NeedLevel", &ChangeSkybox::NeedLevel).Field("color", &ChangeSkybox::color);
}

void ChangeSkybox::OnStart() {
    auto* skybox = Object().GetComponent<engine::Skybox>();
    auto* camera = Object().GetComponent<Camera>();
    // This must come before any change, for the camera needs a plain background only if its skybox
    // goes.
    if (DeviceTier() >= NeedLevel || !skybox || !camera) return;

    skybox->Destroy();
    camera->clear = Camera::Clear::Color;
    camera->background = color;
}

void CullDistance::Describe(Description<CullDistance>& type) {
    type.Field("distances", &CullDistance::distances);
}

void CullDistance::OnWake() {
    // This replaces whatever the description gave for the weapon layer; the other layers keep
    // their values.
    distances[layer::kWeapon] = kWeaponCullDistance;
    if (auto* camera = Object().GetComponent<Camera>()) camera->cullDistances = distances;
}

void LightCullMask::Describe(Description<LightCullMask>& type) {
    type.Field("mainSceneMask", &LightCullMask::mainSceneMask)
        .Field("ambientcolor", &LightCullMask::ambientcolor)
        .Field("orginaAmbientColor", &LightCullMask::orginaAmbientColor)
        .Field("fogColor", &LightCullMask::fogColor);
}

void LightCullMask::SetAmbientColor(bool open) const {
    Graphics::Get().environment.ambient = open ? orginaAmbientColor : ambientcolor;
}

void LightCullMask::OnStart() {
    // In a hunting scene the light keeps its own mask, and ambient light and fog stay as they
    // were.
    if (!IsMenuScene()) return;
    if (auto* light = Object().GetComponent<engine::Light>()) light->cullingMask = mainSceneMask;
    SetAmbientColor(false);

    // Lower tiers leave the fog as the scene has it, neither on nor off by this code.
    if (DeviceTier() == PerformanceLevel::Hight) {
        Graphics::Get().environment.fog = true;
        Graphics::Get().environment.fogColor = fogColor;
    }
}

}  // namespace kestrova
