/*
 * Carries a shot from the ray to its consequences. `DoMoreDetect` lists the regions a ray strikes,
 * `NotifyHit` turns such a list into a record and takes the damage off the health, and
 * `ProcessingHit` then tells the listeners and changes the animal's state. Between the last two
 * steps a lethally shot animal has no health left but `IsALive` is still true.
 * `SpecialProcessingHit` skips the health test and kills outright.
 */
#include "animals/animal.h"
#include "animals/animal_factory.h"
#include "animals/body_parts.h"
#include "animals/services.h"
#include "animals/skinned_collision_helper.h"
#include "engine/core/time.h"
#include "framework/core/messager.h"
#include "profile/audio_manager.h"

namespace kestrova {
namespace {

void AddOnce(std::vector<HitResult>& list, std::string_view region, const HitInfo& hit) {
    // The first hit in a region stands; later ones in the same region are dropped.
    const auto isIt = [&](const HitResult& result) { return result.RegionName == region; };
    if (std::ranges::none_of(list, isIt)) list.push_back({std::string(region), hit});
}

ShotInfo NewRecord(std::string_view part) {
    return {.bodyData = &BodyParts::RowOrBody(part),
            .hitTime = engine::Time::Get().Now(),
            .isUseInfrared = AnimalServices::Get().IsInfrared()};
}

}  // namespace

void Animal::SettingBoundEnable(bool enable) {
    for (const Animal* animal : ALL()) {
        if (animal->BoundCollider) animal->BoundCollider->SetEnabled(enable);
    }
}

engine::Ray Animal::RayAsDrawn(const engine::Ray& ray) const {
    // The player aimed at the last picture, and a runner may since have gone a heart's width
    // further. So the ray goes along with it.
    if (!drawnPose_) return ray;
    // This takes a point from the world into the body as drawn, and from there back into the world
    // as the body stands now. If the animal has run 0.3 forward since the picture, the ray moves
    // 0.3 forward too, and it turns with the body.
    const engine::Mat4 step = Object().LocalToWorld() * glm::inverse(*drawnPose_);
    return {engine::TransformPoint(step, ray.origin),
            engine::Normalized(engine::TransformVector(step, ray.direction))};
}

bool Animal::DoMoreDetect(const engine::Ray& ray, std::vector<HitResult>& list) {
    if (IsBird()) {
        // A bird is not tested by region: the call itself counts as a body hit, with an empty
        // `HitInfo`.
        AddOnce(list, "Body", {});
        return true;
    }

    list.clear();
    const engine::Ray aimed = RayAsDrawn(ray);
    std::vector<HitInfo> hits;
    for (const auto& helper : mSkinedCollisionHelpers) {
        hits.clear();
        if (!helper || !helper->RayCast(aimed, hits)) continue;
        for (const HitInfo& hit : hits) {
            AddOnce(list, helper->FindRegionByTextureCoordinate(hit.uv), hit);
        }
    }
    if (!list.empty()) return true;

    // Antlers count when no part of the skin was struck, and the first one struck ends the search.
    for (const auto& antler : antlerColliderArray) {
        if (const auto hit = antler ? antler->Raycast(aimed) : std::nullopt) {
            AddOnce(list, "Anlter", {.point = hit->point, .distance = hit->distance});
            return true;
        }
    }
    return false;
}

bool Animal::NotifyHit(WeaponShotInfo& weaponShotInfo, const std::vector<Ref<Animal>>& list,
                       bool isAutoShoot) {
    // Health runs out before the death is processed, so further bullets in between add no record
    // and no bonus.
    if (mCurrentHealth <= 0) return false;

    ShotInfo shot = NewRecord("Body");
    BodyParts::Assess(shot, weaponShotInfo, shot.isUseInfrared || isAutoShoot);
    mCurrentHealth -= shot.damage;
    // With a `KillValue` of 100 and a part multiplier of 2, a wounding shot earns 200 and a
    // killing one 300.
    shot.killBouns = mAnimalData->KillValue * shot.bodyData->DamgeMultiple;
    // Any hit kills a bird, whatever the damage.
    shot.isKilled = mCurrentHealth <= 0 || IsBird();
    if (shot.isKilled) {
        mCurrentHealth = 0;
        shot.killBouns += mAnimalData->KillValue;
    }

    // This must precede the push, which moves the contents out of `shot`.
    const bool isStartSlowCamera = shot.isKilled && isLastShot(list, shot);
    mShotInfo.push_back(std::move(shot));
    return isStartSlowCamera;
}

// Does more than ask: when it returns true, it has already started the last show. It declines
// without a hunter's camera or while another show runs.
bool Animal::isLastShot(const std::vector<Ref<Animal>>& list, const ShotInfo& shotInfo) {
    AnimalServices& game = AnimalServices::Get();
    if (!game.HuntersCamera() || game.IsDoingLastShow()) return false;
    if (!game.isNeedStartLastCamera(*mAnimalData, shotInfo)) return false;
    game.StartLastShow(*this, list, shotInfo);
    return true;
}

// A kill without a weapon: the record names the body, carries no damage and earns the kill value
// once. As with the other overload, the state changes later.
void Animal::NotifyHit() {
    if (mCurrentHealth <= 0) return;
    ShotInfo& shot = mShotInfo.emplace_back(NewRecord("Body"));
    shot.isKilled = true;
    shot.killBouns = mAnimalData->KillValue;
    mCurrentHealth = 0;
}

// With no shot on record the listeners get an empty list of regions.
void Animal::AnnounceHit(bool isLast) {
    // A copy, for a listener may add to the history.
    const auto regions = mShotInfo.empty() ? Messager::Hits() : mShotInfo.back().hitResultList;
    Messager::onAnimalHit(*this, regions, isLast);
}

void Animal::MarkDead() {
    IsALive = false;
    mCurrentHealth = 0;
    DeadTime = engine::Time::Get().Now();
}

void Animal::ProcessingHit(bool isLast) {
    if (!IsALive) return;
    AnnounceHit(isLast);

    if (IsBird()) {
        MarkDead();
        mStateMachine.Notify(kHit, {0});
        Messager::onAnimalKilled(*this);
    } else if (mCurrentHealth > 0) {
        mStateMachine.Notify(kHit, {0});
    } else if (IsALive) {
        // Marked dead before the listeners hear of it, so they see a dead animal. The branch tests
        // `IsALive` again because a listener to the hit may already have killed it.
        MarkDead();
        Messager::onAnimalKilled(*this);
        mStateMachine.SetState(AnimalState::Die);
        AnimalServices::Get().SetAnimalDie(*this);
    }
    Sounds().PlaySound(AudioManager::BulletHit);
}

void Animal::SpecialProcessingHit() {
    if (!IsALive) return;
    AnnounceHit(false);
    // A listener to the hit may have killed the animal, and a second death must not be announced.
    if (!IsALive) return;

    MarkDead();
    if (IsBird()) {
        mStateMachine.Notify(kHit, {0});
    } else {
        mStateMachine.SetState(AnimalState::Die);
    }
    Messager::onAnimalKilled(*this);
    AnimalServices::Get().SetAnimalDie(*this);
}

// Searches from the newest shot back. With `isDead` true it passes over killing shots; with false
// the newest of all is returned. Null when none fits.
const ShotInfo* Animal::GetLastShotInfo(bool isDead) const {
    const auto found =
        std::find_if(mShotInfo.rbegin(), mShotInfo.rend(),
                     [&](const ShotInfo& shot) { return !isDead || !shot.isKilled; });
    return found == mShotInfo.rend() ? nullptr : &*found;
}

bool Animal::IsWound() const {
    return std::ranges::any_of(
        mShotInfo, [](const ShotInfo& shot) { return shot.bodyData->BodyName == "Leg"; });
}

Vec3 Animal::GetShowBloodHitPoint(const std::vector<HitResult>& list) {
    return BodyParts::BloodPoint(list, AnimalServices::Get().GetStartPoint());
}

Vec3 Animal::GetUseAutoShotingAnimalHitPosition(std::string_view bodyName,
                                                const Vec3& startPositon) {
    const bool atHead = engine::Contains(bodyName, "Brain") || engine::Contains(bodyName, "Head");
    const Vec3 target = atHead ? HeadPosition() : LookViewPosition();
    const engine::Ray ray{startPositon, engine::Normalized(target - startPositon)};

    std::vector<HitInfo> hits;
    for (const auto& helper : mSkinedCollisionHelpers) {
        if (helper) helper->RayCast(ray, hits);
    }
    // A miss falls back to the look position, even when the head was asked for.
    if (hits.empty()) return LookViewPosition();
    return std::ranges::min(hits, {}, &HitInfo::distance).point;
}

Routine Animal::RecycleLater(float time) {
    co_await engine::Seconds(time);
    // False sends the animal to the far point instead of just below its place.
    AnimalFactroy::Instance().DestroyAnimal(*this, false);
}

void Animal::TestNotifyHitWalk() {
    // This record makes `IsWound` true, provided that the data has a row for "Leg".
    mShotInfo.push_back(NewRecord("Leg"));
    TestNotifyHit();
}

}  // namespace kestrova
