// What clips, physics and particles cost in a hunt's frame.

#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/platform/engine.h"
#include "measurement.h"

namespace bench {
namespace {

using namespace engine;

// Times single engine steps and ray casts over small scenes built in code, with no game content
// and nothing drawn. Each benchmark makes its own Engine first, since the scene, physics and
// random numbers are reached through globals, and then fills the scene before its loop starts.
// Herd, IdleLand and Smoke time a step of 1/60 second; GroundProbe and Shot share Cast, which
// times one query over the land that IdleLand only steps.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kAnimals = 8;
constexpr int kLimbs = 8;
constexpr int kBonesInALimb = 5;
constexpr int kKeys = 30;
constexpr int kRocks = 500;
constexpr int kGroundLayer = 11;
constexpr int kRockLayer = 21;

/// Gives `animal` its bones, and returns a clip that turns and moves every one of them.
std::shared_ptr<AnimationClip> Rig(SceneObject& animal) {
    std::vector<ClipTrack> tracks;
    for (int limb = 0; limb < kLimbs; ++limb) {
        SceneObject* bone = &animal;
        for (int joint = 0; joint < kBonesInALimb; ++joint) {
            // Each bone hangs from the one before, so a limb is a chain five deep, and an animal
            // has 40 bones.
            bone = &bone->AddChild(fmt::format("Bone{}", limb));
            // Cuts the animal's own name and the separator off, which leaves the path relative to
            // the animal that plays the clip.
            ClipTrack track{.path = bone->Path().substr(animal.name.size() + 1)};
            // Both ends are included: 31 keys from 0 to 1 second.
            for (int key = 0; key <= kKeys; ++key) {
                const float time = static_cast<float>(key) / kKeys;
                // Squared, the sine and cosine add up to 1, so the four numbers also serve as a
                // unit quaternion.
                track.keys.push_back({time, {std::sin(time), 0, 0, std::cos(time)}});
            }
            tracks.push_back(track);
            // The same keys go in twice, first for the default target and then for rotation: 80
            // tracks a clip.
            track.target = ClipTrack::Target::Rotation;
            tracks.push_back(track);
        }
    }
    return std::make_shared<AnimationClip>("Run", std::move(tracks), WrapMode::Loop);
}

void Herd(benchmark::State& state) {
    Engine runtime({});
    for (int made = 0; made < kAnimals; ++made) {
        SceneObject& animal = Scene::Get().Create("Animal");
        auto& player = animal.AddComponent<ClipPlayer>();
        // Every animal gets a clip of its own. It loops, so it still plays however many steps the
        // benchmark takes.
        player.AddClip(Rig(animal));
        player.Play();
    }
    while (state.KeepRunning()) runtime.Step(kFrameSeconds);
}

/// A globe of some 40,000 triangles for the ground, among rocks that share one mesh.
void BuildLand() {
    const auto add = [](int layer, std::shared_ptr<Mesh> mesh, const Vec3& position) {
        SceneObject& object = Scene::Get().Create("Land");
        object.SetLayer(layer);
        object.SetPosition(position);
        object.AddComponent<MeshCollider>().mesh = std::move(mesh);
    };
    // 200 * 100 cells of two triangles each make the 40,000.
    add(kGroundLayer, std::make_shared<Mesh>(MakeSphere(200, 100)), {0, -200, 0});
    const auto rock = Mesh::Shape("Sphere");
    for (int made = 0; made < kRocks; ++made) {
        // The zero flattens the random points, so all the rocks are centred at height 0.
        add(kRockLayer, rock, Random::Get().InsideSphere() * Vec3(60, 0, 60));
    }
}

void IdleLand(benchmark::State& state) {
    Engine runtime({});
    BuildLand();
    while (state.KeepRunning()) runtime.Step(kFrameSeconds);
}

void Cast(benchmark::State& state, const Ray& ray, LayerMask layers) {
    Engine runtime({});
    BuildLand();
    // One cast before the loop keeps work done only on the first query out of the timing. The
    // scene never steps, so each later cast meets the same land.
    Physics::Get().RaycastAll(ray, kUnlimited, layers);
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(Physics::Get().RaycastAll(ray, kUnlimited, layers));
    }
}

void GroundProbe(benchmark::State& state) {
    // Straight down with the ground layer alone, so the 500 rocks are left out.
    Cast(state, {{20, 50, 30}, -kUp}, {kGroundLayer});
}

void Shot(benchmark::State& state) {
    // Starts beyond the rocks and falls 0.03 for each unit forward, reaching height 0 near z =
    // -27, among them.
    Cast(state, {{0, 1, -60}, {0.1f, -0.03f, 1}}, {kGroundLayer, kRockLayer});
}

void Smoke(benchmark::State& state) {
    Engine runtime({});
    auto& emitter = Scene::Get().Create("Smoke").AddComponent<ParticleEmitter>();
    emitter.rate = 1000;
    emitter.maxParticles = 1000;
    // Neither is zero, so both act on the particles.
    emitter.drag = emitter.gravity = 1;
    emitter.loop = emitter.prewarm = true;
    while (state.KeepRunning()) runtime.Step(kFrameSeconds);
}

// Names share one map with the other files' figures, so each has to be unique across the program.
const Measurement kHerd("herd_clips", Herd);
const Measurement kIdle("idle_colliders", IdleLand);
const Measurement kProbe("ground_probe", GroundProbe);
const Measurement kShot("shot_ray", Shot);
const Measurement kSmoke("particles_1000", Smoke);
const Ratio kHerdShare("herd_clips_floors", "herd_clips", "floor");

}  // namespace
}  // namespace bench
