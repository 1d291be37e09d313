#pragma once

#include <map>
#include <string>

#include "framework/core/messager.h"
#include "framework/core/singleton.h"

namespace engine {
struct Hit;
}

namespace kestrova {

/// Turns the hunt's events into flashes, impacts, blood, rockets and blasts, all of them borrowed
/// from the scene's pool. An effect that the pool cannot supply is left out.
class EffectManager final : public SingletonVelmor<EffectManager> {
public:
    void OnStart() override;

    /// An explosion's kill comes with no regions, and shows no blood.
    void onAnimalHit(Animal& animal, const Messager::Hits& hitInfoList, bool isLast);
    void onEnvironmentHit(const engine::Hit& hitInfo, const WeaponData& weaponData);
    void OnWeaponEffect(Weapon& weapon, bool isLastShow, const Vec3& endPosition);
    void OnStartRocket(Weapon& weapon, const Vec3& endPosition);
    void OnExplosion(const Vec3& position, const std::string& name);

    /// Gives an effect back to the pool after `time` game seconds, or at once for none.
    static void RecyleObject(float time, SceneObject* myobject, std::string_view name);

    /// Alarms every animal.
    static void SetFlee();

private:
    void Init();

    /// From a surface's tag to the template of its impact.
    std::map<std::string, std::string> EnvironmentTagsDic;

    /// The last muzzle flash; it may be back in the pool.
    Ref<SceneObject> preEffectObjct;
};

}  // namespace kestrova
