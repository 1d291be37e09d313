/*
 * Flies a bird round the hunter and away, or drops it from the sky when it is hit. BirdFly redraws
 * its course every few seconds, turns toward it gradually and moves along its present heading;
 * once its time is up and it is far from its start, it is destroyed. A hit passes the velocity to
 * BirdDie, which works out the fall step by step, lands the bird and destroys it after a fixed
 * time. Both states place the animal themselves with SetPosition.
 */
#include "animals/animal_factory.h"
#include "animals/chance.h"
#include "animals/services.h"
#include "animals/states/states.h"
#include "content/data/sound_data.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "framework/core/math_util.h"
#include "profile/audio_manager.h"

namespace kestrova::behaviour {
namespace {

double Now() {
    return engine::Time::Get().Now();
}

/// A speed that eases from one value to another over the first seconds of a flight.
struct Ramp {
    // seconds must not be 0; the spreads that fill it begin at 1.5 and 6. A climb rate that goes
    // from 3 to 0.4 in 3 seconds is 1.7 after 1.5.
    float At(float time) const { return engine::Lerp(start, end, time / seconds); }

    float start = 0;
    float end = 0;
    float seconds = 1;
};

/// Climbs away, roams round the hunter for a while, and then flies off.
class BirdFly final : public State {
public:
    using State::Enter;
    using State::State;

    void Enter(StateId) override {
        // With both clocks at 0 the first Update sets a course at once.
        startTime = okTime = turnVelocity_ = 0;
        startPosition = animal.Position();
        // Turning about its own position changes only the heading, here by -180 to 179 degrees.
        animal.Object().RotateAround(startPosition, engine::kUp,
                                     static_cast<float>(DrawBelow(360) - 180));
        climb_ = {kStartClimb.Draw(), kEndClimb.Draw(), kClimbSeconds.Draw()};
        speed_ = {kStartSpeed.Draw(), kEndSpeed.Draw(), kSpeedSeconds.Draw()};
        timeOut = Now() + kRoamSeconds.Draw();
        // Must follow the draw of speed_, whose end value sets the flapping rate.
        Flap();
    }

    void Update() override {
        if (startTime >= okTime) {
            UpdateDirection();
            okTime = startTime + kCourseSeconds.Draw();
        }
        startTime += Delta();
        UpdateBird();
        UpdateBirdAnim();
        PlayBirdSound();
        // Both conditions must hold: a bird whose time is up but which is within 90 of its start
        // flies on. The destruction is the last step, so nothing here touches the animal after it.
        if (Now() > timeOut && glm::distance(startPosition, animal.Position()) > kGoneDistance) {
            AnimalFactroy::Instance().DestroyAnimal(animal);
        }
    }

    void Notify(int messageID, const Arguments&) override {
        if (messageID != Animal::kHit) return;
        Cry(&AnimalAudioData::animalDieAudio);
        // BirdDie reads the velocity as argument 0, so the fall carries on from the flight.
        SetState(AnimalState::Bird_Die, {velocity});
    }

private:
    static constexpr Spread kStartClimb{2.55f, 3.75f};
    static constexpr Spread kEndClimb{0.175f, 0.525f};
    static constexpr Spread kClimbSeconds{1.5f, 4.5f};
    static constexpr Spread kStartSpeed{0.28f, 0.42f};
    static constexpr Spread kEndSpeed{3.75f, 11.25f};
    static constexpr Spread kSpeedSeconds{6, 10};
    static constexpr Spread kRoamSeconds{12, 18};
    static constexpr Spread kCourseSeconds{2, 4};
    static constexpr Spread kFlapSeconds{2, 8};
    static constexpr Spread kGlideSeconds{2, 4};
    static constexpr Spread kCallSeconds{5, 9};
    static constexpr int kCallPercent = 20;

    /// Faster birds flap faster.
    static constexpr Spread kFlapSpeeds{3.25f, 11.25f};
    static constexpr Spread kFlapRates{0.65f, 1.4f};

    static constexpr float circleRadius = 20;
    static constexpr double circleSpeed = 0.1;
    static constexpr float kFarRadius = 1000;
    static constexpr float kArrived = 0.5f;
    static constexpr float kTurnSeconds = 2;
    static constexpr float kBankPerDegree = 10;
    static constexpr float kGoneDistance = 90;

    /// The sum of several pulls, over a standing lean toward +x and +z.
    void UpdateDirection() {
        direction = {1, 1};
        // Each pull is of length 1 whatever the distance. One of kArrived or less is left out,
        // since a way of length 0 has no direction to normalize.
        const auto pullRoundHunter = [&](float radians, float radius) {
            const VectorXZ way =
                VectorXZ(ToHunter()) + VectorXZ(std::cos(radians), std::sin(radians)) * radius;
            if (way.magnitude() > kArrived) direction = direction + way.normalized();
        };
        if (Now() < timeOut) {
            // First straight at the hunter, then at a point that circles him at 0.1 radians a
            // second. A full round would take about 63 seconds, so a roam of 12 to 18 covers only
            // part of one.
            pullRoundHunter(0, 0);
            pullRoundHunter(static_cast<float>(Now() * circleSpeed), circleRadius);
        }
        // After the roam this is the only pull besides the lean. The lean is 1.41 long and the
        // pull 1, so the sum cannot vanish and the bird keeps leaving toward the +x and +z side.
        pullRoundHunter(Spread{0, 2 * engine::kPi}.Draw(), kFarRadius);
    }

