/*
 * Holds one state per named clip and turns them into a pose each frame. `CrossFade` only sets
 * weights and flags; the work waits for `Animate`, which advances every state, poses the objects
 * once and then sends the events that were passed. `Pose` takes the states marked `due_`, hands
 * them to the rig from the highest layer down and applies the blend. Weights outlive a stop, since
 * a later fade starts from them.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {

void ClipPlayer::Describe(Description<ClipPlayer>& type) {
    type.Property("clips", &ClipPlayer::Clips, &ClipPlayer::AddClips)
        .Field("defaultClip", &ClipPlayer::defaultClip)
        .Field("playOnEnable", &ClipPlayer::playOnEnable);
}

ClipState& ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name) {
    if (name.empty()) name = clip->Name();
    ClipState* state = Find(name);
    if (!state) return *states_.emplace_back(std::make_unique<ClipState>(std::string(name), clip));
    // Overwrites the state in place, so pointers to it stay good, but events and settings made on
    // the old one are gone. Adding the same clip again changes nothing.
    if (state->Clip() != clip) *state = ClipState(std::string(name), clip);
    return *state;
}

ClipState* ClipPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &ClipState::Name);
    return found == states_.end() ? nullptr : found->get();
}

ClipState* ClipPlayer::DefaultState() const {
    // A `defaultClip` that names no clip gives null and does not fall back to the first.
    return defaultClip.empty() && !states_.empty() ? states_.front().get() : Find(defaultClip);
}

std::vector<ClipState*> ClipPlayer::States() const {
    std::vector<ClipState*> states;
    for (const auto& state : states_) states.push_back(state.get());
    return states;
}

ClipState* ClipPlayer::Play() {
    const ClipState* state = DefaultState();
    return state ? Play(state->Name()) : nullptr;
}

ClipState* ClipPlayer::CrossFade(std::string_view name, float seconds) {
    ClipState* next = Find(name);
    if (!next) return nullptr;

    // Includes `next` itself and stopped clips, whose weight still tells what the layer last
    // showed. States forgotten by `OnDisable` do not count, so after the object was off the new
    // clip starts at full weight.
    const bool hasPose = std::ranges::any_of(states_, [&](const auto& state) {
        return state->layer == next->layer && state->weight_ > 0 && !state->forgotten_;
    });
    for (const auto& state : states_) {
        if (state->layer != next->layer) continue;
        state->FadeTo(state.get() == next ? 1 : 0, hasPose ? seconds : 0);
    }
    next->enabled_ = true;
    next->forgotten_ = false;
    return next;
}

void ClipPlayer::Stop() {
    for (const auto& state : states_) {
        state->Stop();
        // Freezes a running fade. Otherwise `Advance` would go on moving the weight and keep
        // marking the state for a pose.
        state->targetWeight_ = state->weight_;
        state->due_ = false;
    }
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* state = Find(name)) state->Stop();
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(states_, &ClipState::IsEnabled);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipState* state = Find(name);
    return state && state->IsEnabled();
}

void ClipPlayer::Sample() {
    // Refreshes the shown times without moving the clips on or collecting events.
    for (const auto& state : states_) state->Show();
    Pose();
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    // A clip that was started while the object was off is already playing here and takes
    // precedence over the default.
    if (playOnEnable && !IsPlaying() && !Play()) {
        Log::Error("{} has no clip \"{}\" to play", Object().Path(), defaultClip);
    }
}

void ClipPlayer::OnDisable() {
    Stop();
    for (const auto& state : states_) state->forgotten_ = true;
}

void ClipPlayer::Animate(float gameSeconds) {
    std::vector<ClipEvent> passed;
    for (const auto& state : states_) state->Advance(gameSeconds, passed);
    Pose();

    // Last, for a handler may do anything to this player.
    for (const ClipEvent& event : passed) {
        // Checked for each event, since an earlier handler may have switched the object off.
        if (IsRunning()) Object().Send(event.method, event.argument);
    }
}

void ClipPlayer::Pose() {
    shown_.clear();
    for (const auto& state : states_) {
        // Clears the mark as it reads it, so a state has to be marked again for the next pose.
        if (!std::exchange(state->due_, false)) continue;
        // Keeps the list sorted from high to low layer, as `ClipRig::Add` needs; states of one
        // layer stay in the order they were added.
        shown_.insert(
            std::ranges::upper_bound(shown_, state->layer, std::greater(), &ClipState::layer),
            state.get());
    }
    if (shown_.empty()) return;

    for (ClipState* state : shown_) {
        // Bound at the first pose and then kept, so the hierarchy is searched once per state.
        if (!state->binding_) state->binding_ = rig_.Bind(*state->Clip(), Object());
        rig_.Add(*state->binding_, state->shownTime_, state->weight_, state->layer);
    }
    rig_.Apply();
}

std::vector<std::shared_ptr<AnimationClip>> ClipPlayer::Clips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const auto& state : states_) clips.push_back(state->Clip());
    return clips;
}

void ClipPlayer::AddClips(const std::vector<std::shared_ptr<AnimationClip>>& clips) {
    for (const auto& clip : clips) {
        if (clip) AddClip(clip);
    }
}

}  // namespace engine
