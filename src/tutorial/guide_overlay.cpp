/*
 * Draws the tutorial's mask, framed text, finger and guide, and moves the text off whatever the
 * player has to see. ShowContent stores an anchor, and PlaceContent turns it into a position: it
 * gathers the boxes of the lifted control and of the KeepClearOf objects, and ClearPlace picks a
 * spot among them. OnLateFrame repeats this while the frame is active. ShowContent forgets the
 * earlier subjects, so KeepClearOf has to follow it. Delayed hiding and the delayed finger run as
 * named calls, so that a newer request can cancel a waiting one.
 */
#include "tutorial/guide_overlay.h"

#include "engine/ui/hit_area.h"
#include "engine/ui/panel.h"
#include "engine/ui/rects.h"
#include "engine/ui/root.h"

namespace kestrova {
namespace {

constexpr float kFrameHeight = 150;
constexpr float kShortFrameHeight = 70;
constexpr const char* kHideCall = "HideContent";
constexpr const char* kArrowCall = "ShowArrow";

/// Units between the text's frame and the screen's edges, or what it keeps clear of.
constexpr float kScreenMargin = 8;
constexpr float kGap = 8;

/// The frame's width, and the narrower ones that it may take to stand clear.
constexpr float kFrameWidths[] = {440, 420, 400, 380};

/// Of the places for a box that lies at `own` round its origin, the one nearest `anchor` where it
/// stays inside `screen` and off every one of `subjects`; failing that, the one that covers the
/// least of them.
Vec2 ClearPlace(Vec2 anchor, const engine::Rect& own, const std::vector<engine::Rect>& subjects,
                const engine::Rect& screen, bool& isClear) {
    // Where the box would touch a subject on one side or another, or keep to the anchor.
    std::vector<float> across{anchor.x};
    std::vector<float> upright{anchor.y};
    // Take a box from -220 to 220 round its origin and a subject from 100 to 200. The left
    // candidate is 100 - 8 - 220 = -128, which puts the box's right edge at 92; the right one is
    // 200 + 8 + 220 = 428.
    for (const engine::Rect& subject : subjects) {
        across.push_back(subject.x - kGap - own.Max().x);
        across.push_back(subject.Max().x + kGap - own.x);
        upright.push_back(subject.y - kGap - own.Max().y);
        upright.push_back(subject.Max().y + kGap - own.y);
    }
    const Vec2 lowest = screen.Min() - own.Min();
    // For a box larger than the screen the upper limit would fall below the lower one, and the
    // clamps need them in order. The max then pins the box to the lower limit on that axis.
    const Vec2 highest = glm::max(lowest, screen.Max() - own.Max());

    Vec2 best = glm::clamp(anchor, lowest, highest);
    float bestCover = std::numeric_limits<float>::infinity();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const float x : across) {
        for (const float y : upright) {
            // Clamping can push a candidate back over a subject: 480 units of width less the
            // margins leave that 440 wide box only -12 to 12, so 428 becomes 12. The cover is
            // therefore measured after the clamp.
            const Vec2 place = glm::clamp(Vec2(x, y), lowest, highest);
            const engine::Rect at{own.x + place.x, own.y + place.y, own.width, own.height};
            float cover = 0;
            for (const engine::Rect& subject : subjects) {
                const engine::Rect both = engine::ui::Intersection(at, subject);
                // Where two subjects overlap each other, the part they share counts once for each.
                if (engine::ui::HasArea(both)) cover += both.width * both.height;
            }
            const float distance = glm::distance(place, anchor);
            // Less cover wins at any distance; the distance decides only between equal covers,
            // such as several places that cover nothing.
            if (cover < bestCover || (cover == bestCover && distance < bestDistance)) {
                best = place;
                bestCover = cover;
                bestDistance = distance;
            }
        }
    }
    isClear = bestCover == 0;
    return best;
}

/// Where the hidden finger waits, above the screen.
const Vec3 kFingerParking(0, 600, 0);

/// The interface's size in units; 480 high, if there is no root yet.
Vec2 InterfaceSize() {
    const engine::ui::Root* root = engine::ui::Root::First();
    return root ? root->Frame().Size() : Vec2(480, 480);
}

}  // namespace

void UIGuideManager::Describe(Description<UIGuideManager>& type) {
    // Apart from ShowGirlObject, the code uses these without a null check, so the scene has to
    // fill them in.
    type.Field("blackBg", &UIGuideManager::blackBg)
        .Field("guideContent", &UIGuideManager::guideContent)
        .Field("guideCOntentFrame", &UIGuideManager::guideCOntentFrame)
        .Field("ContentObject", &UIGuideManager::ContentObject)
        .Field("fingerObject", &UIGuideManager::fingerObject)
        .Field("FingerMoveObject", &UIGuideManager::FingerMoveObject)
        .Field("ShowGirlObject", &UIGuideManager::ShowGirlObject);
}

