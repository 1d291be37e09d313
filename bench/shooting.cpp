// What a shotgun's blast costs when every pellet has to be tested against a herd's triangles.

#include "animals/animal_factory.h"
#include "app/game.h"
#include "content/assets/asset_manager.h"
#include "content/data/data_manager.h"
#include "engine/core/files.h"
#include "engine/physics/physics.h"
#include "engine/platform/engine.h"
#include "measurement.h"

namespace bench {
namespace {

using namespace kestrova;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kHerd = 8;
constexpr int kPellets = 12;
constexpr int kAnimalLayer = 9;
constexpr Vec3 kMuzzle{0, 1.6f, 0};

/// Each pellet goes through the spheres in its way, nearest first, until it strikes a body.
int Fire() {
    int struck = 0;
    std::vector<HitResult> regions;
    Animal::SettingBoundEnable(true);
    for (int pellet = 0; pellet < kPellets; ++pellet) {
        const Vec3 target = Animal::ALL()[pellet % kHerd]->CenterPosition() +
                            engine::Random::Get().InsideSphere() * 0.5f;
        const engine::Ray ray{kMuzzle, glm::normalize(target - kMuzzle)};
        auto spheres = engine::Physics::Get().RaycastAll(ray, engine::kUnlimited, {kAnimalLayer});
        std::ranges::sort(spheres, {}, &engine::Hit::distance);
        struck += std::ranges::any_of(spheres, [&](const engine::Hit& sphere) {
            return sphere.collider->Object().GetComponent<Animal>()->DoMoreDetect(ray, regions);
        });
    }
    Animal::SettingBoundEnable(false);
    return struck;
}

void Shot(benchmark::State& state) {
    const engine::TemporaryFolder save;
    engine::EngineSettings settings;
    settings.system.dataFolder = save.Path();
    engine::Engine runtime(settings);
    SetUpGame();
    engine::Scene::Get().Create("Data").AddComponent<DataManager>().InitData();
    engine::Scene::Get().Create("Assets").AddComponent<AssetManager>();

    // Two rows, broadside on and as close as they will stand.
    for (int place = 0; place < kHerd; ++place) {
        Animal* kudu =
            AnimalFactroy::Instance().CreateAnim(DataManager::GetAnimData("Kudu"), nullptr);
        if (!kudu) return state.SkipWithError("the animals have not been forged");
        kudu->SetPosition({(place % 4) * 2.5f - 4, 0, place < 4 ? 20 : 22.5f});
        kudu->SetHeading(90);
        kudu->isShowCaseAnimal = true;
    }

    // A new frame each time, so that the meshes have to be posed again.
    while (state.KeepRunning()) {
        state.PauseTiming();
        runtime.Step(kFrameSeconds);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Fire());
    }
    AnimalFactroy::ClearInstance();
}

const Measurement kShot("shot", Shot);
const Ratio kShotRatio("shot_ratio", "shot", "floor");

}  // namespace
}  // namespace bench
