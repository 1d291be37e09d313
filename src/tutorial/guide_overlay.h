#pragma once

#include <optional>
#include <vector>

#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// The tutorial's overlay in a scene: a mask over the screen, a text in a frame, a pointing finger
/// and the guide. It can lift one control above the mask, where it stays visible and takes
/// touches. It knows nothing of the steps that use it.
///
/// Positions are fractions of the interface, with (0, 0) in the middle and y up.
class UIGuideManager final : public SingletonVelmor<UIGuideManager> {
public:
    static void Describe(Description<UIGuideManager>& type);

    /// The depth that a lifted control gets, and the one that it returns to.
    static constexpr int kLiftedDepth = 15;
    static constexpr int kLoweredDepth = 11;

    void OnWake() override;
    void OnLateFrame() override;

    void HideAll();

    /// Shows the mask and a text; a `type` other than 0 gives it a short frame.
    void ShowContent(const std::string& name, Vec2 pos = Vec2(0), int type = 0);
    void SetContentPos(Vec2 pos);
    /// Keeps the text and its frame off these, as well as off the lifted control, until the next
    /// text: from where the step puts it, it moves to the nearest place on the screen that covers
    /// none of them. Objects that are gone or hidden do not count.
    void KeepClearOf(std::vector<Ref<SceneObject>> subjects);
    void HideContent();
    void HideContent(float time);

    void ShowGirl();
    void HideGirl();

    /// Above 0 it also switches the mask on; 0 only makes it clear.
    void SetBlackAlpha(float value);
    void SetBlackEnable(bool isEnable);
    /// Without it, touches pass the mask to the controls below.
    void SetBlackCollider(bool isEnable);

    /// Lowers the lifted control and puts up a clear mask that swallows every touch, until
    /// `Release`, so that nothing can be pressed while a lesson is still to show what may be.
    void Hold();
    /// Puts the mask back as it was before `Hold`; without a hold it does nothing.
    void Release();

    /// Lifts `obj`, and points the finger at it if `isShowArrrow`.
    void HightLightSprite(SceneObject& obj, int depth, bool isShowArrrow);
    void AddPanel(SceneObject& control, int depth);
    /// Lowers the lifted control, which stays remembered.
    void RemovePanel();
    static void RemovePanel(SceneObject& control, int depth);

    /// Each of these replaces a finger that was still waiting to appear.
    void ShowArrow(engine::ui::Anchor& anchor);
    void ShowArrow(Vec2 pos);
    /// On `obj`'s anchor, or else where it stands now.
    void ShowArrow(SceneObject& obj);
    /// Where the middle of `obj` stands now, as a fraction of the interface.
    Vec2 PlaceOf(const SceneObject& obj) const;
    /// `obj` may be destroyed meanwhile; the finger then stays hidden.
    void DelayShowArrow(SceneObject& obj, float time);
    void HideArrow();
    void PlayFingerMove();

    /// The control that is lifted, or was last; null at first.
    SceneObject* HightObject() const { return currentHightObject.Get(); }
    bool IsMaskShown() const { return blackBg && blackBg->IsActive(); }

    Ref<SceneObject> blackBg;
    Ref<engine::ui::Label> guideContent;
    Ref<engine::ui::Sprite> guideCOntentFrame;
    Ref<SceneObject> ContentObject;
    Ref<SceneObject> fingerObject;
    Ref<SceneObject> FingerMoveObject;
    /// May be null.
    Ref<SceneObject> ShowGirlObject;

private:
    /// Where the text stands clear, as its frame's position in units; follows what moves.
    void PlaceContent();
    void StopFingerMove();
    void PointAt(engine::ui::Anchor& anchor);

    Ref<SceneObject> currentHightObject;
    Vec2 contentAnchor{0};
    std::vector<Ref<SceneObject>> contentSubjects;

    /// What the mask was before the hold.
    struct Mask {
        bool isShown = false;
        bool isSwallowing = true;
        float alpha = 1;
    };
    std::optional<Mask> hold_;
};

}  // namespace kestrova
