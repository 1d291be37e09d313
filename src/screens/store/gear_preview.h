#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/data/weapon_table_data.h"
#include "engine/core/geometry.h"
#include "engine/input/input.h"
#include "framework/core/singleton.h"
#include "screens/store/model_orbit.h"
#include "screens/store/visible_part.h"

namespace engine {
class Camera;
}

namespace kestrova {

/// The menu scene's one model of a piece of gear, and the main camera's view of it.
///
/// The model outlasts screens, and is built anew only for another table. Angles are Euler angles.
class UIShowWeaponModel final : public SingletonVelmor<UIShowWeaponModel> {
public:
    /// Touches are ignored; a tap on the model calls `OnSmoothStart`; drags turn it, and a short
    /// tap calls `OnSmoothEnd`.
    enum class LookWeaponState { NONE, WAIT_STATE, SHOW_STATE };

    static void Describe(Description<UIShowWeaponModel>& type);

    void OnFrame() override;

    /// Shows the gear with the player's parts, which slide in when `isPlay`, and frames it.
    void CreateWeapon(const WeaponTableData& weaponTableData, const Vec3& position,
                      const Vec3& angle, float scale, bool isPlay = false);

    /// Leaves the camera alone.
    void OnlyCreateWeapon(const WeaponTableData& weaponTableData, const Vec3& position,
                          const Vec3& angle, float scale);
    void SetWeaponActive(bool isActive);
    void DestroyWeapon();

    /// Fits the parts of a table's saved state, or of any state word.
    void UpdatePart(std::string_view name, bool isPlay);
    void UpdatePart(std::int64_t state, bool isPlay);

    /// Both take a part kind. One without a place of its own stands for the whole model.
    Vec3 GetWeaponBodyPosition(int type) const;
    void MoveWeaponPartPosition(int type);
    void StopCameraTween();

    void SetSmooth(LookWeaponState state);

    /// Begin and end the inspection, and bring the model to this pose.
    void InitSmoothFinger(const Vec3& pos, const Vec3& angels);
    void StopSmooth(const Vec3& pos, const Vec3& angels);

    /// For a screen that is left: forgets its callbacks and its stage, and stops the camera.
    void Release();

    /// Null and empty while there is none.
    SceneObject* CurrentShowWeapon() const { return mCurrentShowWeapon.Get(); }
    std::string CurrentShowWeaponName() const;

    /// Either may be empty.
    std::function<void()> OnSmoothStart;
    std::function<void()> OnSmoothEnd;

    /// The widget that a screen keeps clear for the model; it must not slide with the screen. While
    /// there is one, framing centres the model on it and backs off until it fits.
    Ref<SceneObject> stage;

    /// The same for a closer look, which fits the model in it however the player turns it.
    Ref<SceneObject> lookStage;

    float smoothOrbitSpeed = 10;

private:
    /// Where the camera may stand to see the model inside its frame: at `distance` before `pivot`,
    /// shifted across its view by `lowest` to `highest`.
    struct Fit {
        static Fit Of(const std::vector<engine::Bounds>& boxes, const engine::Rect& place,
                      const engine::Camera& camera, const Vec3& eye);

        /// With the model in the middle of its frame.
        Vec3 Middle() const;

        /// The place that comes closest to `eye`, at the same distance.
        Vec3 Nearest(const Vec3& eye) const;

        Vec3 pivot{0};
        float distance = 0;
        Vec2 lowest{0};
        Vec2 highest{0};
    };

    void Build(const WeaponTableData& table, const Vec3& position, const Vec3& angle, float scale);
    void UpdateWeaponPartTransfrom();

    /// Null for a kind without one.
    SceneObject* FocusOf(int type) const;

    /// For the model at `position`, turned as it is now, or in turn to each of `poses` when there
    /// are any. `onStage` may be null.
    void AdjustCameraPosition(const Vec3& direction, const Vec3& position,
                              const SceneObject* onStage, const std::vector<Vec3>& poses);
    void MoveModel(const Vec3& position, const Vec3& angles, const Vec3& lookDirection,
                   const SceneObject* onStage, const std::vector<Vec3>& poses);

    /// What the model draws, in the world, as it stands or in each of `poses` (its own Euler
    /// angles). There must be a model.
    std::vector<engine::Bounds> DrawnBoxes(const std::vector<Vec3>& poses);
    void Click3DEvent(bool isReturn);

    const WeaponTableData* mWeaponTableData = nullptr;
    Ref<SceneObject> mCurrentShowWeapon;
    Vec3 weaponPosition{0};

    /// What the last framing took off the camera's usual offset.
    Vec3 currentAdjust{0};

    /// The last framing's places for the camera, when it had a frame.
    std::optional<Fit> fit_;

    VisiblePart muzzle_{WeaponData::WeaponDataType::QualityUpgrade, {0, 0, 0.2f}};
    VisiblePart magazine_{WeaponData::WeaponDataType::CapacityUpgrade, {0, -0.2f, 0}};
    VisiblePart sight_{WeaponData::WeaponDataType::ZoomUpgrade, {0, 0.2f, 0}};
    Ref<SceneObject> BarrelParentTransform;
    Ref<SceneObject> GunStockParentTransform;

    LookWeaponState currentState = LookWeaponState::NONE;
    ModelOrbit orbit_;

    /// The touch that came down on the model, as it was then.
    std::optional<engine::Touch> tap_;
};

/// A model's largest extent along the world's axes, by the collider on its root; -1 without one.
float GetWeaponLen(const SceneObject& weaponObject);

}  // namespace kestrova
