#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/ui/sprite.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

class GameInAttackObject;

/// One ring of a counter-attack. It waits, closes, and must then be tapped before it has shrunk
/// away; an early tap breaks it too. The template sets every reference.
class UIAttackButton final : public Component {
public:
    static void Describe(Description<UIAttackButton>& type);

    /// Shows it after `waitTime`; it closes for `changeTime` and takes a tap for `clickTime`.
    void ShowDialog(const Vec3& pos, float waitTime, float changeTime, float clickTime);
    void CloseDialog() const { Object().SetActive(false); }

    /// Whether a tap now would be a hit.
    bool IsTappable() const;

    void ClickButton();
    void OnFrame() override;

    Ref<GameInAttackObject> gameInAttackObject;

    /// The ring, and the mark that shows while it is live.
    Ref<engine::ui::Sprite> ShowSprite;
    Ref<engine::ui::Widget> InnerMark;

    /// The part that shrinks, and the part that grows after a hit.
    Ref<SceneObject> ChangeTransform;
    Ref<SceneObject> ShowTransform;

    Ref<engine::ParticleEmitter> buttonClickOkParticle;
    Ref<engine::ParticleEmitter> buttonClickNoParticle;

private:
    /// `Held` stands in for `Open` on the tutorial's first ring, and has no end.
    enum class State { Idle, Waiting, Closing, Open, Held, Breaking, Hit };

    void Begin(State next);
    void Close();
    void ShrinkAway();
    void Break();

    State state = State::Idle;

    /// Seconds in this state.
    float time = 0;

    float theWaitTime = 0;
    float theChangeTime = 0;
    float theClickTime = 0;
    bool isFirst = false;

    /// The ring's alpha as a fade begins.
    float alpha = 1;
};

}  // namespace kestrova
