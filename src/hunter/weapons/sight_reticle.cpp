/*
 * Keeps one radius for the crosshair's arms and places them around the object's own position on
 * each frame. Recoil widens the radius, and OnFrame moves it back toward a least radius that
 * depends on whether a target is in sight. InitReticle sets the bounds; until SetDeccSpeed gives a
 * pace, the radius stays where recoil left it.
 */
#include "hunter/weapons/sight_reticle.h"

#include "engine/core/time.h"
#include "hunter/player_camera.h"

namespace kestrova {
namespace {

constexpr std::array<Vec3, 4> kArmDirections{{{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};
constexpr Color kOnTargetColor{1, 0, 0, 1};
constexpr float kOffTargetSpread = 1.2f;

}  // namespace

void SightReticle::Describe(Description<SightReticle>& type) {
    type.Field("ReticleFour", &SightReticle::ReticleFour);
}

void SightReticle::InitReticle(float min, float max) {
    mMinRadius = mOrginMinRadius = std::min(min, max);
    mMaxRadius = std::max(min, max);
    mCurrentRadius = max;
    // A radius of 1 reaches the screen's edge, at half the field of view. With a 60 degree view
    // and a radius of 0.1, this is atan(0.1 * 0.577), about 0.058 radians.
    mAngeldeg = std::atan(mMinRadius * std::tan(glm::radians(PlayerCamera::DefaultFov() / 2)));
}

// The outer max lets the least radius win when the bounds cross: with a greatest of 0.10 and a
// least of 0.12, the result is 0.12.
void SightReticle::ApplyRecoil(float num) {
    // Off target the least radius may exceed the greatest.
    mCurrentRadius = std::max(std::min(mCurrentRadius + num, mMaxRadius), mMinRadius);
}

void SightReticle::TargetInSight(bool In) {
    // Scaled from the stored original, so repeated calls do not compound: 0.10 gives 0.12 off
    // target however often this runs.
    mMinRadius = mOrginMinRadius * (In ? 1 : kOffTargetSpread);
    for (engine::ui::Widget* arm : ReticleFour) {
        if (arm) arm->color = In ? kOnTargetColor : engine::kWhite;
    }
}

float SightReticle::Alpha() const {
    return !ReticleFour.empty() && ReticleFour.front() ? ReticleFour.front()->alpha : 0;
}

void SightReticle::SetAlpha(float alpha) {
    for (engine::ui::Widget* arm : ReticleFour) {
        if (arm) arm->alpha = alpha;
    }
}

void SightReticle::OnFrame() {
    mCurrentRadius =
        engine::MoveTowards(mCurrentRadius, mMinRadius, deccSpeed * engine::Time::Get().Delta());

    // The interface is two world units high, so a radius is a distance in the world.
    for (std::size_t arm = 0; arm < std::min(ReticleFour.size(), kArmDirections.size()); ++arm) {
        if (!ReticleFour[arm]) continue;
        ReticleFour[arm]->Object().SetPosition(Object().Position() +
                                               kArmDirections[arm] * mCurrentRadius);
    }
}

}  // namespace kestrova
