#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// A scene's pool of effects and projectiles, by the path of their template. In a mission it starts
/// with those of the weapon in use.
///
/// Instances belong to the scene; one that somebody else destroys is simply passed over.
class PoolManager final : public SingletonVelmor<PoolManager> {
public:
    static void Describe(Description<PoolManager>& type);

    void OnWake() override;
    void OnDestroy() override;

    /// An inactive instance, for the caller to place and activate; null without such a template.
    SceneObject* ActiveGameObject(std::string_view name);

    /// Gives an instance back, after `time` game seconds if that is above 0.
    void Destory(SceneObject* myObject, std::string_view name, float time);

    /// Ignores an object that is not out under this name.
    void DeactiveGameObject(std::string_view name, SceneObject* object);
    void PreLoadGameObject(std::string_view name, int count);

    /// Destroys every instance, idle or not.
    void DestroyUIGameObject();

    /// The same, and then lets go of unused resources.
    void DestroyGameObject();

    /// Idle instances kept per template; more than that are destroyed as they come back.
    int maxCount = 10;

private:
    struct Stock {
        std::shared_ptr<engine::Template> original;
        std::vector<Ref<SceneObject>> inUse;
        std::deque<Ref<SceneObject>> idle;
    };

    Stock* LoadStock(std::string_view name);
    static SceneObject& MakeInstance(const Stock& stock);
    Routine ReturnLater(Ref<SceneObject> object, std::string name, float time);
    void PreloadWeaponEffects();

    std::map<std::string, Stock, std::less<>> stocks_;
};

}  // namespace kestrova
