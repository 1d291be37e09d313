/*
 * Subscribes to the hunt's messages and answers them with pooled objects, placed at the hit or
 * parented to the muzzle. Blood, impacts, muzzle flashes and explosions are shown for a fixed time
 * and then go back to the pool; a rocket is handed to its RocketControl instead. The lowest device
 * tier gets no blood, impact or flash, but practice targets, rockets and explosions are handled
 * there as well. The rocket's loop sound ties two handlers together: OnStartRocket starts it and
 * OnExplosion stops it.
 */
#include "hunter/effects/effect_manager.h"

#include "animals/animal.h"
#include "engine/particles/particle_emitter.h"
#include "framework/core/performance_manager.h"
#include "framework/ui/ui_event_handler.h"
#include "hunter/effects/pooled_effects.h"
#include "hunter/effects/practice_target.h"
#include "hunter/effects/rocket.h"
#include "hunter/player_camera.h"
#include "hunter/weapons/weapon.h"
#include "profile/audio_manager.h"

namespace kestrova {
namespace {

constexpr const char* kBlood = "AnimalHitFx/Blood_FX";
constexpr const char* kGroundImpact = "Environment/groundImpact";
constexpr const char* kWaterImpact = "Environment/water_bullet_impact";

constexpr float kBloodSeconds = 0.7f;
constexpr float kImpactSeconds = 3;
constexpr float kFlashSeconds = 0.7f;
constexpr float kExplosionSeconds = 2;

/// Makes up for some of the kill camera's slow motion.
constexpr float kLastHitSpeed = 6;
constexpr float kImpactLift = 0.05f;

// Tags are compared whole, so "TargetLung" sends "Lung" and not "Body" as well.
constexpr std::pair<std::string_view, const char*> kTargetZones[] = {
    {"TargetLung", "Lung"}, {"TargetHeart", "Heart"}, {"TargetBrain", "Brain"}, {"Target", "Body"}};

void StrikePracticeTarget(const SceneObject& zone, const WeaponData& weaponData) {
    for (const auto& [tag, word] : kTargetZones) {
        if (zone.tag == tag && UIEventHandler::Instance()) {
            UIEventHandler::Instance()->Send("messageTestShoot", {word});
        }
    }

    // The hinge is looked for on the zone first and then two levels up; the object in between is
    // not asked.
    auto* hinge = zone.GetComponent<SampleHarmonic>();
    if (!hinge && zone.Parent() && zone.Parent()->Parent()) {
        hinge = zone.Parent()->Parent()->GetComponent<SampleHarmonic>();
    }
    if (hinge) hinge->Hit(weaponData);
}

// The parent is set before the local pose, so that zero means the muzzle, and the object is
// activated last, already in place. The caller has to see to its return to the pool.
SceneObject* ShowAtMuzzle(std::string_view name, const Weapon& weapon) {
    SceneObject* effect = TakeFromPool(name);
    if (!effect) return nullptr;
    effect->SetParent(&weapon.BulletTransform());
    effect->SetLocalPose(Vec3(0), Quat(), effect->LocalScale());
    effect->SetActive(true);
    return effect;
}

}  // namespace

void EffectManager::OnStart() {
    Messager::onAnimalHitAction.Add(this, &EffectManager::onAnimalHit);
    Messager::onEnvironmentHitAction.Add(this, &EffectManager::onEnvironmentHit);
    Messager::OnWeaponEffectAction.Add(this, &EffectManager::OnWeaponEffect);
    Messager::OnStartRocketAction.Add(this, &EffectManager::OnStartRocket);
    Messager::OnExplosionAction.Add(this, &EffectManager::OnExplosion);
    Init();
}

void EffectManager::Init() {
    EnvironmentTagsDic = {{"Untagged", kGroundImpact}, {"Water", kWaterImpact}};
    if (!IsLowestTier() && PoolManager::Instance()) {
        PoolManager::Instance()->PreLoadGameObject(kGroundImpact, 1);
    }
}

void EffectManager::onAnimalHit(Animal&, const Messager::Hits& hitInfoList, bool isLast) {
    if (hitInfoList.empty() || IsLowestTier()) return;

    const Vec3 point = Animal::GetShowBloodHitPoint(hitInfoList);
    const PlayerCamera* camera = PlayerCamera::Instance();
    const Vec3 toCamera = camera ? camera->Object().Position() - point : Vec3(0);
    SceneObject* blood = ShowPooled(kBlood, kBloodSeconds, point, engine::LookRotation(toCamera));
    if (!blood) return;
    // A pooled object may still carry 6 from an earlier last hit, so 1 is written back for the
    // others.
    for (auto* emitter : blood->GetComponentsInChildren<engine::ParticleEmitter>()) {
        emitter->playbackSpeed = isLast ? kLastHitSpeed : 1;
    }
}

void EffectManager::onEnvironmentHit(const engine::Hit& hitInfo, const WeaponData& weaponData) {
    const SceneObject& struck = hitInfo.collider->Object();
    // This stands before the tier check, so that practice targets answer on the lowest tier too.
    if (struck.Layer() == layer::kAnimal) StrikePracticeTarget(struck, weaponData);
    if (IsLowestTier()) return;

    // A tag that is not in the map gets the ground impact. The lift goes along the surface's
    // normal: a hit on level ground at height 2 shows at 2.05.
    const auto entry = EnvironmentTagsDic.find(struck.tag);
    ShowPooled(entry == EnvironmentTagsDic.end() ? kGroundImpact : entry->second, kImpactSeconds,
               hitInfo.point + hitInfo.normal * kImpactLift, engine::LookRotation(hitInfo.normal));
}

void EffectManager::OnWeaponEffect(Weapon& weapon, bool isLastShow, const Vec3&) {
    if (IsLowestTier()) return;
    const WeaponData& data = weapon.CurrentWeaponData();
    const std::string path = data.Effects().fire;

    // The kill camera brings its own flash, and the smoke of the shot before would hang in it.
    if (isLastShow) return RecyleObject(0, std::exchange(preEffectObjct, nullptr), path);
    if (weapon.IsScopeEnable && data.sightType != SightType::Normal) return;

    if (SceneObject* flash = ShowAtMuzzle(path, weapon)) {
        preEffectObjct = flash;
        RecyleObject(kFlashSeconds, flash, path);
    }
}

void EffectManager::OnStartRocket(Weapon& weapon, const Vec3& endPosition) {
    SceneObject* rocket = ShowAtMuzzle(RocketControl::kTemplate, weapon);
    if (!rocket) return;
    // The rocket already sits at the muzzle, so its own position is the start of the flight.
    rocket->GetOrAddComponent<RocketControl>().Init(weapon, rocket->Position(), endPosition);
    Sounds().PlaySound(AudioManager::RocketShotLoop);
}

void EffectManager::OnExplosion(const Vec3& position, const std::string& name) {
    // The loop stops and the animals are alarmed whether or not the pool can supply the blast;
    // only the blast's sound depends on that.
    Sounds().Stop(AudioManager::RocketShotLoop);
    if (ShowPooled(name, kExplosionSeconds, position))
        Sounds().PlaySound(AudioManager::RocketBlast);
    SetFlee();
}

void EffectManager::RecyleObject(float time, SceneObject* myobject, std::string_view name) {
    ReturnToPool(myobject, name, time);
}

void EffectManager::SetFlee() {
    Animal::NotifyAll(Animal::kAlarm);
}

}  // namespace kestrova
