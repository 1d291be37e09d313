/*
 * Moves an animal along its route and over the ground. `SettingMovePar` sets the limits for a
 * gait, and the `AnimGo` overloads find a path and hand it to a navigation object.
 * `UpdateAnimPositon` then does each step in a fixed order: it picks a direction, turns, adjusts
 * the speed, moves along the new heading, and last fits height and pitch to the ground. `IsStop`
 * and `isStartLastShow` suspend all of this.
 */
#include "animals/animal.h"
#include "animals/chance.h"
#include "animals/navigation/nav_path.h"
#include "animals/navigation/routes.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "framework/core/math_util.h"

namespace kestrova {
namespace {

constexpr Spread kRunPace{0.9f, 1.1f};
constexpr Spread kWoundedPace{0.95f, 1.05f};
constexpr float kWoundedShare = 0.6f;

/// Of the turning acceleration.
constexpr float kBrakeShare = 0.9f;

constexpr float kProbeHeight = 50;
constexpr float kProbeReach = 200;
constexpr float kPitchSmoothSeconds = 0.1f;

/// Whether a turn through `angle` that is going the right way has to slow down.
bool IsNeedChangeTurnAcc(float angle, float turnSpeed, float turnAcc, bool isNeedDecc) {
    // At rest, or turning the wrong way, the full push toward the target is wanted, so there is no
    // braking.
    if (angle * turnSpeed <= 0) return false;
    // Stopping from a turn speed v at acceleration a takes v²/2a degrees. At speed 60 and
    // acceleration 90 that is 20, so braking starts once less than 20 degrees remain.
    return isNeedDecc || turnSpeed * turnSpeed > 2 * turnAcc * std::abs(angle);
}

}  // namespace

float Animal::Heading() const {
    return MathUtil::WrapDegrees(Object().EulerAngles().y);
}

void Animal::SetHeading(float heading) {
    const Vec3 angles = Object().EulerAngles();
    Object().SetEulerAngles({angles.x, heading, angles.z});
}

void Animal::SetNode(Node* node) {
    // Without this check the same node would needlessly drop and list the animal again. A null
    // node just takes it off its old one.
    if (node == mNode) return;
    if (mNode) std::erase(mNode->mAnimals, this);
    if (node) node->mAnimals.push_back(this);
    mNode = node;
}

void Animal::SetPlace(Node* node) {
    SetNode(node);
    // Without a node the animal keeps its position, but still gets a new heading.
    if (node) SetPosition(node->GetRandomEmptyPosition(Radius).toVector3());
    ReseedFromClock();
    Object().SetEulerAngles({0, Spread{0, 360}.Draw(), 0});
    InitGround();
}

std::optional<engine::Hit> Animal::GetGroundPointInfo(VectorXZ pos, engine::LayerMask layerMask) {
    // The probe starts at height 50 and reaches down to -150; ground outside that span is not
    // found.
    const engine::Ray down{pos.toVector3(kProbeHeight), -engine::kUp};
    return engine::Physics::Get().Raycast(down, kProbeReach, layerMask);
}

void Animal::UpdateGround() {
    const auto ground = GetGroundPointInfo(Position());
    // Over a gap in the ground, height and pitch stay as they were.
    if (!ground) return;
    SetPosition(ground->point);

    // Only the slope along the body counts: the animal never leans sideways.
    const Vec3 right = Object().Right();
    const Vec3 normal = ground->normal - right * glm::dot(ground->normal, right);
    // Flat ground has its normal at 90 degrees, which gives slope 0; a normal at 70 gives 20. It
    // leans forward when the ground falls ahead, and the pitch is then positive.
    const float slope = 90 - MathUtil::Pitch(normal);
    const bool isDownhill = glm::dot(MathUtil::HeadingToVector3(Heading()), normal) > 0;
    float pitch = isDownhill ? slope : -slope;
    if (groundAngel) {
        pitch = engine::SmoothDamp(*groundAngel, pitch, pitchVelocity_, kPitchSmoothSeconds,
                                   engine::Time::Get().Delta());
    }
    // The first pitch is taken as it is, since there is none to smooth from.
    groundAngel = pitch;

    const Vec3 angles = Object().LocalEulerAngles();
    Object().SetLocalEulerAngles({pitch, angles.y, angles.z});
}

void Animal::SettingMovePar(MoveType type, bool isSetInitSpeed) {
    const AnimalData& species = *mAnimalData;
    if (type == MoveType::Walk) {
        MaxSpeed = species.maxSpeedWalk;
        AccSpeed = species.accSpeedWalk;
        DeccSpeed = species.deccSpeedWalk;
        TurnAcc = species.turnAccWalk;
        if (isSetInitSpeed) Speed = species.minSpeedWalk;
    } else {
        const bool isSound = type == MoveType::Run;
        const float share = isSound ? 1 : kWoundedShare;
        // With `maxSpeedRun` 10, a sound animal draws 9 to 11 and a wounded one 5.7 to 6.3.
        MaxSpeed = species.maxSpeedRun * (isSound ? kRunPace : kWoundedPace).Draw() * share;
        AccSpeed = species.accSpeedRun * share;
        DeccSpeed = species.deccSpeedRun * share;
        TurnAcc = species.turnAccRun * share;
        // The share counts twice here: a wounded animal starts at 0.36 of the species' lowest
        // running speed.
        if (isSetInitSpeed) Speed = species.minSpeedRun * share * share;
    }
    IsStop = false;
    // The speed at which the clip plays at rate 1; `UpdateAnimPositon` divides by it.
    MoveSpeed = MaxSpeed;
}

void Animal::SettingMovePar(MoveType type, std::unique_ptr<kestrova::Navigation> navigation) {
    mNavigation = std::move(navigation);
    SettingMovePar(type);
}

bool Animal::Follow(MoveType type, const std::vector<Node*>& path, VectorXZ offset) {
    // An empty path leaves the present route and speeds untouched.
    if (path.empty()) return false;
    SettingMovePar(type, std::make_unique<NodeNavigation>(*this, path, offset));
    return true;
}

bool Animal::AnimGo(MoveType type, int level, VectorXZ offset) {
    const bool found = Follow(type, NavPath::GetPath(mNode, level), offset);
    if (!found) Log::Error("No Path!!!!!!!");
    return found;
}

bool Animal::AnimGo(MoveType type, Node& node, VectorXZ offset) {
    return Follow(type, NavPath::GetPath(mNode, &node), offset);
}

bool Animal::AnimGo(int regionIndex, MoveType type, int level, VectorXZ offset) {
    return Follow(type, NavPath::GetPath(regionIndex, mNode, level), offset);
}

bool Animal::AnimGo(int regionIndex, MoveType type, Node& node, VectorXZ offset) {
    return Follow(type, NavPath::GetPath(regionIndex, mNode, &node), offset);
}

VectorXZ Animal::CalcuDirection() {
    // Without a navigation the animal keeps straight on, and the adjustors bend that course.
    VectorXZ direction = mNavigation ? mNavigation->CalculateDirection(*this) : Forward();
    for (const auto& adjustor : adjustors) {
        if (adjustor) direction = direction + adjustor->CalculateDirection(*this);
    }
    // A sum of (3, 4) becomes (0.6, 0.8), while one shorter than 1 keeps its length.
    return direction.sqrMagnitude() > 1 ? direction.normalized() : direction;
}

void Animal::UpdateSpeed(float targetSpeed, float decc) {
    const float rate = targetSpeed > Speed ? AccSpeed : decc;
    Speed = engine::MoveTowards(Speed, targetSpeed, rate * engine::Time::Get().Delta());
}

void Animal::AnimTurn(float currentAngle, float targetAngle, bool isNeedDecc) {
    const float seconds = engine::Time::Get().Delta();
    const float turn = MathUtil::RotationDir(currentAngle, targetAngle);
    // The push carries the sign of the remaining turn, so adding it speeds the turn toward the
    // target and subtracting brakes it.
    const float push = std::copysign(TurnAcc * seconds, turn);
    const bool brakes = IsNeedChangeTurnAcc(turn, TurnSpeed, TurnAcc, isNeedDecc);
    TurnSpeed += brakes ? -kBrakeShare * push : push;

    // A turn that would pass its target ends on it.
    float angle = currentAngle + TurnSpeed * seconds;
    // The remaining turn changes sign when the target is passed. With 2 degrees left and a step of
    // 3, the product is 2 times -1, so the heading is set to the target and the turning stops.
    if (turn * MathUtil::RotationDir(angle, targetAngle) <= 0) {
        angle = targetAngle;
        TurnSpeed = 0;
    }
    SetHeading(angle);
}

void Animal::UpdateAnimPositon() {
    if (IsStop || isStartLastShow) return;
    const float seconds = engine::Time::Get().Delta();

    const float wanted = MathUtil::Heading(CalcuDirection().toVector3());
    AnimTurn(Heading(), wanted, IsNeedDecc);
    // While `IsNeedDecc` holds, the animal slows to a halt at `DeccSpeed`.
    UpdateSpeed(IsNeedDecc ? 0 : MaxSpeed, DeccSpeed);
    SetPosition(Position() + (Forward() * (Speed * seconds)).toVector3());
    // At half of `MoveSpeed` the clip runs at half rate, which keeps the feet in step with the
    // ground.
    if (IsNeedUpdateSpeed && MoveSpeed > 0) SetPlayAnimSpeed(Speed / MoveSpeed);
    UpdateGround();

    // The height is dropped, so this is the velocity over the ground. The first step has no
    // earlier position and gives zero.
    mVelocity = (VectorXZ(Position() - prePosition.value_or(Position())) / seconds).toVector3();
    prePosition = Position();
}

Routine Animal::Stop1(float time) {
    // The old flag is kept, so an animal that was already stopped stays so when the wait ends.
    const bool wasStopped = std::exchange(IsStop, true);
    const float rate = CurrentAnimState() ? CurrentAnimState()->speed : 0;
    SetPlayAnimSpeed(0);
    co_await engine::Seconds(time);
    IsStop = wasStopped;
    SetPlayAnimSpeed(rate);
}

}  // namespace kestrova