void UIGuideManager::OnWake() {
    SingletonVelmor::OnWake();
    HideAll();
}

void UIGuideManager::HideAll() {
    // Comes first so that the saved mask is used up here; otherwise a later Release could bring
    // the mask back after everything was hidden.
    Release();
    blackBg->SetActive(false);
    guideContent->Object().SetActive(false);
    guideCOntentFrame->Object().SetActive(false);
    HideArrow();
    HideGirl();
}

void UIGuideManager::ShowContent(const std::string& name, Vec2 pos, int type) {
    // A timed hide still waiting for the previous text would take this one down too.
    CancelCalls(kHideCall);
    contentSubjects.clear();
    guideContent->text = name;
    blackBg->SetActive(true);
    guideCOntentFrame->Object().SetActive(true);
    guideContent->Object().SetActive(true);
    SetContentPos(pos);
    guideCOntentFrame->size.y = type != 0 ? kShortFrameHeight : kFrameHeight;
}

void UIGuideManager::SetContentPos(Vec2 pos) {
    // On an interface of 800 by 480 units, (0.18, 0.25) becomes (144, 120).
    contentAnchor = pos * InterfaceSize();
    PlaceContent();
}

void UIGuideManager::KeepClearOf(std::vector<Ref<SceneObject>> subjects) {
    contentSubjects = std::move(subjects);
    PlaceContent();
}

void UIGuideManager::OnLateFrame() {
    // Screens slide and lists fill, so the text keeps its distance as they do.
    if (guideCOntentFrame->Object().IsActive()) PlaceContent();
}

void UIGuideManager::PlaceContent() {
    const SceneObject& space = *ContentObject->Parent();
    const Vec2 size = InterfaceSize();
    const engine::Rect screen = engine::ui::Inset(
        engine::Rect::FromCorners(-size / 2.0f, size / 2.0f),
        engine::ui::Edges{kScreenMargin, kScreenMargin, kScreenMargin, kScreenMargin});

    std::vector<engine::Rect> subjects;
    std::vector<SceneObject*> objects;
    // A lowered control stays remembered, so the text keeps off it as well for as long as it is
    // active.
    if (currentHightObject) objects.push_back(currentHightObject.Get());
    for (const Ref<SceneObject>& subject : contentSubjects) {
        if (subject) objects.push_back(subject.Get());
    }
    for (SceneObject* object : objects) {
        if (!object->IsActive() || !object->Parent()) continue;
        const auto box = engine::ui::ContentBounds(*object);
        if (!box) continue;
        // The box is given in the space of the object's parent. It goes through world space into
        // the space of the text's parent, where the places are compared.
        const engine::Mat4 toSpace = space.WorldToLocal() * object->Parent()->LocalToWorld();
        subjects.push_back(engine::ui::Transformed(*box, toSpace));
    }

    // On a narrow screen the frame may give up some of its width, and its text wraps further,
    // to stand clear.
    const Vec3 here = ContentObject->LocalPosition();
    Vec2 place = contentAnchor;
    for (const float width : kFrameWidths) {
        // The width must be set before the box is measured. The first width that stands clear ends
        // the loop; if none does, the narrowest stays, at the place where it covers least.
        guideCOntentFrame->size.x = width;
        const auto box = engine::ui::ContentBounds(*ContentObject);
        if (!box) break;
        // The text's box, as it lies round its own origin.
        const engine::Rect own{box->x - here.x, box->y - here.y, box->width, box->height};
        bool isClear = false;
        place = ClearPlace(contentAnchor, own, subjects, screen, isClear);
        if (isClear) break;
    }
    ContentObject->SetLocalPosition(Vec3(place, here.z));
}

void UIGuideManager::HideContent() {
    guideContent->Object().SetActive(false);
    guideCOntentFrame->Object().SetActive(false);
    blackBg->SetActive(false);
}

void UIGuideManager::HideContent(float time) {
    CallLater(kHideCall, time, [this] { HideContent(); });
}

void UIGuideManager::ShowGirl() {
    if (ShowGirlObject) ShowGirlObject->SetActive(true);
    // The guide perches on the frame, which must make room for it.
    if (guideCOntentFrame->Object().IsActive()) PlaceContent();
}

void UIGuideManager::HideGirl() {
    if (ShowGirlObject) ShowGirlObject->SetActive(false);
}

void UIGuideManager::SetBlackAlpha(float value) {
    if (value > 0) blackBg->SetActive(true);
    if (auto* widget = blackBg->GetComponent<engine::ui::Widget>()) widget->alpha = value;
}

void UIGuideManager::SetBlackEnable(bool isEnable) {
    if (blackBg->IsActive() != isEnable) blackBg->SetActive(isEnable);
}

void UIGuideManager::SetBlackCollider(bool isEnable) {
    if (auto* collider = blackBg->GetComponent<engine::ui::HitArea>()) {
        collider->SetEnabled(isEnable);
    }
}

