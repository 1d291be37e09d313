#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace kestrova {

/// A scene's panels and dialogs by object name. One that the scene lacks is made from its template
/// on first use, under this object.
class UIOjectManager final : public SingletonVelmor<UIOjectManager> {
public:
    static void Describe(Description<UIOjectManager>& type);

    void OnWake() override;

    /// Null when there is no such object, or it has no `T`.
    template <class T>
    T* FindComponent(std::string_view name) {
        SceneObject* object = FindOrLoad(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    static SceneObject* FindGameObject(std::string_view name,
                                       std::span<const Ref<SceneObject>> list);

    /// For a dialog that destroys itself, so that the next opening makes a fresh one.
    void Remove(const SceneObject& obj);

    std::vector<Ref<SceneObject>> mGameObejcts;
    std::string path = "UI/";

private:
    SceneObject* FindOrLoad(std::string_view name);
};

}  // namespace kestrova
