#pragma once

#include "engine/animation/clip_player.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

enum class WeaponAnimType {
    Beloaded,
    Dartle,
    DartleEnd,
    DartlenStart,
    Idle,
    Move,
    MoveEnd,
    MoveStart,
    PullBolt,
    Shoot,
    TakeOut,
    BeloadedStart,
    BeloadEnd,
    Stungrenade,
    Telescope,
};

/// A firearm's clips, one at a time. A clip that the model lacks is done as soon as it starts.
class WeaponClips {
public:
    /// `player` may be null.
    explicit WeaponClips(engine::ClipPlayer* player = nullptr) : mAnimation(player) {}

    /// The object that the clips move; null without a player.
    SceneObject* Holder() const { return mAnimation ? &mAnimation->Object() : nullptr; }

    /// From its start.
    void PlayAnim(WeaponAnimType type, float speed = 1,
                  engine::WrapMode wrapMode = engine::WrapMode::Hold, float crossFadeTime = 0);

    /// From its end, backward.
    void RewindAnim(WeaponAnimType type, float speed);

    /// Shows its first frame, at once and until something else is played.
    void Freeze(WeaponAnimType type);

    /// The first jumps to the clip's end; the second leaves the pose as it is.
    void StopAnim();
    void RealStopAnim();

    bool IsAnimDone() const { return !IsCurrentPlaying() || Progress() >= 1; }
    bool IsReWindAnimDone() const { return !IsCurrentPlaying() || Progress() <= 0; }
    bool isAnimPlaying() const { return mAnimation && mAnimation->IsPlaying(); }

    /// Of the clip last started, in passes.
    float Progress() const { return IsCurrentPlaying() ? current_->NormalizedTime() : 0; }

    /// In seconds at speed 1; 0, with a line in the log, for a missing clip.
    float GetAnimLength(WeaponAnimType type) const;

    /// The speed at which it lasts `seconds`; 1 when that or its length is not above 0.
    float SpeedToLast(WeaponAnimType type, float seconds) const;

private:
    bool IsCurrentPlaying() const { return mAnimation && current_ && current_->IsEnabled(); }

    Ref<engine::ClipPlayer> mAnimation;
    engine::ClipState* current_ = nullptr;
};

}  // namespace kestrova
