/*
 * Carries an animal from its making, through its frames and its return from the pool, to its end.
 * Waking registers the states, and starting or recycling puts a ground animal into Idle. From then
 * on each frame updates the display, then the state machine, then the position. Messages such as
 * an alarm go to the state machine, which decides the reaction. The mission's data and the
 * hunter's place come from `AnimalServices`.
 */
#include "animals/animal.h"

#include "animals/animal_display.h"
#include "animals/animal_load.h"
#include "animals/chance.h"
#include "animals/services.h"
#include "animals/skinned_collision_helper.h"
#include "animals/states/states.h"
#include "content/data/data_manager.h"
#include "engine/core/time.h"
#include "profile/audio_manager.h"

namespace kestrova {

const AnimalData* Animal::DefaultData() {
    static const AnimalData kDefault;
    return &kDefault;
}

void Animal::OnWake() {
    ListedVelmor::OnWake();
    mAnimation = Object().GetComponent<engine::ClipPlayer>();
    BoundCollider = Object().GetComponent<engine::SphereCollider>();
    if (BoundCollider) {
        BoundCollider->isTrigger = true;
        BoundCollider->SetEnabled(false);
    }
    for (auto* helper : Object().GetComponentsInChildren<SkinnedCollisionHelper>()) {
        mSkinedCollisionHelpers.emplace_back(helper);
    }

    // Each animal gets all four groups, whatever its species, and they must be added before any
    // state is set.
    behaviour::AddCalmStates(mStateMachine);
    behaviour::AddDangerStates(mStateMachine);
    behaviour::AddChargeStates(mStateMachine);
    behaviour::AddBirdStates(mStateMachine);
    LiveStartTime = engine::Time::Get().Now();
}

void Animal::OnStart() {
    InitView();
    display_ = AnimalDisplay::Create();
    prePosition.reset();
    // A state may have been set before the first frame, as when a bird is sent flying, and Idle
    // must not replace it.
    if (CurrentFSMState()) return;
    InitGround();
    mStateMachine.SetState(AnimalState::Idle);
}

void Animal::OnFrame() {
    // Taken before the state and the motion move the body, so that a shot later in the frame is
    // tested against what the player saw.
    drawnPose_ = Object().LocalToWorld();
    if (display_) display_->UpdateAnimInfo(*this);
    mStateMachine.Update();
    UpdateAnimPositon();
}

void Animal::OnDisable() {
    drawnPose_.reset();
    if (display_) display_->Object().SetActive(false);
}

void Animal::OnDestroy() {
    ListedVelmor::OnDestroy();
    if (display_) display_->Object().Destroy();
    SetNode(nullptr);
}

void Animal::SetModel(const AnimalLoad& model) {
    BodyRender = model.BodyRender;
    antlerColliderArray = model.AntlerColliderArray;
    HeadTransform = model.HeadTransform;
    // The sizes are kept unscaled, and scaling starts from them each time, so that repeated calls
    // do not multiply up. A radius of 0.8 at scale 1.5 gives 1.2. As this resets the scale of the
    // sizes to 1, the species' record must be set afterwards.
    modelSizes_ = {model.mRadius, model.mHalfHeight, model.mWidthHeight};
    ScaleSizes(1);
}

void Animal::ScaleSizes(float scale) {
    Radius = modelSizes_.x * scale;
    ColliderHeight = modelSizes_.y * scale;
    WidthRadius = modelSizes_.z * scale;
}

void Animal::SetAnimalData(const AnimalData* data) {
    mAnimalData = data ? data : DefaultData();
    CurrentAnimalAudiData = DataManager::GetAnimalAudioData(mAnimalData->AnimalAudioName);

    const LevelData* level = AnimalServices::Get().CurrentLevelData();
    Health = mAnimalData->GetAnimalHealth(level ? level->organName : "");
    mCurrentHealth = Health;
    RegionIndex = 0;

    if (mAnimalData->scale == 1) return;
    Object().SetLocalScale(Vec3(mAnimalData->scale));
    ScaleSizes(mAnimalData->scale);
}

void Animal::InitView() {
    if (IsLowestTier() || IsBird()) return;
    AnimalServices::Get().RegisterAnimalShadow(*this);
    StartHeartbeat();
}

void Animal::Recycle() {
    // Routines of the former life end first, since a pending `RecycleLater` could otherwise take
    // the animal away again. Health is not restored here but in `SetAnimalData`.
    StopRoutines();
    if (BoundCollider) BoundCollider->SetEnabled(false);
    IsStop = IsALive = true;
    IsHaveWalk = isShowCaseAnimal = AttackPlayer = gameEnd = false;
    IsNeedDecc = IsNeedUpdateSpeed = isStartLastShow = false;
    groundAngel.reset();
    prePosition.reset();
    mNavigation.reset();
    mVelocity = Vec3(0);
    LiveStartTime = engine::Time::Get().Now();
    DeadTime = 0;
    mShotInfo.clear();

    Object().SetActive(true);
    InitView();

    // A bird is sent flying by whoever asked for it.
    if (!IsBird()) {
        InitGround();
        mStateMachine.SetState(AnimalState::Idle);
    }
    if (display_) display_->Reset();
    if (AnimalServices::Get().IsInfrared()) AnimalServices::Get().SetInfrared(*this, true);
}

void Animal::Notify(int messageId, const Arguments& messageParams) {
    if (messageId == kAlarm || messageId == kStun) StartChaseMusic();
    mStateMachine.Notify(messageId, messageParams);
}

void Animal::NotifyAll(int messageId) {
    // The list is walked by index and its size is read each time, because a reaction that adds or
    // removes an animal would invalidate an iterator.
    for (std::size_t index = 0; index < ALL().size(); ++index) ALL()[index]->Notify(messageId);
}

void Animal::StartChaseMusic() {
    constexpr float kFadeInSeconds = 1;
    AnimalServices& game = AnimalServices::Get();
    const LevelData* level = game.CurrentLevelData();
    if (!level || level->gameMode != LevelData::GameMode::Hunt_Mode) return;
    // A vigilance time of 1 marks the chase as begun, so a herd alarmed together starts the music
    // once. It is set even when the last show keeps the music from playing.
    if (game.CurrentVigilanceTime() == 1) return;

    if (!game.IsDoingLastShow())
        Sounds().PlayMusic(AudioManager::BgmAnimalRun1, true, kFadeInSeconds);
    game.SetCurrentVigilanceTime(1);
}

void Animal::Flee(int type, VectorXZ offset) {
    if (IsALive) mStateMachine.SetState(AnimalState::Flee, {type, offset});
}

void Animal::StartAttack() {
    if (IsALive && !IsWound() && !gameEnd) mStateMachine.SetState(AnimalState::AttackRun);
}

void Animal::InitAttackPlayer() {
    constexpr int kAlways = 100;
    constexpr int kDraws = 10000;
    const LevelData* level = AnimalServices::Get().CurrentLevelData();
    const int mission = level ? level->attackPlayerValue : -1;
    const int species = mAnimalData->attackChance;
    // Both chances are percentages, so their product is out of 10000: a mission of 50 and a
    // species of 40 give 2000, or one in five. A mission of 100 skips the draw, even for a species
    // of 0. A negative value on either side, or no level, means no charge.
    AttackPlayer = mission >= 0 && species >= 0 &&
                   (mission == kAlways || DrawBelow(kDraws) < mission * species);
}

// Refuses while another animal is attacking, or while a living one that is due to charge stands
// nearer to the hunter. Squared distances order the same as real ones and spare the root. At equal
// distances neither holds the other back.
bool Animal::isCanStartAttack(const Animal& animal) {
    const Vec3 hunter = AnimalServices::Get().HunterPosition();
    const float own = engine::LengthSquared(animal.Position() - hunter);
    return std::ranges::none_of(ALL(), [&](const Animal* other) {
        if (other == &animal) return false;
        const bool isNearer = engine::LengthSquared(other->Position() - hunter) < own;
        return other->isAttack() || (isNearer && other->AttackPlayer && other->IsALive);
    });
}

Vec3 Animal::LookViewPosition() const {
    return BodyRender ? BodyRender->WorldBounds().Center() : CenterPosition();
}

// Falls back in steps: the head, then the centre of the body's bounds, then a point above the
// feet.
Vec3 Animal::HeadPosition() const {
    return HeadTransform ? HeadTransform->Position() : LookViewPosition();
}

void Animal::SetAimalCover(bool Enable) {
    // The organs are always pulled toward the camera, so that they show through the skin.
    constexpr float kCover = 1;
    constexpr float kOrganOffset = 1.5f;
    for (auto* renderer : Object().GetComponentsInChildren<engine::Renderer>()) {
        const bool isOrgans =
            engine::Contains(renderer->Object().name, SkinnedCollisionHelper::kOrganMark);
        // Skin gets 0, or 1 when lifted; organs get 1.5 or 2.5, and so keep the same lead over the
        // skin either way.
        const float offset = (isOrgans ? kOrganOffset : 0) + (Enable ? kCover : 0);
        for (const auto& material : renderer->materials) {
            if (material) material->SetFloat("_Offset", offset);
        }
    }
    AnimalServices::Get().SetALlAnimalCover(*this, Enable);
}

}  // namespace kestrova
