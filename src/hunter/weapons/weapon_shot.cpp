/*
 * Fires the rounds of a weapon. Both ways of firing first take a round from the magazine and stop
 * there if that fails. Shoot follows its pellets at once through a Volley, which gathers the
 * struck animals and whether the kill camera started, and these decide what happens next.
 * SpecialShoot only works out an end point and announces a rocket. Either way the shot ends by
 * kicking the camera and the crosshair.
 */
#include "animals/animal.h"
#include "content/data/level_data.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/core/layers.h"
#include "framework/core/messager.h"
#include "hunter/auto_shooting.h"
#include "hunter/player_camera.h"
#include "hunter/services.h"
#include "hunter/weapons/weapon.h"
#include "profile/audio_manager.h"

namespace kestrova {
namespace {

constexpr engine::LayerMask kPelletLayers{layer::kWater, layer::kAnimal, layer::kGround,
                                          layer::kCover};
constexpr engine::LayerMask kRocketLayers{layer::kAnimal, layer::kObstacle, layer::kGround};

/// Where a shot that meets nothing is taken to end, in metres.
constexpr float kPelletRange = 1000;
constexpr float kRocketRange = 100;

/// The pellets of a spread together do this much of the record's damage.
constexpr float kSpreadDamage = 1.5f;

/// However far the sight zooms, this much of the recoil stays.
constexpr float kLeastRecoil = 0.1f;

/// Follows the pellets of one round, and keeps what they struck.
struct Volley {
    const WeaponData& weaponData;
    float damage = 0;

    /// An entry for each pellet that struck an animal.
    std::vector<Ref<Animal>> struck{};
    bool startedKillCamera = false;
    Vec3 endPoint{0};

    // When the aiming aid is active and has a target, the ray is ignored: the pellet strikes the
    // body part and point that the aid names. Otherwise the ray is cast.
    void Fire(const engine::Ray& ray) {
        const AutoShooting* aid = AutoShooting::IsActive() ? AutoShooting::Instance() : nullptr;
        if (!aid || !aid->TargetAnimal()) return Cast(ray);

        endPoint = aid->HitPosition();
        Strike(*aid->TargetAnimal(), {{aid->HitBodyName(), {.point = endPoint}}}, true);
    }

    void Cast(const engine::Ray& ray) {
        auto hits = engine::Physics::Get().RaycastAll(ray, engine::kUnlimited, kPelletLayers);
        // The loop stops at the first solid thing it meets, so the hits must run from near to far.
        // If a ray misses an animal at 20 metres inside its sphere and meets the ground at 30, the
        // ground is struck.
        std::ranges::stable_sort(hits, {}, &engine::Hit::distance);
        // Stays the end point unless the ray meets the surroundings.
        endPoint = ray.At(kPelletRange);

        for (const engine::Hit& hit : hits) {
            Animal* animal = hit.collider->Object().GetComponent<Animal>();
            if (!animal) {
                endPoint = hit.point;
                return Messager::onEnvironmentHit(hit, weaponData);
            }

            // So far the ray has only entered the sphere round the animal.
            std::vector<HitResult> regions;
            if (animal->DoMoreDetect(ray, regions)) {
                return Strike(*animal, std::move(regions), false);
            }
        }
    }

