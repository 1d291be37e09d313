#pragma once

#include "hunter/camera_path.h"

/// What the rig adds to the path's direction. Each offset is in degrees: x is pitch and y is yaw.
/// `zoom` is the field of view as a share of the default one.
namespace kestrova {

/// Turns drags into aim. Slow drags are damped, for fine work, and zooming in slows them all.
class AimOffset {
public:
    const Vec2& Offset() const { return mViewOffset; }

    /// In pixels, y up.
    void AddDrag(const Vec2& delta) { mTouchDelta += Vec2(-delta.y, delta.x); }
    void ClearDrag() { mTouchDelta = Vec2(0); }

    /// Uses up the frame's drag.
    void Update(float zoom, float seconds);
    void ClampView(const LookLimits& limits);
    void Reset() { mViewOffset = mTouchDelta = Vec2(0); }

private:
    /// Degrees for each pixel of a slow drag and of a fast one, on the standard screen.
    static constexpr float kSlowScale = 0.1f;
    static constexpr float kFastScale = 1;

    Vec2 mViewOffset{0};
    Vec2 mTouchDelta{0};

    /// It takes seconds to settle, so it starts settled: from 0 a hunt would begin with a dead aim.
    float mTouchScalar = kSlowScale;
};

/// The slow figure that a raised sight draws. At strength 0 it stays where it was.
class Sway {
public:
    const Vec2& Offset() const { return mShakeOffset; }
    float Strength() const { return mShake; }
    void SetStrength(float strength) { mShake = engine::Clamp01(strength); }

    void Update(float zoom, float seconds);
    void Reset();

private:
    /// Both waves pass through zero here.
    static constexpr Vec2 kRestPhase{90, 0};

    Vec2 mShakeOffset{0};
    Vec2 phase_ = kRestPhase;
    float mShake = 1;
};

/// A damped spring, which each shot kicks upward and a little to one side.
class RecoilSpring {
public:
    const Vec2& Offset() const { return weaponOffset; }

    void Kick(float amount);
    void Step(float seconds);
    void Reset() { weaponOffset = Vec2(0); }

private:
    Vec2 weaponOffset{0};
    Vec2 weaponVelocity{0};
};

}  // namespace kestrova
