/*
 * Switches renderers and the camera's sky between their usual look and a thermal one.
 * ViewModeFollower takes the mode from messages, or from ViewManager when enabled, and calls
 * ShowMode only when it changes. InfraredManager lists its renderers in OnStart and makes thermal
 * copies of their materials when first needed; from then on it swaps the two sets and writes heat
 * ranges into the copies. An animal's death is a routine that moves those ranges towards the cold
 * ones while infrared is on.
 */
#include "hunter/effects/infrared_manager.h"

#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "framework/core/messager.h"
#include "hunter/effects/view_manager.h"

namespace kestrova {
namespace {

using engine::Contains;
using engine::Material;
using engine::Renderer;

constexpr std::string_view kOrganMark = "XNF_XNF";
constexpr float kCoolingSeconds = 2;
constexpr float kCoolingStep = 0.05f;

/// How much nearer a carcass is drawn, and an organ than the body around it.
constexpr float kCoverOffset = 1;
constexpr float kOrganOffset = 1.5f;

constexpr Color kThermalSky{0.03f, 0.07f, 0.01f, 1};

/// Flashes and the dots of sights glow as they are.
bool KeepsItsLook(const Renderer& renderer) {
    // Only the first material is judged, and a renderer without one does not count, whatever its
    // name.
    const auto first = renderer.SharedMaterial();
    return first && (Contains(first->ShaderName(), "Particles") ||
                     Contains(renderer.Object().name, "Sight_point"));
}

void SetFloat(const Renderer::Materials& materials, engine::PropertyName name, float value) {
    for (const auto& material : materials) {
        if (material) material->SetFloat(name, value);
    }
}

void SetRange(const Renderer::Materials& materials, const Vec2& range) {
    SetFloat(materials, "_RangeMin", range.x);
    SetFloat(materials, "_RangeMax", range.y);
}

}  // namespace

void SetThermalLuminance(float luminance) {
    engine::Shader::Globals().SetFloat("_ThermalLuminance", luminance);
}

void ViewModeFollower::Describe(Description<ViewModeFollower>& type) {
    type.Field("NeedLevel", &ViewModeFollower::NeedLevel);
}

void ViewModeFollower::OnEnable() {
    // On a device below the level it switches off before it subscribes, so no message reaches it.
    if (DeviceTier() < NeedLevel) return SetEnabled(false);
    Messager::SetViewModeAction.Add(this, &ViewModeFollower::SetInfrared);

    // The mode may have changed while it was not listening, as when a gun is put away.
    const ViewManager* view = ViewManager::Instance();
    SetInfrared(view && view->CurrentViewMode() == ViewMode::Infrared);
}

void ViewModeFollower::OnDisable() {
    Messager::SetViewModeAction.RemoveAll(this);
}

void ViewModeFollower::SetInfrared(bool isInfrared) {
    // Overrides of ShowMode rely on being called for real changes only: the sky's would otherwise
    // save its own infrared setting as the usual one.
    if (DeviceTier() < NeedLevel || isInfrared == IsInfrared()) return;
    // The mode is stored first because ShowMode reads it through IsInfrared.
    mViewMode = isInfrared ? ViewMode::Infrared : ViewMode::Default;
    ShowMode();
}

void InfraredManager::Describe(Description<InfraredManager>& type) {
    type.Inherit<ViewModeFollower>()
        .Field("IsShare", &InfraredManager::IsShare)
        .Field("mCurrentShader", &InfraredManager::mCurrentShader)
        .Field("bodyRangeMin", &InfraredManager::bodyRangeMin)
        .Field("bodyRangeMax", &InfraredManager::bodyRangeMax)
        .Field("clamp", &InfraredManager::clamp)
        .Field("organRangeMin", &InfraredManager::organRangeMin)
        .Field("organRangeMax", &InfraredManager::organRangeMax)
        .Field("bodyDieRangeMin", &InfraredManager::bodyDieRangeMin)
        .Field("bodyDieRangeMax", &InfraredManager::bodyDieRangeMax)
        .Field("environmentRangeMin", &InfraredManager::environmentRangeMin)
        .Field("environmentRangeMax", &InfraredManager::environmentRangeMax);
}

void InfraredManager::OnEnable() {
    // This comes before the base call, which may run ShowMode at once and would then pick the
    // range of a carcass.
    isDie = false;
    ViewModeFollower::OnEnable();
}

void InfraredManager::OnStart() {
    // Animals never share materials, since each one's ranges change on its own as it dies.
    if (IsAnimal()) IsShare = false;
    for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>()) {
        if (IsShare && KeepsItsLook(*renderer)) continue;
        // The enabled state is noted as it is at the start, so that parts hidden then can be
        // hidden again after infrared has brought them out.
        mRenderMap.push_back(
            {.renderer = renderer,
             .mDefaultMaterials = IsShare ? renderer->materials : renderer->OwnMaterials(),
             .isEnable = renderer->IsEnabled(),
             .isOrgan = Contains(renderer->Object().name, kOrganMark)});
    }

    // It was told the mode before it had any renderers to show it with.
    if (IsInfrared()) ShowMode();
}

void InfraredManager::ShowMode() {
    if (IsInfrared()) SetThermalLuminance(1);
    for (MaterialMap& entry : mRenderMap) {
        if (!entry.renderer) continue;
        if (IsInfrared()) {
            Heat(entry);
        } else {
            Wear(*entry.renderer, entry.mDefaultMaterials);
            // Only animals get their enabled state put back, as Heat changes it for them alone.
            if (IsAnimal()) entry.renderer->SetEnabled(entry.isEnable);
        }
    }
}

