// What a shotgun's blast costs when every pellet has to be tested against a herd's triangles, and
// what a step costs for each animal.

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

/// A game with its tables and assets, and `count` kudu in rows, broadside on and as close as they
/// will stand. Null, after skipping, when the animals have not been forged.
std::unique_ptr<engine::Engine> Herd(benchmark::State& state, const engine::TemporaryFolder& save,
                                     int count) {
    engine::EngineSettings settings;
    settings.system.dataFolder = save.Path();
    auto runtime = std::make_unique<engine::Engine>(settings);
    SetUpGame();
    engine::Scene::Get().Create("Data").AddComponent<DataManager>().InitData();
    engine::Scene::Get().Create("Assets").AddComponent<AssetManager>();

    constexpr int kInARow = 4;
    constexpr float kApart = 2.5f;
    for (int place = 0; place < count; ++place) {
        Animal* kudu =
            AnimalFactroy::Instance().CreateAnim(DataManager::GetAnimData("Kudu"), nullptr);
        if (!kudu) {
            state.SkipWithError("the animals have not been forged");
            return nullptr;
        }
        kudu->SetPosition({(place % kInARow) * kApart - 4, 0, 20 + (place / kInARow) * kApart});
        kudu->SetHeading(90);
    }
    return runtime;
}

void Shot(benchmark::State& state) {
    const engine::TemporaryFolder save;
    const auto runtime = Herd(state, save, kHerd);
    if (!runtime) return;
    for (Animal* kudu : Animal::ALL()) kudu->isShowCaseAnimal = true;

    // A new frame each time, so that the meshes have to be posed again.
    while (state.KeepRunning()) {
        state.PauseTiming();
        runtime->Step(kFrameSeconds);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Fire());
    }
    AnimalFactroy::ClearInstance();
}

/// A frame's step, without drawing, with `Count` animals grazing in it. Every herd is timed over
/// the same stretch of game time, for in a longer one more of them would stroll off.
template <int Count>
void StepHerd(benchmark::State& state) {
    const engine::TemporaryFolder save;
    const auto runtime = Herd(state, save, Count);
    if (!runtime) return;
    runtime->Step(kFrameSeconds);
    while (state.KeepRunning()) runtime->Step(kFrameSeconds);
    AnimalFactroy::ClearInstance();
}

const Measurement kShot("shot", Shot);
const Ratio kShotRatio("shot_ratio", "shot", "floor");
/// Ten seconds of the game.
constexpr int kHerdSteps = 600;
constexpr int kFew = 8;
constexpr int kMany = 256;
const Measurement kNoAnimals("step_0_animals", StepHerd<0>, kHerdSteps);
const Measurement kFewAnimals("step_8_animals", StepHerd<kFew>, kHerdSteps);
const Measurement kManyAnimals("step_256_animals", StepHerd<kMany>, kHerdSteps);
/// What each animal adds to a step in a herd of 256, over what it adds in a herd of 8: 1 when the
/// cost grows linearly with the herd, more when each animal costs more the more there are.
const Ratio kAnimalGrowth("step_animal_growth", "step_256_animals", "step_8_animals",
                          "step_0_animals", static_cast<double>(kFew) / kMany);

}  // namespace
}  // namespace bench