void UIGuideManager::Hold() {
    auto* widget = blackBg->GetComponent<engine::ui::Widget>();
    auto* collider = blackBg->GetComponent<engine::ui::HitArea>();
    // Only the first Hold records the mask. A second one would record the clear, swallowing mask
    // of the hold itself, and Release could no longer restore the real state.
    if (!hold_) {
        hold_ = Mask{blackBg->IsActive(), collider && collider->IsEnabled(),
                     widget ? widget->alpha : 1};
    }
    RemovePanel();
    SetBlackAlpha(0);
    // Needed because an alpha of 0 does not switch the mask on, and a hidden mask would swallow
    // nothing.
    SetBlackEnable(true);
    SetBlackCollider(true);
}

void UIGuideManager::Release() {
    const std::optional<Mask> before = std::exchange(hold_, std::nullopt);
    if (!before) return;
    // Written directly, because SetBlackAlpha would also switch the mask on for a value above 0.
    if (auto* widget = blackBg->GetComponent<engine::ui::Widget>()) widget->alpha = before->alpha;
    SetBlackCollider(before->isSwallowing);
    SetBlackEnable(before->isShown);
}

void UIGuideManager::HightLightSprite(SceneObject& obj, int depth, bool isShowArrrow) {
    AddPanel(obj, depth);
    if (!isShowArrrow) return;
    ShowArrow(obj);
}

void UIGuideManager::AddPanel(SceneObject& control, int depth) {
    // Only one control is remembered, so the former one is lowered before it is forgotten; nothing
    // would lower it later. Lifting the same control again just changes its depth.
    if (currentHightObject && currentHightObject != &control) RemovePanel();
    currentHightObject = &control;
    control.GetOrAddComponent<engine::ui::Panel>().depth = depth;
}

void UIGuideManager::RemovePanel() {
    if (currentHightObject) RemovePanel(*currentHightObject, kLoweredDepth);
}

void UIGuideManager::RemovePanel(SceneObject& control, int /*depth*/) {
    // Whatever depth is asked for, a lowered control goes back among the screens.
    if (auto* panel = control.GetComponent<engine::ui::Panel>()) panel->depth = kLoweredDepth;
}

void UIGuideManager::ShowArrow(engine::ui::Anchor& anchor) {
    CancelCalls(kArrowCall);
    PointAt(anchor);
}

void UIGuideManager::PointAt(engine::ui::Anchor& anchor) {
    fingerObject->SetActive(true);
    fingerObject->GetComponent<engine::ui::Anchor>()->PlaceLike(anchor);
    StopFingerMove();
}

void UIGuideManager::ShowArrow(Vec2 pos) {
    CancelCalls(kArrowCall);
    fingerObject->SetActive(true);
    auto& anchor = *fingerObject->GetComponent<engine::ui::Anchor>();
    anchor.container = nullptr;
    anchor.side = engine::ui::Side::Center;
    anchor.offset = Vec2(0);
    anchor.relativeOffset = pos;
    anchor.Apply();
    StopFingerMove();
}

void UIGuideManager::ShowArrow(SceneObject& obj) {
    if (auto* anchor = obj.GetComponent<engine::ui::Anchor>()) return ShowArrow(*anchor);

    ShowArrow(PlaceOf(obj));
}

Vec2 UIGuideManager::PlaceOf(const SceneObject& obj) const {
    // Where it is now, in the finger's own space.
    const auto* widget = obj.GetComponent<engine::ui::Widget>();
    const Vec3 middle(widget ? widget->LocalRect().Center() : Vec2(0), 0);
    const SceneObject& space = *fingerObject->Parent();
    return Vec2(space.PointToLocal(obj.PointToWorld(middle))) / InterfaceSize();
}

void UIGuideManager::DelayShowArrow(SceneObject& obj, float time) {
    CancelCalls(kArrowCall);
    // The finger's place is worked out when the call fires, so a control that has moved meanwhile
    // is pointed at where it then stands.
    CallLater(kArrowCall, time, [this, control = Ref<SceneObject>(&obj)] {
        if (control) ShowArrow(*control);
    });
}

void UIGuideManager::HideArrow() {
    // Without this, a finger still waiting to appear would come up after the hide.
    CancelCalls(kArrowCall);
    StopFingerMove();
    fingerObject->SetLocalPosition(kFingerParking);
    fingerObject->SetActive(false);
}

// Call it after ShowArrow, which stops the swipe each time it places the finger.
void UIGuideManager::PlayFingerMove() {
    if (auto* swipe = FingerMoveObject->GetComponent<engine::ui::Tween>()) swipe->Restart();
}

void UIGuideManager::StopFingerMove() {
    if (auto* swipe = FingerMoveObject->GetComponent<engine::ui::Tween>()) {
        swipe->SetEnabled(false);
        swipe->ResetToBeginning();
    }
    FingerMoveObject->SetLocalPosition(Vec3(0));
}

}  // namespace kestrova
