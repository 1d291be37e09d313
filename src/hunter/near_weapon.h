#pragma once

#include "engine/animation/animation_clip.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// The axe with which the hunter meets a charge. After a won counter it hands the game back to the
/// firearm by itself; after a lost one it stays as it fell.
class NearWeapon final : public Component {
public:
    enum class State { In, Success, Failure, None };

    void OnFrame() override;

    State CurrentState() const { return state_; }
    void SetState(State id);
    void SetWeaponVisual(bool visual);

private:
    void Play(std::string_view name, engine::WrapMode wrap);

    State state_ = State::None;
};

}  // namespace kestrova
