#include "content/assets/loading_screens.h"

#include "content/assets/asset_manager.h"
#include "content/data/data_manager.h"
#include "content/services.h"
#include "engine/core/time.h"
#include "framework/core/scene_names.h"
#include "framework/core/screen_metrics.h"

namespace kestrova {
namespace {

constexpr double kCrossingsPerSecond = 0.5;

/// As fractions of the screen's width, and of a crossing.
constexpr float kMarkerReach = 0.33f;
constexpr float kMarkerFade = 0.2f;

constexpr float kSoundFadeSeconds = 1;

void BeginView(SceneObject& screen, bool isNext) {
    if (auto* view = screen.GetComponentInChildren<LoadingView>())
        view->Begin(ContentServices::Get().LoadingStartTime(), isNext);
}

/// The menus' own loading panel will go on from this moment.
void BeginLoading(SceneObject& screen, bool isNext) {
    ContentServices::Get().SetLoadingStartTime(engine::Time::Get().RealNow());
    BeginView(screen, isNext);
}

/// A scene that is delivered as an asset cannot be found until that is loaded.
std::string PrepareNextScene() {
    std::string name = ContentServices::Get().NextScenceName();
    const AssetManager* assets = AssetManager::Instance();
    if (assets && assets->IsCanLoadAsset(name)) assets->GetAsset(name)->Load();
    return name;
}

}  // namespace

void LoadingView::Describe(Description<LoadingView>& type) {
    type.Field("LoadTipsTexture", &LoadingView::LoadTipsTexture)
        .Field("helpTipsLable", &LoadingView::helpTipsLable);
}

void LoadingView::Begin(double since, bool isNext) {
    startTime = since;
    const TipsData* tip = DataManager::GetTipsData(isNext);
    helpTipsLable->text = tip ? tip->Content : "";
    OnFrame();
}

void LoadingView::OnFrame() {
    const double crossings = (engine::Time::Get().RealNow() - startTime) * kCrossingsPerSecond;
    const auto along = static_cast<float>(crossings - std::floor(crossings));
    LoadTipsTexture->alpha = engine::Clamp01(std::min(along, 1 - along) / kMarkerFade);
    if (auto* anchor = LoadTipsTexture->Object().GetComponent<engine::ui::Anchor>()) {
        anchor->relativeOffset.x = engine::Lerp(-kMarkerReach, kMarkerReach, along);
    }
}

void FirstLoading::OnStart() {
    KeepScreenAwake(true);
    BeginLoading(Object(), false);
    engine::SceneLoader::Get().LoadAsync(kMenuScene);
    StartRoutine(HideHostScreen());
}

Routine FirstLoading::HideHostScreen() {
    co_await engine::NextFrame();
    ContentServices::Get().HideFakeLoading();
}

void EmptyLoading::OnStart() {
    // On the way back the tip stays, for the menus' own loading panel to show as well.
    BeginLoading(Object(), !engine::Contains(ContentServices::Get().NextScenceName(), kMenuScene));
    StartRoutine(LoadNext());
}

Routine EmptyLoading::LoadNext() {
    engine::Resources::Get().UnloadUnused();
    co_await engine::NextFrame();
    co_await engine::NextFrame();

    ContentServices::Get().StopAllSounds(kSoundFadeSeconds);
    const auto load = engine::SceneLoader::Get().LoadAsync(PrepareNextScene());
    while (!load->isDone) co_await engine::NextFrame();

    // A load that worked has ended this routine with its scene. Nobody is left here for ever.
    engine::SceneLoader::Get().Load(kMenuScene);
}

void EmptyLoading::Load() {
    engine::SceneLoader::Get().Load(PrepareNextScene());
}

void UILoadingObject::Enter(UIState*, const Arguments&) {
    Object().SetActive(true);
    BeginView(Object(), true);
}

void UILoadingObject::Exit(UIState*, const Arguments&) {
    Object().SetActive(false);
    KeepScreenAwake(false);
}

}  // namespace kestrova
