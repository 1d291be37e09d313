#include "tutorial/guide_overlay.h"

#include "engine/ui/hit_area.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"

namespace kestrova {
namespace {

constexpr float kFrameHeight = 150;
constexpr float kShortFrameHeight = 70;
constexpr const char* kHideCall = "HideContent";
constexpr const char* kArrowCall = "ShowArrow";

/// Where the hidden finger waits, above the screen.
const Vec3 kFingerParking(0, 600, 0);

/// The interface's size in units; 480 high, if there is no root yet.
Vec2 InterfaceSize() {
    const engine::ui::Root* root = engine::ui::Root::First();
    return root ? root->Frame().Size() : Vec2(480, 480);
}

}  // namespace

void UIGuideManager::Describe(Description<UIGuideManager>& type) {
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
    Release();
    blackBg->SetActive(false);
    guideContent->Object().SetActive(false);
    guideCOntentFrame->Object().SetActive(false);
    HideArrow();
    HideGirl();
}

void UIGuideManager::ShowContent(const std::string& name, Vec2 pos, int type) {
    CancelCalls(kHideCall);
    guideContent->text = name;
    blackBg->SetActive(true);
    guideCOntentFrame->Object().SetActive(true);
    guideContent->Object().SetActive(true);
    SetContentPos(pos);
    guideCOntentFrame->size.y = type != 0 ? kShortFrameHeight : kFrameHeight;
}

void UIGuideManager::SetContentPos(Vec2 pos) {
    const Vec2 place = pos * InterfaceSize();
    ContentObject->SetLocalPosition(Vec3(place, ContentObject->LocalPosition().z));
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
    if (!hold_) {
        hold_ = Mask{blackBg->IsActive(), collider && collider->IsEnabled(),
                     widget ? widget->alpha : 1};
    }
    RemovePanel();
    SetBlackAlpha(0);
    SetBlackEnable(true);
    SetBlackCollider(true);
}

void UIGuideManager::Release() {
    const std::optional<Mask> before = std::exchange(hold_, std::nullopt);
    if (!before) return;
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
    CallLater(kArrowCall, time, [this, control = Ref<SceneObject>(&obj)] {
        if (control) ShowArrow(*control);
    });
}

void UIGuideManager::HideArrow() {
    CancelCalls(kArrowCall);
    StopFingerMove();
    fingerObject->SetLocalPosition(kFingerParking);
    fingerObject->SetActive(false);
}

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