void InfraredManager::Heat(MaterialMap& entry) {
    const Materials& thermal = ThermalMaterials(entry);
    if (!IsAnimal()) {
        SetRange(thermal, {environmentRangeMin, environmentRangeMax});
    } else if (isDie && !entry.isOrgan) {
        SetRange(thermal, {bodyDieRangeMin, bodyDieRangeMax});
    } else {
        SetRange(thermal, LivingRange(entry));
    }
    // The ranges are written before the materials are put on.
    Wear(*entry.renderer, thermal);

    // This brings out the organs.
    if (IsAnimal() && !isDie) entry.renderer->SetEnabled(true);
}

// Has to follow the same choice as OnStart: shared materials go back as shared, own ones as own.
void InfraredManager::Wear(Renderer& renderer, const Materials& materials) const {
    if (IsShare) {
        renderer.materials = materials;
    } else {
        renderer.SetOwnMaterials(materials);
    }
}

Vec2 InfraredManager::LivingRange(const MaterialMap& entry) const {
    return entry.isOrgan ? Vec2(organRangeMin, organRangeMax) : Vec2(bodyRangeMin, bodyRangeMax);
}

// Builds the list on first use and answers the same one afterwards. It runs parallel to the usual
// materials: an empty slot stays empty, so the others keep their places.
const Renderer::Materials& InfraredManager::ThermalMaterials(MaterialMap& entry) {
    if (!entry.mInfraredMaterials.empty()) return entry.mInfraredMaterials;

    for (const auto& usual : entry.mDefaultMaterials) {
        // Copies are looked up by the usual material's address, so renderers that wear the same
        // material also get the same thermal copy.
        std::shared_ptr<Material>& copy = thermalCopies_[usual.get()];
        if (usual && !copy) copy = MakeThermal(*usual, entry.isOrgan);
        entry.mInfraredMaterials.push_back(copy);
    }
    return entry.mInfraredMaterials;
}

std::shared_ptr<Material> InfraredManager::MakeThermal(const Material& usual, bool isOrgan) const {
    // Starting from a copy keeps the usual material's other properties; only the shader and what
    // is set below differ.
    auto thermal = std::make_shared<Material>(usual);
    const auto use = [&](std::string_view shader, std::string_view ramp) {
        thermal->shader = engine::Shader::Find(shader);
        thermal->SetTexture("_DiffTex", engine::Resources::Get().Load<engine::Texture>(ramp));
    };

    // Organs have had their thermal shader since they woke.
    if (!IsAnimal()) {
        // The choice goes by the shader's name: one with "Transparent" in it gets the alpha
        // variant, and the rest get the plain one.
        const bool hasHoles = Contains(usual.ShaderName(), "Transparent");
        use(hasHoles ? "Custom/ThermalAlphaDiffuse" : "Custom/ThermalDiffuse",
            "Shader/Thermal_Environment");
    } else if (!isOrgan) {
        use("Custom/ThermalBody", "Shader/Thermal_Animal");
        thermal->SetFloat("_DiffClamp", clamp);
    }
    return thermal;
}

void InfraredManager::SetAnimalDie() {
    // The flag is set in either mode. Outside infrared no routine is needed, as Heat gives the
    // body its cold range when the mode next changes.
    isDie = true;
    if (IsInfrared()) StartRoutine(ChageAnimDie());
}

Routine InfraredManager::ChageAnimDie() {
    // Progress is measured from the moment of death and not counted in steps, so late wake-ups do
    // not stretch the cooling: one second in, `t` is 0.5.
    const double death = engine::Time::Get().Now();
    while (true) {
        const auto elapsed = static_cast<float>(engine::Time::Get().Now() - death);
        AnimalDie(elapsed / kCoolingSeconds);
        // The test follows the write, so the last step lands at or past the full two seconds and
        // does not stop short of cold. Leaving infrared ends the routine early.
        if (elapsed > kCoolingSeconds || !IsInfrared()) co_return;
        co_await engine::Seconds(kCoolingStep);
    }
}

// Blends each range from its living value, not from the last step's, so steps do not add up. For
// example, a minimum going from 0.4 to 0.2 stands at 0.3 when `t` is 0.5.
void InfraredManager::AnimalDie(float t) {
    const Vec2 cold(bodyDieRangeMin, bodyDieRangeMax);
    for (MaterialMap& entry : mRenderMap) {
        SetRange(ThermalMaterials(entry), engine::Lerp(LivingRange(entry), cold, t));
    }
}

void InfraredManager::SetALlAnimalCover(bool Enable) {
    for (MaterialMap& entry : mRenderMap) {
        // The two offsets add up: a covered organ gets 2.5, a covered body 1, an uncovered organ
        // 1.5 and an uncovered body 0.
        const float offset = (Enable ? kCoverOffset : 0) + (entry.isOrgan ? kOrganOffset : 0);
        // Both sets are written, so the offset survives a change of mode; this makes the thermal
        // copies even if infrared has not been on yet.
        SetFloat(ThermalMaterials(entry), "_Offset", offset);
        SetFloat(entry.mDefaultMaterials, "_Offset", offset);
    }
}

void InfrarSkyboxManager::ShowMode() {
    auto* camera = Object().GetComponent<engine::Camera>();
    if (!camera) return;
    if (auto* skyBox = Object().GetComponent<engine::Skybox>()) skyBox->SetEnabled(!IsInfrared());

    // Without a sky of its own the camera would fall back on the landscape's.
    if (IsInfrared()) {
        // The usual clear mode is saved in the same step that replaces it, and is put back when
        // infrared ends.
        usualClear_ = std::exchange(camera->clear, engine::Camera::Clear::Color);
        camera->background = kThermalSky;
    } else {
        camera->clear = usualClear_;
    }
}

}  // namespace kestrova
