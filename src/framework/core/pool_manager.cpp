/*
 * Lends out scene instances by template name and takes them back for reuse. Each name has a stock
 * with its template, the instances in use and the idle ones; lending moves an instance from idle
 * to in use, and returning moves it back or destroys it. References to instances destroyed
 * elsewhere turn null, so the lists are swept before they are relied on.
 */
#include "framework/core/pool_manager.h"

#include "framework/core/performance_manager.h"
#include "framework/core/scene_names.h"
#include "framework/services.h"

namespace kestrova {
namespace {

constexpr int kPreloadedFireEffects = 3;

template <class List>
void DropDestroyed(List& objects) {
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
}

template <class List>
void DestroyEach(const List& objects) {
    for (SceneObject* object : objects) {
        if (object) object->Destroy();
    }
}

}  // namespace

void PoolManager::Describe(Description<PoolManager>& type) {
    type.Field("maxCount", &PoolManager::maxCount);
}

void PoolManager::OnWake() {
    SingletonVelmor::OnWake();
    // The base step has registered an instance by now. For a second manager that is the first one,
    // whose pool is then filled.
    Instance()->PreloadWeaponEffects();
}

void PoolManager::OnDestroy() {
    stocks_.clear();
    // The stocks go first, since they hold shared ownership of the templates.
    engine::Resources::Get().UnloadUnused();
    SingletonVelmor::OnDestroy();
}

void PoolManager::PreloadWeaponEffects() {
    if (IsMenuScene() || IsLowestTier()) return;
    const std::optional<WeaponEffects> effects = FrameworkServices::Get().EffectsOfWeaponInUse();
    if (!effects) return;

    // Only the kill camera shows these two, and the lower tiers have none.
    if (DeviceTier() >= PerformanceLevel::Medium) {
        PreLoadGameObject(effects->shot, 1);
        PreLoadGameObject(effects->bullet, 1);
    }
    PreLoadGameObject(effects->fire, kPreloadedFireEffects);
}

// A failed load keeps its empty entry, so the name is not tried again until the stocks are
// cleared. The pointer stays valid while other names are added, as map entries do not move.
PoolManager::Stock* PoolManager::LoadStock(std::string_view name) {
    auto [entry, isNew] = stocks_.try_emplace(std::string(name));
    Stock& stock = entry->second;
    if (isNew) stock.original = engine::LoadTemplate(name);
    return stock.original ? &stock : nullptr;
}

SceneObject& PoolManager::MakeInstance(const Stock& stock) {
    // It is brought up once, so that its components have woken before anybody asks for it.
    SceneObject& instance = engine::Instantiate(*stock.original);
    instance.SetActive(false);
    return instance;
}

SceneObject* PoolManager::ActiveGameObject(std::string_view name) {
    Stock* stock = LoadStock(name);
    if (!stock) return nullptr;

    DropDestroyed(stock->inUse);
    DropDestroyed(stock->idle);
    // Guarantees a front element below. `maxCount` does not limit how many can be out at once.
    if (stock->idle.empty()) stock->idle.emplace_back(MakeInstance(*stock));
    stock->inUse.push_back(stock->idle.front());
    stock->idle.pop_front();
    return stock->inUse.back();
}

void PoolManager::Destory(SceneObject* myObject, std::string_view name, float time) {
    if (time <= 0) return DeactiveGameObject(name, myObject);
    // The name is copied because the view may not outlast the wait. The routine holds a `Ref`, so
    // an object destroyed meanwhile arrives as null and is ignored.
    StartRoutine(ReturnLater(myObject, std::string(name), time));
}

Routine PoolManager::ReturnLater(Ref<SceneObject> object, std::string name, float time) {
    co_await engine::Seconds(time);
    DeactiveGameObject(name, object);
}

void PoolManager::DeactiveGameObject(std::string_view name, SceneObject* object) {
    const auto entry = stocks_.find(name);
    if (!object || entry == stocks_.end()) return;
    Stock& stock = entry->second;
    // Also stops a double return: the second finds nothing in use, so one instance cannot become
    // idle twice.
    if (std::erase(stock.inUse, object) == 0) return;

    object->SetActive(false);
    object->SetParent(nullptr);
    // Dead entries must not take up room in the count. With a `maxCount` of 10, an instance that
    // finds 9 idle is kept and one that finds 10 is destroyed.
    DropDestroyed(stock.idle);
    if (std::ssize(stock.idle) < maxCount) {
        stock.idle.emplace_back(object);
    } else {
        object->Destroy();
    }
}

void PoolManager::PreLoadGameObject(std::string_view name, int count) {
    Stock* stock = LoadStock(name);
    for (int i = 0; stock && i < count; ++i) stock->idle.emplace_back(MakeInstance(*stock));
}

void PoolManager::DestroyUIGameObject() {
    for (const auto& [name, stock] : stocks_) DestroyEach(stock.inUse);
    for (const auto& [name, stock] : stocks_) DestroyEach(stock.idle);
    // Ends the delayed returns still waiting, whose instances are being destroyed.
    StopRoutines();
    stocks_.clear();
}

void PoolManager::DestroyGameObject() {
    DestroyUIGameObject();
    engine::Resources::Get().UnloadUnused();
}

}  // namespace kestrova
