/*
 * Plays a model's clips by animation type and remembers the current one, which the progress,
 * length and speed calls then work on. A missing player or clip is tolerated throughout. The last
 * show slows the current clip almost to a halt and later restores its rate.
 */
#include "animals/animal_clips.h"

#include "engine/core/enum_names.h"

namespace kestrova {
namespace {

constexpr int kHeartbeatLayer = 12;
// Kept above 0 because `GetAnimLength` divides by the clip's speed.
constexpr float kFrozenRate = 0.0001f;

}  // namespace

std::string_view AnimlName(AnimationType type) {
    // Only the types whose clip is named differently from the enumerator are listed.
    switch (type) {
        case AnimationType::RunToHitReactToRun: return "HitToRun";
        case AnimationType::WoundWalk: return "WoundedWalk";
        case AnimationType::AttackIng: return "Attack";
        case AnimationType::AttackDie: return "AttackDeath";
        default: return engine::EnumName(type);
    }
}

engine::ClipState* AnimalClips::Find(AnimationType type) const {
    return mAnimation ? mAnimation->Find(AnimlName(type)) : nullptr;
}

engine::ClipState* AnimalClips::PlayAnim(AnimationType state, engine::WrapMode wrapMode,
                                         float crossFadeTime) {
    if (!mAnimation) return nullptr;
    engine::ClipState* clip = Find(state);
    if (!clip) {
        Log::Error("no Animal animation {}", AnimlName(state));
        return nullptr;
    }

    mAnimation->CrossFade(clip->Name(), std::max(crossFadeTime, 0.0f));
    clip->wrap = wrapMode;
    clip->speed = 1;
    // Rewinds the clip, so that asking for the one already playing starts it over.
    clip->time = 0;
    mCurrentAnimationType = state;
    return mCurrentAnimState = clip;
}

float AnimalClips::AnimProgress() const {
    const engine::ClipState* clip = CurrentAnimState();
    // Without a running clip the progress is 1, so that a caller waiting for the end does not wait
    // forever.
    return clip && clip->IsEnabled() ? clip->NormalizedTime() : 1;
}

float AnimalClips::GetAnimLength(AnimationType type) const {
    const engine::ClipState* clip = Find(type);
    return clip ? clip->Length() : 0;
}

float AnimalClips::GetAnimLength() const {
    const engine::ClipState* clip = CurrentAnimState();
    // This is the playing time at the current rate: 3 seconds of clip at speed 2 last 1.5.
    return clip ? clip->Length() / std::abs(clip->speed) : 0;
}

void AnimalClips::SetPlayAnimSpeed(float num) {
    if (engine::ClipState* clip = CurrentAnimState()) clip->speed = num;
}

void AnimalClips::StartLastShow() {
    // Here -1 means that there was no clip, and `EndLastShow` then restores nothing. A second call
    // before `EndLastShow` would save the frozen rate as the one to restore.
    preAnimalSpeed = CurrentAnimState() ? CurrentAnimState()->speed : -1;
    isStartLastShow = true;
    SetPlayAnimSpeed(kFrozenRate);
}

void AnimalClips::EndLastShow() {
    isStartLastShow = false;
    if (preAnimalSpeed >= 0) SetPlayAnimSpeed(preAnimalSpeed);
}

void AnimalClips::StartHeartbeat() {
    engine::ClipState* heartbeat = Find(AnimationType::Breathe_Heartbeat);
    if (!heartbeat) return;
    heartbeat->wrap = engine::WrapMode::Loop;
    // The heartbeat has a layer of its own and bypasses `PlayAnim`, so the current clip stays what
    // it was.
    heartbeat->layer = kHeartbeatLayer;
    mAnimation->Play(heartbeat->Name());
}

}  // namespace kestrova
