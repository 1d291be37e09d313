/*
 * Supplies animals by reuse first and by instantiating a template second, and takes them back into
 * one queue per species. A request with a place pools the old corpses, looks in the queue, builds
 * a new animal if the limit allows it, and then sets data, node and region on either kind.
 * Returning an animal strips its effects, moves it away and deactivates it, while its object lives
 * on. Templates and textures are noted as they load, in separate lists, so that they can be
 * unloaded later.
 */
#include "animals/animal_factory.h"

#include "animals/services.h"
#include "content/assets/asset_manager.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "framework/core/performance_manager.h"

namespace kestrova {
namespace {

/// For this long a corpse lies, and a new animal is left alone.
constexpr double kGraceSeconds = 5;

constexpr float kBurialDepth = 100;
constexpr Vec3 kOutOfSight{0, -80000, 0};

/// Loads a packaged asset and notes it in `loaded`. Null, after saying so, when there is none.
template <class T>
std::shared_ptr<T> LoadInto(std::vector<AssetBase*>& loaded, std::string_view name) {
    AssetBase* asset = AssetManager::Instance()->GetAsset(name);
    // Noted before its content loads, so an asset whose content fails is still unloaded, and noted
    // once, so it is unloaded once.
    if (asset && std::ranges::count(loaded, asset) == 0) loaded.push_back(asset);
    auto content = AssetManager::LoadAsset<T>(asset, name);
    if (!content) Log::Error("the animal asset \"{}\" cannot be loaded", name);
    return content;
}

/// Breadth first, by part of its name.
SceneObject* FindChild(SceneObject& root, std::string_view name) {
    // The root itself is tested first, and a match nearer the root wins over a deeper one.
    for (std::deque<SceneObject*> queue{&root}; !queue.empty(); queue.pop_front()) {
        if (engine::Contains(queue.front()->name, name)) return queue.front();
        for (SceneObject* child : queue.front()->Children()) queue.push_back(child);
    }
    return nullptr;
}

bool IsPastGrace(double time) {
    return engine::Time::Get().Now() - time > kGraceSeconds;
}

}  // namespace

Animal* AnimalFactroy::CreateAnim(const AnimalData* animalData, Node* node, int regionIndex,
                                  int max) {
    if (!animalData) {
        if (max != kNoLimit) Log::Error("animalData erro!");
        return nullptr;
    }

    // Corpses are pooled before the queue is searched, so one that has just passed its grace can
    // serve this very request.
    RecyleDieAnimal();
    Animal* animal = TakeFromPool(animalData->AnimalName);
    // The limit holds back new animals, not reuse: with `max` 10 and 10 listed, an idle one of the
    // species is still handed out.
    if (!animal && std::ssize(Animal::ALL()) >= max) {
        Log::Info("max!!!");
        return nullptr;
    }
    if (!animal) animal = CreateAnim(animalData);
    if (!animal) return nullptr;

    animal->SetAnimalData(animalData);
    animal->SetPlace(node);
    animal->RegionIndex = regionIndex;
    return animal;
}

Animal* AnimalFactroy::CreateAnim(const AnimalData* animalData) {
    SceneObject* object = animalData ? LoadAsset(animalData->resName) : nullptr;
    if (!object) return nullptr;

    // `AnimalLoad` adds the `Animal` when the object wakes, so a template without it yields none
    // here. The useless object is then destroyed rather than left in the scene.
    auto* animal = object->GetComponent<Animal>();
    if (!animal) {
        Log::Error("the template \"{}\" has no AnimalLoad", animalData->resName);
        object->Destroy();
    } else if (!IsLowestTier()) {
        // On the lowest tier this is skipped, and the animal keeps the template's own texture and
        // horns.
        ChangeAnimalTexture(*object, *animalData);
        ChangeAnimalHorn(*object, *animalData);
    }
    return animal;
}

Animal* AnimalFactroy::TakeFromPool(const std::string& species) {
    std::deque<Ref<Animal>>& idle = mDictNoUsed[species];
    // References whose object was destroyed elsewhere read as null and must go before the front
    // one is used.
    std::erase(idle, nullptr);
    if (idle.empty()) return nullptr;

    Animal* animal = idle.front();
    idle.pop_front();
    animal->Recycle();
    return animal;
}

SceneObject* AnimalFactroy::LoadAsset(std::string_view name) {
    const auto original = LoadInto<engine::Template>(list, name);
    return original ? &engine::Instantiate(*original) : nullptr;
}

void AnimalFactroy::ChangeAnimalTexture(SceneObject& animalObject, const AnimalData& animalData) {
    if (animalData.texture.empty()) return;
    const auto texture = LoadInto<engine::Texture>(textureList, animalData.texture);
    const SceneObject* body = animalObject.FindChild(animalData.resName);
    auto* renderer = body ? body->GetComponent<engine::Renderer>() : nullptr;
    if (texture && renderer && renderer->SharedMaterial()) {
        renderer->OwnMaterial()->SetMainTexture(texture);
    }
}

void AnimalFactroy::ChangeAnimalHorn(SceneObject& animalObject, const AnimalData& animalData) {
    if (animalData.hornType.empty()) return;
    SceneObject* holder = FindChild(animalObject, animalData.resName + "_horn");
    if (!holder) return;

    // Its own horns stay when the others cannot be had.
    const bool isHornless = engine::Contains(animalData.hornType, "null");
    SceneObject* horns = isHornless ? nullptr : LoadAsset(animalData.hornType);
    if (!horns && !isHornless) return;
    for (SceneObject* own : holder->Children()) own->Destroy();
    // A horn type containing "null" ends here: the old horns are gone and nothing replaces them.
    if (!horns) return;

    horns->SetParent(holder);
    // No offset, no rotation and unit scale put the horns exactly where the holder is.
    horns->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
    horns->SetLayerWithChildren(holder->Layer());
}

void AnimalFactroy::DestroyAnimal(Animal& animal, bool isVisable) {
    // The animal needs its species data by now, since the name in it picks the queue.
    std::deque<Ref<Animal>>& idle = mDictNoUsed[animal.CurrentAnimalData()->AnimalName];
    // A pooled animal counts as dead, so a later sweep can bring it here again. Queued twice, it
    // would be handed out to two callers.
    if (std::ranges::count(idle, &animal, &Ref<Animal>::Get) == 0) idle.emplace_back(animal);

    AnimalServices::Get().SetInfrared(animal, false);
    animal.SetAimalCover(false);
    AnimalServices::Get().RemoveDieShadow(animal);
    animal.IsALive = false;
    animal.isStartLastShow = true;

    const bool isBuried = isVisable && !animal.IsBird();
    // A corpse at height 12 goes to -88. Birds, and calls with `isVisable` false, go to the far
    // point instead.
    animal.SetPosition(isBuried ? animal.Position() - engine::kUp * kBurialDepth : kOutOfSight);
    animal.Object().SetActive(false);
}

void AnimalFactroy::DestroyAllAnimal() {
    for (Animal* animal : Animal::ALL()) DestroyAnimal(*animal);
}

void AnimalFactroy::RecyleDieAnimal() {
    for (Animal* animal : Animal::ALL()) {
        if (!animal->IsALive && IsPastGrace(animal->DeadTime)) DestroyAnimal(*animal);
    }
}

void AnimalFactroy::RecyleLiveTimeLongestAnimal() {
    // The minimum of an empty range is undefined, hence the early return.
    if (Animal::ALL().empty()) return;
    Animal* oldest = std::ranges::min(Animal::ALL(), {}, &Animal::LiveStartTime);
    if (IsPastGrace(oldest->LiveStartTime)) DestroyAnimal(*oldest);
}

void AnimalFactroy::Unload() {
    mDictNoUsed.clear();
    // The list is emptied as it is taken, so a second call does not unload the same assets again.
    for (AssetBase* asset : std::exchange(list, {})) asset->UnLoad(true);
    UnloadTexture();
}

void AnimalFactroy::UnloadTexture() {
    for (AssetBase* asset : std::exchange(textureList, {})) asset->UnLoad(false);
}

}  // namespace kestrova
