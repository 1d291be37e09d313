#pragma once

#include <deque>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "animals/animal.h"

namespace kestrova {

class AssetBase;

/// Makes a mission's animals, and keeps those that have left the hunt for reuse. They belong to the
/// scene; one that somebody else destroys is passed over.
class AnimalFactroy : public Singleton<AnimalFactroy> {
public:
    static constexpr int kNoLimit = std::numeric_limits<int>::max();

    /// From the pool, or else new while fewer than `max` are listed, pooled ones included. Null,
    /// after logging why, when there is none to be had.
    Animal* CreateAnim(const AnimalData* animalData, Node* node, int regionIndex = 0,
                       int max = kNoLimit);

    /// A new one in its species' coat and horns, but without record or place; null as above.
    Animal* CreateAnim(const AnimalData* animalData);

    /// Returns it to the pool.
    void DestroyAnimal(Animal& animal, bool isVisable = true);
    void DestroyAllAnimal();

    /// These pool the corpses that have lain for a while, and the oldest animal unless it is new.
    void RecyleDieAnimal();
    void RecyleLiveTimeLongestAnimal();

    /// After a mission, once the animals' objects are destroyed.
    void Unload();
    void UnloadTexture();

private:
    Animal* TakeFromPool(const std::string& species);
    SceneObject* LoadAsset(std::string_view name);
    void ChangeAnimalTexture(SceneObject& animalObject, const AnimalData& animalData);
    void ChangeAnimalHorn(SceneObject& animalObject, const AnimalData& animalData);

    /// By species, oldest first.
    std::map<std::string, std::deque<Ref<Animal>>> mDictNoUsed;
    std::vector<AssetBase*> list;
    std::vector<AssetBase*> textureList;
};

}  // namespace kestrova
