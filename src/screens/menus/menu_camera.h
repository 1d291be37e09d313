#pragma once

#include <optional>

#include "framework/core/singleton.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

class CameraPath;
class FastBlur;

/// The camera behind the menus. It sweeps along the landscape's path, where a finger can drag it,
/// stands still behind a screen, or looks at the gunsmith's bench.
class ShowCameraControl final : public SingletonVelmor<ShowCameraControl> {
public:
    static void Describe(Description<ShowCameraControl>& type);

    /// Puts the camera back where it was on the path. A scene without one leaves it alone.
    void StartLookScence(bool isNeedMove);
    /// The two lower tiers never blur.
    void BlurLookScene(bool enable);
    /// With false the camera stays at the bench until it is put back on the path.
    void SetWeaponStore(bool enable);

    void OnFrame() override;
    void OnLateFrame() override;

    /// Either may be null.
    Ref<FastBlur> blurEffect;
    Ref<SceneObject> weaponStoreObject;
    /// The pose at the bench, in the world.
    Vec3 cameraPosition{0.816f, 1.61f, 2.97f};
    Vec3 cameraAngel{29.8f, 90, 0};

private:
    struct Drag {
        int fingerId;
        float lastX;
        float targetPathT;
    };

    void FindPath();
    void Sweep(float seconds);
    void PlaceOnPath();

    Ref<CameraPath> mCameraPath;
    /// The place on the path, 0..1.
    float mPathT = 0.5f;
    bool moveCamera = false;
    /// 1 towards the path's end, -1 towards its start.
    float direction_ = 1;
    std::optional<Drag> drag_;
};

}  // namespace kestrova