    void UpdateBird() {
        // The climb rate becomes the vertical part. The move still uses the heading from before
        // this frame's turn.
        velocity = (animal.Forward() * speed_.At(startTime)).toVector3(climb_.At(startTime));
        animal.SetPosition(animal.Position() + velocity * Delta());

        const float before = animal.Heading();
        const float yaw = engine::SmoothDampAngle(before, MathUtil::Heading(direction.toVector3()),
                                                  turnVelocity_, kTurnSeconds, Delta());
        // Only the yaw gained in this frame counts: half a degree gives a bank of 5 degrees.
        const float bank = std::abs(MathUtil::RotationDir(before, yaw)) * kBankPerDegree;
        animal.Object().SetEulerAngles({0, yaw, bank});
    }

    void Flap() {
        animal.LoopAnim(Clip::fly, kSlowFade);
        // Taken from the final speed, not the present one, so the rate stays the same for the
        // whole flight. A final speed of 7.25, midway in its range, gives 1.025.
        animal.SetPlayAnimSpeed(MathUtil::ClampScale(speed_.end, kFlapSpeeds.from, kFlapSpeeds.to,
                                                     kFlapRates.from, kFlapRates.to));
        isGliding = false;
        glideTime = kFlapSeconds.Draw();
    }

    void UpdateBirdAnim() {
        // During the climb CountDown is not reached, so glideTime starts to run only when the
        // climb is over.
        if (startTime <= climb_.seconds || !CountDown(glideTime)) return;
        if (isGliding) return Flap();
        animal.LoopAnim(Clip::Glide, kSlowFade);
        isGliding = true;
        glideTime = kGlideSeconds.Draw();
    }

    void PlayBirdSound() {
        if (!CountDown(nextSoundTime)) return;
        nextSoundTime = kCallSeconds.Draw();
        // One try in five succeeds; with 5 to 9 seconds between tries, a bird calls about once in
        // 35 seconds on average.
        if (DrawBelow(100) < kCallPercent) Cry(&AnimalAudioData::animalRunAudio);
    }

    // The member pointer picks which sound of the row is played. A bird without an audio row stays
    // silent.
    void Cry(std::string AnimalAudioData::*sound) const {
        if (const auto* row = animal.CurrentAnimalAudiData) Sounds().PlaySound(row->*sound);
    }

    Ramp climb_;
    Ramp speed_;
    VectorXZ direction;
    Vec3 velocity{0};
    Vec3 startPosition{0};
    float turnVelocity_ = 0;

    /// Seconds flown, and when in them the course is next set.
    float startTime = 0;
    float okTime = 0;

    /// The game time at which it loses interest in the hunter.
    double timeOut = 0;
    float nextSoundTime = 0;
    float glideTime = 0;
    bool isGliding = false;
};

/// Tumbles out of the sky with the velocity that it is given, and lies for a moment.
class BirdDie final : public State {
public:
    using State::Enter;
    using State::State;

    void Enter(StateId, const Arguments& list) override {
        // Without an argument the bird falls from rest.
        velocity = list.Get<Vec3>(0, Vec3(0));
        startTime = Now();
        rotationDirection = DrawBelow(2) == 0 ? engine::kUp : -engine::kUp;
        speed = static_cast<float>(kLeastSpin + DrawBelow(kSpinChoices));
        isHitGround = false;
        animal.PlayAnim(Clip::HitToDrop);
    }

    void Update() override {
        // The time counts from the hit, not from the landing, and is tested before isHitGround. So
        // a landed bird is removed, and so is one that never meets the ground.
        if (Now() - startTime > kSeconds) return AnimalFactroy::Instance().DestroyAnimal(animal);
        if (isHitGround) return;
        if (animal.CurrentAnimalType() == Clip::HitToDrop && animal.IsAnimDone()) {
            animal.LoopAnim(Clip::Drop, kDropFade);
        }

        // A spin that starts at 20 degrees a second has reached 80 after 2 seconds.
        speed += kSpinGain * Delta();
        animal.Object().RotateAround(animal.Position(), rotationDirection, speed * Delta());
        // Drag grows with speed: at 15 downward it cancels gravity, so the fall levels off there.
        // Sideways the damping is half as strong again, which steepens the path.
        velocity -= (velocity * damp + engine::kUp * gravity) * Delta();
        animal.SetPosition(animal.Position() + velocity * Delta());

        // The ray looks 1.5 below the new position, so the ground is found before the bird passes
        // through it, as long as one step is shorter than that. The bird is then set down at once
        // from wherever it is.
        const auto ground = engine::Physics::Get().Raycast({animal.Position(), -engine::kUp},
                                                           kLandingReach, {Animal::kGroundLayer});
        if (!ground) return;
        animal.SetPosition(ground->point + engine::kUp * (animal.ColliderHeight / 2));
        animal.PlayAnim(Clip::Impact);
        isHitGround = true;
    }

private:
    static constexpr double kSeconds = 5;
    static constexpr Vec3 damp{1.5f, 1, 1.5f};
    static constexpr float gravity = 15;
    /// Whole degrees a second, from 20 to 34, at first.
    static constexpr int kLeastSpin = 20;
    static constexpr int kSpinChoices = 15;
    static constexpr float kSpinGain = 30;
    static constexpr float kLandingReach = 1.5f;
    static constexpr float kDropFade = 0.1f;

    Vec3 velocity{0};
    Vec3 rotationDirection = -engine::kUp;
    double startTime = 0;

    /// Of the spin, in degrees a second.
    float speed = 0;
    bool isHitGround = false;
};

}  // namespace

void AddBirdStates(Machine& machine) {
    Add<BirdFly>(machine, AnimalState::Bird_Fly);
    Add<BirdDie>(machine, AnimalState::Bird_Die);
}

}  // namespace kestrova::behaviour
