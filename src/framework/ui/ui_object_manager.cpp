/*
 * Finds a scene's panels and dialogs by name and makes those that are missing. A lookup tries
 * mGameObejcts first; otherwise it clones a template, lists the clone and adds it under this
 * object, so that the next lookup finds the same one.
 */
#include "framework/ui/ui_object_manager.h"

#include "engine/scene/template.h"

namespace kestrova {

void UIOjectManager::Describe(Description<UIOjectManager>& type) {
    type.Field("mGameObejcts", &UIOjectManager::mGameObejcts).Field("path", &UIOjectManager::path);
}

void UIOjectManager::OnWake() {
    SingletonVelmor::OnWake();
    Log::Info("UIOjectManager");
}

SceneObject* UIOjectManager::FindGameObject(std::string_view name,
                                            std::span<const Ref<SceneObject>> list) {
    for (SceneObject* object : list) {
        if (object && !name.empty() && object->name == name) return object;
    }
    return nullptr;
}

void UIOjectManager::Remove(const SceneObject& obj) {
    std::erase_if(mGameObejcts, [&](const Ref<SceneObject>& one) { return !one || one == &obj; });
}

SceneObject* UIOjectManager::FindOrLoad(std::string_view name) {
    if (SceneObject* known = FindGameObject(name, mGameObejcts)) return known;
    // With the default path, the name Shop loads UI/Shop.
    const auto original = engine::LoadTemplate(path + std::string(name));
    if (!original) return nullptr;

    // Named and listed before it wakes, in case its wake step asks for it.
    std::unique_ptr<SceneObject> instance = original->Root().Clone();
    // Later lookups compare this name; if the clone kept a different one, it would be missed and
    // made again.
    instance->name = name;
    instance->SetLocalScale(Vec3(1));
    mGameObejcts.emplace_back(instance.get());
    // The parent takes ownership here, while the list holds just a reference.
    return &Object().AddChild(std::move(instance));
}

}  // namespace kestrova
