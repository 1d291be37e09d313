#pragma once

#include <string_view>

#include "engine/animation/clip_player.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

enum class AnimationType {
    Breathe_Heartbeat,
    DeathFront,
    DeathLeft,
    DeathRight,
    HitToRun,
    HitToWound,
    Idle1,
    Idle2,
    Idle3,
    Idle4,
    IdleToWalk,
    Run,
    RunDeath,
    RunDeathHeadLeft,
    RunDeathHeadRight,
    RunHitToWounded,
    RunToHitReactToRun,
    Vigilance,
    VigilanceToDeath,
    Walk,
    WalkToIdle,
    WoundedWalkHitReact,
    WoundWalk,
    fly,
    Glide,
    HitToDrop,
    Impact,
    Drop,
    AttackIng,
    AttackDie,
    HitTurn,
    TurnToIdle,
    TurnLeft,
    TurnRight,
    Stun,
};

/// The name of that clip in a model.
std::string_view AnimlName(AnimationType type);

/// The part of an `Animal` that plays its body's clips, one at a time.
class AnimalClips {
public:
    bool HasAnim(AnimationType state) const { return Find(state) != nullptr; }

    /// Starts the clip from its beginning at rate 1. One that the model lacks is logged, gives null
    /// and changes nothing.
    engine::ClipState* PlayAnim(AnimationType state, engine::WrapMode wrapMode,
                                float crossFadeTime = 0);
    engine::ClipState* PlayAnim(AnimationType state, float crossFadeTime = 0) {
        return PlayAnim(state, engine::WrapMode::Hold, crossFadeTime);
    }
    engine::ClipState* LoopAnim(AnimationType state, float crossFadeTime = 0) {
        return PlayAnim(state, engine::WrapMode::Loop, crossFadeTime);
    }

    /// The clip last started; null before the first.
    engine::ClipState* CurrentAnimState() const { return mAnimation ? mCurrentAnimState : nullptr; }
    AnimationType CurrentAnimalType() const { return mCurrentAnimationType; }
    engine::ClipPlayer* Animation() const { return mAnimation; }

    /// Passes played of the current clip. Without a running clip, one.
    float AnimProgress() const;
    bool IsAnimDone() const { return AnimProgress() >= 1; }

    /// Of that clip at rate 1, and of the current one at its rate. 0 without the clip.
    float GetAnimLength(AnimationType type) const;
    float GetAnimLength() const;
    void SetPlayAnimSpeed(float num);

    /// Freezes the animal for the kill view, and releases it.
    void StartLastShow();
    void EndLastShow();

    /// Frozen, or pooled.
    bool isStartLastShow = false;

protected:
    /// Lays the breathing over whatever the body does, if the model has it.
    void StartHeartbeat();

    Ref<engine::ClipPlayer> mAnimation;

private:
    engine::ClipState* Find(AnimationType type) const;

    engine::ClipState* mCurrentAnimState = nullptr;
    AnimationType mCurrentAnimationType = AnimationType::Breathe_Heartbeat;
    float preAnimalSpeed = -1;
};

}  // namespace kestrova
