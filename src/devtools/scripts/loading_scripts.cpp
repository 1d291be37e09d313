/*
 * Tries out downloads, bundles, sound assets and scene changes from components in a scene. A
 * download is started by DownLoadFile and then moved along by OnFrame, which polls the worker and
 * restarts it with the kept address, path and timeout until it succeeds or the retries run out.
 * The scene loaders free unused resources at start, then wait for a touch. The music test hands a
 * callback to the asset's download, which plays the clip.
 */
#include "devtools/scripts/loading_scripts.h"

#include <utility>

#include "content/assets/asset_manager.h"
#include "devtools/scripts/geometry_scripts.h"
#include "engine/audio/sound_source.h"
#include "engine/core/screen.h"
#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "missions/game_manager.h"

namespace kestrova {
namespace {

constexpr std::string_view kMusic = "bgm_drivehunt";
constexpr std::string_view kBundledModel = "rifle_ar27";
constexpr engine::Vec4 kProbedPoint{0, 0, 16, 1};

}  // namespace

void TestBackGroundWorker::OnStart() {
    const auto* camera = Object().GetComponent<engine::Camera>();
    if (!camera) return Log::Error("{} has no camera", Object().Path());
    const engine::Vec4 clipped = camera->WorldToClip() * kProbedPoint;
    Log::Info("{}", FormatMatrix(camera->WorldToClip()));
    // Dividing by w turns the clip position into normalized device coordinates.
    Log::Info("{}", FormatPoint(Vec3(clipped) / clipped.w));
}

void TestBackGroundWorker::OnFrame() {
    if (!IsDownLoading()) return;
    downLoadWorker.Poll();
    // Control gets past this line only in the frame where the poll finds the attempt over, so its
    // outcome is handled once.
    if (IsDownLoading()) return;

    if (const std::string failure = downLoadWorker.Error(); !failure.empty()) {
        Log::Info("{}", failure);
        // With Retries at 2 there are three attempts: the first, then one as the count goes from 2
        // to 1 and one as it goes from 1 to 0.
        if (retriesLeft_-- > 0) {
            return downLoadWorker.DownLoadFile(sourceUrl, destinationUrl, currentTimeOut);
        }
        Error = "ERRO!!!!!" + failure;
    }
    Log::Info("DownLoad Ok!!!!{}", Error);
}

void TestBackGroundWorker::DownLoadFile(std::string serverUrl, std::filesystem::path localPath,
                                        int timeout) {
    // Must come before the fields are set, since a retry of the running download reads them.
    if (IsDownLoading()) return;
    sourceUrl = std::move(serverUrl);
    destinationUrl = std::move(localPath);
    currentTimeOut = timeout;
    retriesLeft_ = Retries;
    Error.clear();
    downLoadWorker.DownLoadFile(sourceUrl, destinationUrl, currentTimeOut);
}

void TestGo::OnStart() {
    const std::filesystem::path file = engine::System::Get().Info().dataFolder / "DownLoadFiles" /
                                       fmt::format("{}.velmor3d", kBundledModel);
    Log::Info("{}", file.string());
    const auto bundle = engine::Bundle::Open(file);
    if (!bundle) return;

    // The bundle stays mounted just for the time it takes to make the model.
    engine::Resources::Get().Mount(bundle);
    Log::Info("{}", kBundledModel);
    if (SceneObject* model = engine::Instantiate(bundle->PathOf(kBundledModel))) {
        model->SetLocalPose(Vec3(0), Quat(), model->LocalScale());
    }
    engine::Resources::Get().Unmount(*bundle);
}

void TestLoad::OnStart() {
    engine::Resources::Get().UnloadUnused();
}

void TestLoad::OnFrame() {
    using Phase = engine::Touch::Phase;
    const auto touches = engine::Input::Get().Touches();
    const bool actsOnPress = engine::System::Get().Info().isDevelopmentBuild;
    // Emptiness is tested first, as touches[0] needs an element. Development builds act when the
    // finger goes down, others when it lifts.
    if (touches.empty() || touches[0].phase != (actsOnPress ? Phase::Began : Phase::Ended)) return;
    if (touches[0].position.x > engine::Screen::Get().Size().x / 2) {
        engine::SceneLoader::Get().Load(sceneName);
    }
}

void TestLoadS::OnStart() {
    engine::Resources::Get().UnloadUnused();
}

void TestLoadS::OnFrame() {
    if (engine::Input::Get().Touches().empty() || !GameManger::Instance()) return;
    engine::SceneLoader::Get().Load(GameManger::Instance()->ScenceName);
}

void AssetTest::Describe(Description<AssetTest>& type) {
    type.Method("Test", &AssetTest::Test).Method("TestDeleteFile", &AssetTest::TestDeleteFile);
}

void AssetTest::Test() {
    if (AssetBase* entry = AssetManager::Instance()->GetAsset(kMusic)) {
        // The callback is static, so it needs no AssetTest to be alive when the download ends.
        entry->DownLoad({}, TestFinsih, true);
    }
}

void AssetTest::TestDeleteFile(std::string_view name) {
    if (const AssetBase* entry = AssetManager::Instance()->GetAsset(name)) entry->DeleteLocalFile();
}

void AssetTest::TestFinsih(AssetBase& entry) {
    auto& source = engine::Scene::Get().Create(entry.Name).AddComponent<engine::SoundSource>();
    source.SetClip(AssetManager::LoadAsset<engine::SoundClip>(&entry, kMusic));
    source.Play();
}

}  // namespace kestrova
