/*
 * Turns a model after a finger by keeping two sets of angles: the targets, which the finger moves
 * at once, and the shown angles, which close in on them frame by frame. One finger is followed
 * from its first free touch until it lifts. The poses for measuring the model share the pitch
 * limit used in turning, so the two stay in agreement.
 */
#include "screens/store/model_orbit.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/touch_router.h"
#include "framework/core/screen_metrics.h"

namespace kestrova {
namespace {

/// For a pixel of the standard screen.
constexpr float kDegreesPerPixel = 0.5f;
constexpr float kPitchRange = 25;

/// Between the poses that stand for the whole turn, in degrees.
constexpr float kReachStep = 7.5f;

}  // namespace

void ModelOrbit::Turn(SceneObject& model, float speed) {
    const engine::Input& input = engine::Input::Get();
    // A finger can vanish without a final touch; forgetting it here lets another one take over.
    if (fingerId && !input.FindTouch(*fingerId)) fingerId.reset();
    for (const engine::Touch& touch : input.Touches()) {
        if (!engine::ui::TouchRouter::Get().HoldsFinger(touch.id)) Follow(touch, model);
    }

    const float step = engine::Time::Get().Delta() * speed;
    angles_.x = engine::LerpAngle(angles_.x, targetPitch, step);
    // Yaw is not wrapped: a target 400 degrees ahead is turned through in full, where LerpAngle
    // would take the short way of 40.
    angles_.y = engine::Lerp(angles_.y, targetYaw, step);
    model.SetLocalEulerAngles(angles_);
}

std::vector<Vec3> ModelOrbit::Reach(const Vec3& angles) {
    // The range of 50 degrees over 7.5 rounds up to 7 steps of about 7.1, so both limits are
    // included. That makes 8 rows of 48 yaws, or 384 poses.
    const int rows = static_cast<int>(std::ceil(2 * kPitchRange / kReachStep));
    std::vector<Vec3> poses;
    for (int row = 0; row <= rows; ++row) {
        const float pitch = -kPitchRange + 2 * kPitchRange * static_cast<float>(row) / rows;
        for (float yaw = 0; yaw < 360; yaw += kReachStep) {
            poses.push_back(angles + Vec3(pitch, yaw, 0));
        }
    }
    return poses;
}

void ModelOrbit::Follow(const engine::Touch& touch, const SceneObject& model) {
    if (!fingerId) {
        fingerId = touch.id;
        preTouch = touch.position;
        // Starting from the angles reached so far stops whatever turn was left over from the last
        // finger.
        targetPitch = angles_.x;
        targetYaw = angles_.y;
    }
    if (fingerId != touch.id) return;

    const Vec2 turn =
        (touch.position - preTouch) * kDegreesPerPixel * MyGlobalDefine::GetScreenScaleRec();
    preTouch = touch.position;
    targetYaw -= turn.x;

    // The end of the model that lies on the finger's side follows it.
    const engine::Camera* camera = engine::Camera::Main();
    const bool isRightOfModel =
        camera && camera->WorldToScreen(model.Position()).x < touch.position.x;
    targetPitch += (model.Forward().z > 0) == isRightOfModel ? turn.y : -turn.y;
    // The limit is relative to the starting pitch: from 10 degrees the model can go from -15 to
    // 35.
    targetPitch = std::clamp(targetPitch, orginPitch - kPitchRange, orginPitch + kPitchRange);

    if (touch.IsOver()) fingerId.reset();
}

}  // namespace kestrova
