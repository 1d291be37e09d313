/*
 * Carries an animal through its leap at the hunter. Enter records both ends of the movement,
 * Update raises and turns the animal until its clip reaches attackStartTime, and the clip is then
 * slowed or stopped for the counter. AttackSucceed or AttackFailure is called from outside to
 * settle it: the first kills the animal, the second the hunter, and loses the level. The state
 * field tells Exit whether a death came from the counter.
 */
#include "animals/states/attack.h"

#include "animals/services.h"
#include "animals/states/states.h"
#include "content/data/level_data.h"
#include "engine/core/time.h"
#include "framework/core/pool_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

/// The camera's turn to the head ends this long after the rise.
constexpr float kCameraLag = 0.1f;

/// A delay of 0 would count as none, and the mission would never end.
constexpr float kLeastEndDelay = 0.01f;

}  // namespace

void Attack::Enter(StateId) {
    Animal& animal = BaseObject();
    AnimalServices& game = AnimalServices::Get();
    const AnimalData& species = *animal.CurrentAnimalData();

    animal.IsStop = true;
    animal.PlayAnim(AnimationType::AttackIng, behaviour::kQuickFade);
    state = Phase::Rise;
    game.FaceLeap(animal.HeadPosition(), species.attackStartTime + kCameraLag);

    const Vec3 toHunter = game.HunterPosition() - animal.Position();
    // The climb that ends with the animal attackHeight below the hunter's position: with him 1.5
    // above it and an attackHeight of 1, it rises 0.5. A negative value lowers it.
    heightdy = toHunter.y - species.attackHeight;
    startTime = 0;
    startAnimPosition = animal.Position();
    srcDir = animal.Object().Rotation();
    destDir = engine::LookRotation(VectorXZ(toHunter).toVector3());
    game.StartAttack(animal);
}

void Attack::Update() {
    if (state == Phase::Rise) Rise();
    AnimalServices::Get().UpdateLookAtAnimalPart(BaseObject().HeadPosition());
}

void Attack::Rise() {
    Animal& animal = BaseObject();
    const float allTime = animal.CurrentAnimalData()->attackStartTime;
    const engine::ClipState* clip = animal.CurrentAnimState();
    // The clip's own time ends the rise, while the movement follows startTime. Without a clip the
    // hang begins at once.
    if (!clip || clip->time >= allTime) {
        // The first leap that a player meets waits in the air for his tap.
        state = Phase::Hang;
        return PlayerDataManager::GetAttackGuideState() ? ReturnAnimaSpeed()
                                                        : animal.SetPlayAnimSpeed(0);
    }

    startTime += engine::Time::Get().Delta();
    const float progress = engine::InverseLerp(0, allTime, startTime);
    animal.SetPosition(startAnimPosition + engine::kUp * (progress * heightdy));
    animal.Object().SetRotation(engine::Slerp(srcDir, destDir, progress));
}

void Attack::Exit(StateId next) {
    if (next == AnimalState::Die && state != Phase::Countered) {
        AnimalServices::Get().AbandonCharge();
    }
}

void Attack::ReturnAnimaSpeed() {
    AnimalServices& game = AnimalServices::Get();
    const LevelData* level = game.CurrentLevelData();
    const AnimalData& species = *BaseObject().CurrentAnimalData();
    const float hang = level ? level->attackHangTime * static_cast<float>(game.NumButton()) : 0;
    const float span = species.attackEndTime - species.attackStartTime;
    // Stretches the clip between its two marks over the whole hang: marks at 0.5 and 1.1 and a
    // hang of 0.4 for each of 5 taps give 0.6 / 2 = 0.3. StartAttack must have drawn the taps
    // before; with no level or no taps the clip runs at speed 1.
    BaseObject().SetPlayAnimSpeed(hang > 0 ? span / hang : 1);
}

void Attack::AttackSucceed() {
    // Set before the kill, so that if this leads to Die, Exit does not abandon the charge as well.
    state = Phase::Countered;
    AnimalServices::Get().SwingNearWeapon(true);
    KillHit();
}

void Attack::KillHit() {
    BaseObject().NotifyNearKill();
    BaseObject().SpecialProcessingHit();
}

void Attack::AttackFailure() {
    AnimalServices& game = AnimalServices::Get();
    game.SwingNearWeapon(false);
    BaseObject().SetPlayAnimSpeed(1);

    const float seconds = std::max(game.KillHunter(BaseObject()), kLeastEndDelay);
    game.LoseLevel(seconds);
    PlayerDieFX(seconds);
}

void Attack::PlayerDieFX(float time) {
    constexpr std::string_view kOverlay = "FX/BloodEffect";
    constexpr float kSecondStage = 0.35f;
    constexpr float kThirdStage = 0.8f;
    constexpr float kFadeSeconds = 0.5f;
    constexpr float kKeptSeconds = 1;

    PoolManager* pool = PoolManager::Instance();
    SceneObject* overlay = pool ? pool->ActiveGameObject(kOverlay) : nullptr;
    if (!overlay) return;
    overlay->SetActive(true);
    // For a time of 2 the stages fall at 0, 0.7, 1.6 and 2.5 seconds, and the overlay goes back to
    // its pool at 3, after the last of them.
    AnimalServices::Get().SetBloodEffectTimes(
        *overlay, {0, kSecondStage * time, kThirdStage * time, time + kFadeSeconds});
    pool->Destory(overlay, kOverlay, time + kKeptSeconds);
}

}  // namespace kestrova
