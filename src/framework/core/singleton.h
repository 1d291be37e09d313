#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// A plain object that is made on first use and kept until it is cleared.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!mInstance) mInstance = std::make_unique<T>();
        return *mInstance;
    }
    static bool Exists() { return mInstance != nullptr; }
    static void ClearInstance() { mInstance.reset(); }

private:
    static inline std::unique_ptr<T> mInstance;
};

/// The slot in which one component of type `T` registers. A derived class that overrides a step of
/// one of the bases below calls the base's step first.
template <class T>
class RegisteredComponent : public Component {
public:
    /// Null while none is registered.
    static T* Instance() { return static_cast<T*>(mInstance.Get()); }
    static bool Exists() { return exists_; }

    void OnDestroy() override {
        if (mInstance != this) return;
        exists_ = false;
        mInstance = nullptr;
    }

protected:
    static inline Ref<RegisteredComponent> mInstance;
    static inline bool exists_ = false;
};

void LogSecondInstance(const std::type_info& type);

/// A component that a scene has one of. A second one is reported and stays unregistered.
template <class T>
class SingletonVelmor : public RegisteredComponent<T> {
public:
    void OnWake() override {
        if (!this->mInstance) {
            this->mInstance = this;
            this->exists_ = true;
        } else if (this->mInstance != this) {
            LogSecondInstance(typeid(T));
        }
    }
};

/// A component that outlives scenes. A second one destroys its own object as it wakes and leaves
/// `Exists` false, which is how a derived wake step knows to stop; `Instance` stays the first.
template <class T>
class SingletonDontDestoryVelmor : public RegisteredComponent<T> {
public:
    void OnWake() override {
        this->exists_ = false;
        if (this->mInstance) return this->Object().DestroyNow();

        this->mInstance = this;
        this->exists_ = true;
        engine::Scene::Get().KeepAcrossLoads(this->Object());
    }
};

/// A component that stands in one list from its wake to its destruction, active or not.
template <class T>
class ListedVelmor : public Component {
public:
    /// The list itself, in order of waking. Walk it by index if more may wake meanwhile.
    static const std::vector<T*>& ALL() { return mAll; }

    /// Destroys nothing.
    static void Clear() { mAll.clear(); }

    void OnWake() override { mAll.push_back(static_cast<T*>(this)); }
    void OnDestroy() override { std::erase(mAll, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> mAll;
};

}  // namespace kestrova