    void Strike(Animal& animal, std::vector<HitResult> regions, bool isAutoShoot) {
        // Added before the animal is notified, so the list passed on already includes it. An
        // animal struck by three pellets has three entries.
        struck.emplace_back(animal);
        WeaponShotInfo pellet{animal, damage, std::move(regions)};
        // The flag is set and not cleared, so one pellet is enough, whatever the later ones do.
        if (animal.NotifyHit(pellet, struck, isAutoShoot)) startedKillCamera = true;
    }
};

/// A ride's game is used to noise, and a lesson's must not get away.
void SetFlee() {
    const LevelData* mission = MissionInScene();
    if (mission && !mission->IsRide() && !HunterServices::Get().MustSuccess(*mission)) {
        Animal::NotifyAll(Animal::kAlarm);
    }
}

}  // namespace

void Weapon::Shoot() {
    if (!TakeBullet()) return;
    // The radius is 0 while aiming, so an aimed shot is a single pellet with the full damage.
    const int pellets = GetReticleRadius() > 0 ? mWeaponData->numsShot : 1;
    // With damage 100 and 6 pellets each does 100 * 1.5 / 6 = 25, or 150 if all of them strike.
    damge = mWeaponData->damage * (pellets > 1 ? kSpreadDamage / static_cast<float>(pellets) : 1);

    // All rays are drawn first, for a pellet that starts the kill camera moves the camera.
    Volley volley{*mWeaponData, damge};
    // The pair of calls must enclose all the casts, since the bounds are what the rays meet first.
    Animal::SettingBoundEnable(true);
    for (const engine::Ray& ray : PelletRays(pellets)) volley.Fire(ray);
    Animal::SettingBoundEnable(false);

    isNeedStopShot = volley.startedKillCamera;
    Messager::OnWeaponEffect(*this, volley.startedKillCamera, volley.endPoint);
    if (volley.startedKillCamera) {
        // The camera takes over the struck animals here, so the shot's sound, the processing of
        // hits and the alarm are left out on this path.
        PlayerCamera::Instance()->SetLastShowAnimals(volley.struck);
    } else {
        Sounds().PlaySound(audioData_.shotAudio);
        for (Animal* animal : volley.struck) {
            if (animal) animal->ProcessingHit(false);
        }
        SetFlee();
    }
    KickBack();
}

void Weapon::SpecialShoot() {
    if (!TakeBullet()) return;
    // A record of 300 with 3 shots gives 100. The lower limit of 1 keeps a count of 0 from
    // dividing by zero.
    damge = mWeaponData->damage / static_cast<float>(std::max(mWeaponData->numsShot, 1));

    const engine::Ray ray = PelletRays(1).front();
    Animal::SettingBoundEnable(true);
    const auto hit = engine::Physics::Get().Raycast(ray, engine::kUnlimited, kRocketLayers);
    Animal::SettingBoundEnable(false);

    Messager::OnStartRocket(*this, hit ? hit->point : ray.At(kRocketRange));
    KickBack();
    Sounds().PlaySound(audioData_.shotAudio);
}

bool Weapon::TakeBullet() {
    // Both conditions are tested before the count drops, so a refused shot costs nothing and the
    // count does not go below 0.
    if (!IsFiring() || isBulletEmpty()) return false;
    --bulletsNum;
    return true;
}

float Weapon::GetReticleRadius() const {
    if (IsScopeEnable) return 0;
    // The settled radius is used, not the current one, so recoil opens the crosshair without
    // spreading the pellets further.
    const float radius = mSightReticle ? mSightReticle->MinRadius() : mWeaponData->minReticleRadius;
    // Half the height turns the radius into pixels: 0.1 on a screen 1080 high gives 54.
    return radius * engine::Screen::Get().Size().y / 2;
}

std::vector<engine::Ray> Weapon::PelletRays(int count) const {
    const PlayerCamera& rig = *PlayerCamera::Instance();
    // Rays start out straight ahead, which is how they stay while aiming. A negative count gives
    // an empty list.
    std::vector<engine::Ray> rays(std::max(count, 0),
                                  {rig.Object().Position(), rig.Object().Forward()});
    if (const float radius = GetReticleRadius(); radius > 0) {
        for (engine::Ray& ray : rays) {
            const Vec2 spread = engine::Random::Get().InsideCircle() * radius;
            // Only the direction changes; the origin stays at the camera rig.
            ray.direction = rig.Camera().ScreenRay(PlayerCamera::ScreenCenter() + spread).direction;
        }
    }
    return rays;
}

void Weapon::KickBack() const {
    PlayerCamera& rig = *PlayerCamera::Instance();
    // With a recoil of 10, a zoom of 0.5 gives 5, while a zoom of 0.05 is held at 0.1 and gives 1.
    rig.ApplyWeaponVelocity(std::max(rig.Zoom(), kLeastRecoil) * mWeaponData->maxRecoil);
    // Enough to open the crosshair fully: for radii from 0.05 to 0.2, a settled 0.05 becomes 0.25
    // and is cut to 0.2.
    if (mSightReticle) mSightReticle->ApplyRecoil(mWeaponData->maxReticleRadius);
}

}  // namespace kestrova
