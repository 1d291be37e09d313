#pragma once

#include <vector>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// The kill camera's cloud of pellets, which opens as it flies.
class ShotGunBullets final : public Component {
public:
    static void Describe(Description<ShotGunBullets>& type);

    /// Packs the pellets as the template has them, and spreads them for a flight of `time` seconds.
    void InitBullets(float time);

    /// A point a little way ahead, inside the cone.
    Vec3 RandPosition() const;

    void OnFrame() override;

    std::vector<Ref<SceneObject>> bullets;

    /// The cone's half-angle.
    float angel = 30;

private:
    struct Course {
        Ref<SceneObject> pellet;
        Vec3 start{0};
        Vec3 end{0};
        float seconds = 0;
    };

    std::vector<Course> courses_;
    float startTime = 0;
};

/// A pooled tracer.
class MotionBullet final : public Component {
public:
    static void Describe(Description<MotionBullet>& type);

    /// Flies along `dir`, as far as that is long.
    void Init(const Vec3& dir);

    void OnFrame() override;

    float speed = 10;
    float lifeTime = 1;

private:
    float dist = 10000;

    /// The game time at which it expires.
    double spawnTime = 0;
    Vec3 direction{0};
};

/// Spins a bullet ever faster, and at real speed even in slow motion.
class RotationBullet final : public Component {
public:
    static void Describe(Description<RotationBullet>& type);

    void OnFrame() override;

    float rotationSpeed = 300;

private:
    float t = 0;
};

/// Spins a flash steadily about the line of fire.
class RotationFlash final : public Component {
public:
    static void Describe(Description<RotationFlash>& type);

    void OnFrame() override;

    float speed = -180;
};

}  // namespace kestrova
