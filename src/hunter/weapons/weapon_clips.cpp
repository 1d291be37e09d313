/*
 * Plays a weapon's clips by turning an enum value into a name and asking the clip player for it.
 * PlayAnim records the clip it started, and the methods that rewind, freeze, stop or measure
 * progress work on that record. It is null without a player or a matching clip, and the weapon
 * then counts as done.
 */
#include "hunter/weapons/weapon_clips.h"

namespace kestrova {
namespace {

/// In the order of `WeaponAnimType`.
constexpr std::array kClipNames{
    "Beloaded", "Dartle",        "DartleEnd",   "DartleStart", "Idle",
    "Move",     "MoveEnd",       "MoveStart",   "PullBolt",    "Shoot",
    "Takeout",  "BeloadedStart", "BeloadedEnd", "stungrenade", "telescope",
};

const char* NameOf(WeaponAnimType type) {
    // The value is the index, so TakeOut, at 10, gives "Takeout". A value beyond the table makes
    // at() throw.
    return kClipNames.at(static_cast<std::size_t>(type));
}

}  // namespace

void WeaponClips::PlayAnim(WeaponAnimType type, float speed, engine::WrapMode wrapMode,
                           float crossFadeTime) {
    current_ = mAnimation ? mAnimation->CrossFade(NameOf(type), crossFadeTime) : nullptr;
    if (!current_) return;
    current_->time = 0;
    current_->speed = speed;
    current_->wrap = wrapMode;
}

void WeaponClips::RewindAnim(WeaponAnimType type, float speed) {
    PlayAnim(type, -speed);
    // PlayAnim has set the time to 0, where a backward clip would count as done at once.
    if (current_) current_->SetNormalizedTime(1);
}

void WeaponClips::Freeze(WeaponAnimType type) {
    PlayAnim(type, 0, engine::WrapMode::Once);
    if (current_) mAnimation->Sample();
}

void WeaponClips::StopAnim() {
    if (!IsCurrentPlaying()) return;
    current_->wrap = engine::WrapMode::Once;
    current_->SetNormalizedTime(1);
}

void WeaponClips::RealStopAnim() {
    if (mAnimation) mAnimation->Stop();
}

float WeaponClips::GetAnimLength(WeaponAnimType type) const {
    if (!mAnimation) return 0;
    const engine::ClipState* clip = mAnimation->Find(NameOf(type));
    if (!clip) Log::Warning("The weapon {} has no clip \"{}\"", Holder()->name, NameOf(type));
    return clip ? clip->Length() : 0;
}

float WeaponClips::SpeedToLast(WeaponAnimType type, float seconds) const {
    const float length = GetAnimLength(type);
    // A clip of 3 seconds that should last 1.5 gets speed 2.
    return length > 0 && seconds > 0 ? length / seconds : 1;
}

}  // namespace kestrova
