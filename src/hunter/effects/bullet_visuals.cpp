/*
 * Moves and spins what is seen of a shot: the cloud of pellets, the tracer, the bullet and the
 * flash. The cloud and the tracer need their Init call at the start of each flight, because both
 * may be used again and carry state over from the last one. After that OnFrame does the work, and
 * the tracer hands itself back to the pool.
 */
#include "hunter/effects/bullet_visuals.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "hunter/effects/pooled_effects.h"

namespace kestrova {
namespace {

using engine::Random;
using engine::Time;

constexpr float kLeastLead = 0.05f;
constexpr float kMostLead = 0.3f;

/// How long a pellet takes to spread, in flights.
constexpr float kQuickestSpread = 1.8f;
constexpr float kSlowestSpread = 2.25f;

constexpr std::string_view kTracerTemplate = "WeaponFire/InstantBullet";

}  // namespace

void ShotGunBullets::Describe(Description<ShotGunBullets>& type) {
    type.Field("bullets", &ShotGunBullets::bullets).Field("angel", &ShotGunBullets::angel);
}

// The farther ahead the point, the wider the circle it may fall in: at 30 degrees, 0.3 ahead
// allows a radius of about 0.17.
Vec3 ShotGunBullets::RandPosition() const {
    const float ahead = Random::Get().Range(kLeastLead, kMostLead);
    const float radius = ahead * std::tan(angel * engine::kDegreesToRadians);
    return {Random::Get().InsideCircle() * radius, ahead};
}

void ShotGunBullets::InitBullets(float time) {
    // A cloud that comes from the pool again is still spread from its last flight.
    for (const Course& course : courses_) {
        if (course.pellet) course.pellet->SetLocalPosition(course.start);
    }
    courses_.clear();

    for (const Ref<SceneObject>& pellet : bullets) {
        if (!pellet) continue;
        const Vec3 start = pellet->LocalPosition();
        // The spread outlasts the flight, so the cloud is still opening when it arrives: after
        // `time` seconds a pellet has covered between 1/2.25 and 1/1.8 of its way, about 44 to 56
        // percent. `time` must be above zero, as OnFrame divides by the product.
        courses_.push_back({pellet, start, start + RandPosition(),
                            Random::Get().Range(kQuickestSpread, kSlowestSpread) * time});
    }
    startTime = 0;
}

void ShotGunBullets::OnFrame() {
    startTime += Time::Get().Delta();
    for (const auto& [pellet, start, end, seconds] : courses_) {
        if (pellet) pellet->SetLocalPosition(engine::Lerp(start, end, startTime / seconds));
    }
}

void MotionBullet::Describe(Description<MotionBullet>& type) {
    type.Field("speed", &MotionBullet::speed).Field("lifeTime", &MotionBullet::lifeTime);
}

void MotionBullet::Init(const Vec3& dir) {
    spawnTime = Time::Get().Now() + lifeTime;
    dist = glm::length(dir);
    direction = engine::Normalized(dir);
}

void MotionBullet::OnFrame() {
    const float step = speed * Time::Get().Delta();
    Object().SetPosition(Object().Position() + direction * step);
    dist -= step;
    // Whichever limit comes first ends the flight. At speed 10 and a life of 1 second, a path of 4
    // units ends by distance after 0.4 seconds, and one of 25 by time after about 10 units.
    if (Time::Get().Now() > spawnTime || dist < 0) ReturnToPool(&Object(), kTracerTemplate);
}

void RotationBullet::Describe(Description<RotationBullet>& type) {
    type.Field("rotationSpeed", &RotationBullet::rotationSpeed);
}

void RotationBullet::OnFrame() {
    t += Time::Get().Delta();
    // The spin uses real time but its growth uses game time. At 300 degrees a second, the rate is
    // 300 when `t` is 0 and 1200 when `t` is 1.
    Object().Rotate({0, 0, rotationSpeed * Time::Get().RealDelta() * (t + 1) * (t + 1)});
}

void RotationFlash::Describe(Description<RotationFlash>& type) {
    type.Field("speed", &RotationFlash::speed);
}

void RotationFlash::OnFrame() {
    Object().Rotate({0, 0, speed * Time::Get().Delta()});
}

}  // namespace kestrova
