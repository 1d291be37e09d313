/*
 * Drives two kinds of mission: hunts where animals arrive in endless waves, and rides where the
 * camera travels through regions. SpecialLevelManagerInit has to run first, since it sets the
 * mission and region that the rest relies on, and it starts one kind or the other. In a hunt,
 * WaveGenerate spawns the arrivals and may let one charge. In a ride, OnFrame advances the clock
 * and the camera's speed, while TrigerTips zones report the vehicle, which fills the next region
 * or scares animals off.
 */
#include "missions/special_level_manager.h"

#include "animals/animal.h"
#include "animals/navigation/node_manager.h"
#include "content/data/data_manager.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "hunter/effects/view_manager.h"
#include "hunter/player.h"
#include "missions/animal_spawner.h"
#include "missions/draw.h"
#include "missions/level_manager.h"
#include "profile/audio_manager.h"

namespace kestrova {
namespace {

using GameMode = LevelData::GameMode;

/// All times are in seconds.
struct WavePace {
    Spread betweenWaves;
    Spread betweenArrivals;
};
// The first range is the pause between waves, the second the gap between two arrivals.
constexpr WavePace kGroundPace{{6, 9}, {1.5f, 2.5f}};
constexpr WavePace kBirdPace{{2, 4}, {0.5f, 1.5f}};
// Replaces the pause between waves when an animal could not be spawned, so that the next attempt
// comes soon.
constexpr float kPauseWhenFull = 1;
constexpr int kEntriesPerWave = 2;

constexpr Spread kFirstChargeTest{3, 5};
constexpr Spread kBetweenChargeTests{5.5f, 8.5f};
constexpr Spread kChargeDelay{0.2f, 1};

constexpr Spread kBetweenFlights{0.5f, 1.5f};
// Zones entered this soon after the start have no effect, and they are not marked as fired either.
constexpr double kZoneGrace = 0.2;

/// Metres from the middle of the entry.
constexpr Spread kBirdScatter{-1, 1};

double Now() {
    return engine::Time::Get().Now();
}

void StartMusic(std::string_view name) {
    constexpr float kFadeIn = 1;
    constexpr float kDelay = 1;
    Sounds().PlayMusic(name, true, kFadeIn, 0, kDelay);
}

void FleeFrom(const Node& node, Animal& animal) {
    // The vector runs from the node to the animal, so the animal flees away from the node.
    animal.Flee(Animal::kAnew, VectorXZ(animal.Position()) - node.Position());
}

void SendOff(Animal& arrival, Node& entry) {
    arrival.Object().SetRotation(entry.Object().Rotation());
    if (arrival.IsBird()) {
        const Vec3 scatter{kBirdScatter.Draw(), 0, kBirdScatter.Draw()};
        arrival.SetPosition(entry.Object().Position() + scatter);
        arrival.Fly();
    } else {
        // Ground animals need a free spot that fits their radius. The position is set before
        // FleeFrom, which derives the direction from it.
        arrival.SetPosition(entry.GetRandomEmptyPosition(arrival.Radius).toVector3());
        arrival.InitGround();
        FleeFrom(entry, arrival);
    }
}

}  // namespace

void SpecialLevelManager::Describe(Description<SpecialLevelManager>& type) {
    type.Field("SpeedCurve", &SpecialLevelManager::SpeedCurve);
}

void SpecialLevelManager::SpecialLevelManagerInit(LevelManager& levelManager) {
    // The runner must already hold a mission, because it is read on the next line without a check.
    mission_ = levelManager.CurrentLevelData();
    currentRegionIndex = mission_->regionIndex;
    startNewTime = Now() + kZoneGrace;
    if (mission_->IsRide()) return StartRide();

    const AnimalData* species = DataManager::GetAnimData(mission_->target);
    // A negative value on either side rules out an attack, while 0 still allows it. An unknown
    // species rules it out too.
    levelManager.HadAttack =
        mission_->attackPlayerValue >= 0 && species && species->attackChance >= 0;
    // Set before the routine starts, since each arrival is compared with it.
    nextChargeTest_ = Now() + kFirstChargeTest.Draw();
    StartRoutine(WaveGenerate());
    StartMusic(AudioManager::BgmAnimalRun2);
}

Routine SpecialLevelManager::WaveGenerate() {
    const AnimalSpawner spawner(*mission_);
    const AnimalData* species = DataManager::GetAnimData(mission_->target);
    // An unknown species arrives at the pace of ground animals.
    const bool areBirds = species && species->animalType == AnimalData::AnimalType::Bird;
    const WavePace pace = areBirds ? kBirdPace : kGroundPace;

    while (true) {
        // The entries are drawn anew for each wave, and every arrival then picks one of them.
        const std::vector<Node*> entries =
            DrawInOrder(kEntriesPerWave, AnimalSpawner::GetNodesLand(currentRegionIndex));
        // Without an entry the routine ends for good, as no animal could be placed.
        if (entries.empty()) co_return;

        float pause = pace.betweenWaves.Draw();
        for (int count = 0; count < mission_->minSpwanCount; ++count) {
            Node& entry = *DrawOne(entries);
            Animal* arrival = spawner.SpawnTarget(entry, currentRegionIndex);
            if (!arrival) {
                // If the third of five spawns fails, the two that arrived stay, the rest of the
                // wave is dropped and a new wave follows after 1 second.
                pause = kPauseWhenFull;
                break;
            }
            SendOff(*arrival, entry);
            TestCharge(*arrival);
            // This wait also follows the last arrival, so between two full waves of ground animals
            // 7.5 to 11.5 seconds pass.
            co_await engine::Seconds(pace.betweenArrivals.Draw());
        }
        co_await engine::Seconds(pause);
    }
}

void SpecialLevelManager::TestCharge(Animal& arrival) {
    if (Now() < nextChargeTest_) return;
    // The next test is put off whatever this one yields. Tests happen only on arrivals, so the
    // real gap can be longer than the one drawn.
    nextChargeTest_ = Now() + kBetweenChargeTests.Draw();

    // The odds are those of a hunt, but the mark that a hunt leaves on a charger is not wanted.
    arrival.InitAttackPlayer();
    // The mark is read and cleared in one step. The charge itself begins only after a short delay,
    // in StartAttackWait.
    if (std::exchange(arrival.AttackPlayer, false)) {
        StartRoutine(StartAttackWait(&arrival, kChargeDelay.Draw()));
    }
}

// The animal is held by a `Ref` and checked after the wait, because it may die or be removed in
// the meantime.
Routine SpecialLevelManager::StartAttackWait(Ref<Animal> animal, float time) {
    co_await engine::Seconds(time);
    // The search runs after the wait, not before, so of two animals waiting at once the later one
    // sees the first charging and holds back.
    const bool isAnotherCharging = std::ranges::any_of(Animal::ALL(), [&](const Animal* other) {
        return other != animal.Get() && other->IsALive && other->isAttack();
    });
    if (animal && animal->IsALive && !isAnotherCharging) animal->StartAttack();
}

void SpecialLevelManager::StartRide() {
    if (ViewManager::Exists()) ViewManager::Instance()->DisableShadowsBeforeRegister();
    FillRegion();

    // OnFrame does nothing while this is false, so the clock starts here, after the first region
    // has been filled.
    isStart = true;
    const Weapon* weapon = Player::Current() ? Player::Current()->Weapon() : nullptr;
    // Without a weapon or a camera the ride still runs, only without the jolt of the vehicle.
    if (weapon && PlayerCamera::Exists()) {
        const WeaponData& vehicle = weapon->CurrentCarData();
        PlayerCamera::Instance()->ApplyJolt(vehicle.frequency, vehicle.shock);
    }
    StartMusic(AudioManager::BgmDrivehunt);
}

void SpecialLevelManager::FillRegion() {
    const AnimalSpawner spawner(*mission_);
    if (mission_->gameMode == GameMode::Motion_Hunt_Mode) {
        spawner.MotionSpwanAnim(currentRegionIndex);
    } else {
        StartRoutine(AnimalSpawner::WaveSpwanAnim(spawner, currentRegionIndex));
    }
}

void SpecialLevelManager::OnFrame() {
    PlayerCamera* camera = PlayerCamera::Instance();
    // The clock also stands still while there is no camera. The check of `isStart` keeps the
    // mission from being read before a ride begins.
    if (!isStart || !camera) return;

    // `startTime` is the share of the ride that has passed, from 0 to 1, not a time. With a
    // levelTime of 60, it is 0.25 after 15 seconds, and the speed is read from the curve at that
    // point.
    startTime = engine::Clamp01(startTime + engine::Time::Get().Delta() / mission_->levelTime);
    camera->MoveSpeed(SpeedCurve.Evaluate(startTime));
    if (startTime < 1) return;

    // Cleared before the message, so that the end is announced once at most. During the last show
    // it is not announced at all.
    isStart = false;
    if (!camera->IsDoingLastShow()) Messager::OnLevelTimeEnd();
}

bool SpecialLevelManager::HeedsZones() const {
    // If the ride was set up at second 10, zones count from 10.2 on.
    return mission_ && mission_->IsRide() && Now() >= startNewTime;
}

void SpecialLevelManager::TrigerNew() {
    // The last valid index is MAX_REGION_COUNT - 1, and there a further zone changes nothing.
    if (!HeedsZones() || currentRegionIndex + 1 >= NodeManager::MAX_REGION_COUNT) return;
    // Raised first, because FillRegion spawns into the current region.
    ++currentRegionIndex;
    FillRegion();
}

void SpecialLevelManager::TrigerTips(std::string_view name) {
    if (!HeedsZones()) return;
    // In this mode the name of the zone does not matter: all animals are alarmed at once.
    if (mission_->gameMode == GameMode::Motion_Hunt_Mode) return Animal::NotifyAll(Animal::kAlarm);

    // The zone's name without "Tip" is the node's name, so "Tip3" looks for "3" in the current
    // region.
    Node* node = NodeManager::Instance().GetLevelNode(currentRegionIndex,
                                                      engine::ReplaceAll(name, "Tip", ""));
    if (!node) return;

    // A copy, for the node's own list shrinks as they leave.
    StartRoutine(SetFlee({node->AnimalList().begin(), node->AnimalList().end()}, node));
}

Routine SpecialLevelManager::SetFlee(std::vector<Ref<Animal>> list, Ref<Node> node) {
    for (const Ref<Animal>& animal : list) {
        // Animals that are gone, dead or already running are skipped, but the pause after them
        // remains. If the node disappears, none of the rest is sent off.
        if (node && animal && animal->IsALive && !animal->isRun()) FleeFrom(*node, *animal);
        co_await engine::Seconds(kBetweenFlights.Draw());
    }
}

void TrigerTips::OnStart() {
    // A collider that the object already has is used as the zone, and a box is added only if there
    // is none.
    auto* zone = Object().GetComponent<engine::Collider>();
    if (!zone) zone = &Object().AddComponent<engine::BoxCollider>();
    if (auto* mesh = dynamic_cast<engine::MeshCollider*>(zone)) mesh->convex = true;
    zone->isTrigger = true;
    zone->onTriggerEnter.Add(this, &TrigerTips::OnEntered);
}

void TrigerTips::OnEntered(engine::Collider& other) {
    SpecialLevelManager* ride = SpecialLevelManager::Instance();
    const PlayerCamera* camera = PlayerCamera::Instance();
    // Only what lies within the camera's vehicle counts, so an animal that walks in does not set
    // off the zone.
    const bool isVehicle =
        camera && camera->carTransform && other.Object().IsInside(*camera->carTransform);
    // All conditions are tested before `hasFired_` is set, so an entry that is ignored does not
    // use up the zone.
    if (hasFired_ || !isVehicle || !ride || !ride->HeedsZones()) return;

    hasFired_ = true;
    // The tag decides: "TrigerNew" opens the next region, and any other zone is a tip that passes
    // on its own name.
    if (Object().tag == "TrigerNew") {
        ride->TrigerNew();
    } else {
        ride->TrigerTips(Object().name);
    }
}

}  // namespace kestrova
