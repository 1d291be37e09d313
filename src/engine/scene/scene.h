#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/step_list.h"

namespace engine {

/// Owns every object in the world and takes their components through their steps.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    /// A new object at the top of the scene.
    SceneObject& Create(std::string name) { return root_.AddChild(std::move(name)); }

    /// Brings a dormant tree to life under `parent`, or at the top, keeping its local pose.
    SceneObject& Add(std::unique_ptr<SceneObject> tree, SceneObject* parent = nullptr);

    /// Moves all children of a dormant object to the top, and only then wakes them, in order.
    void AddChildrenOf(SceneObject& holder);

    /// Moves `object` to the top of the scene, where loading another scene will leave it alone.
    void KeepAcrossLoads(SceneObject& object);

    std::vector<SceneObject*> TopObjects() const { return root_.Children(); }

    /// The first in depth-first order, or null.
    SceneObject* Find(std::string_view name, Search search = Search::Active) {
        return root_.Find(name, search);
    }

    template <class T>
    T* FindComponent(Search search = Search::Active) {
        return root_.GetComponentInChildren<T>(search);
    }

    template <class T>
    std::vector<T*> FindComponents(Search search = Search::Active) {
        return root_.GetComponentsInChildren<T>(search);
    }

    /// Destroys all but the objects that are kept across loads.
    void DestroyTransient();
    void DestroyAll();

    /// The frame loop calls these, in this order; the fixed step any number of times.
    void BeginFrame();
    void FixedStep();
    void FrameStep();
    void LateStep();
    void EndFrame();

    void NotifyFocus(bool focused) { Notify(&Component::OnFocus, focused); }
    void NotifyPause(bool paused) { Notify(&Component::OnPause, paused); }

private:
    friend class Component;
    friend class SceneObject;

    void Join(Component& component);
    void Leave(Component& component);
    void RunStarts();
    void Run(Step step, std::size_t count, void (Component::*method)());
    void Notify(void (Component::*method)(bool), bool value);
    void DestroyDoomed();

    /// Keeps the memory until the end of the frame.
    void Bury(std::unique_ptr<Tracked> remains);

    StepList& List(Step step) { return lists_[static_cast<std::size_t>(step)]; }

    SceneObject root_{""};
    Scheduler scheduler_;
    std::array<StepList, kStepCount> lists_{StepList(Step::Fixed), StepList(Step::Frame),
                                            StepList(Step::Late)};
    std::size_t runningAtFrameStart_ = 0;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<std::unique_ptr<Tracked>> graveyard_;
};

}  // namespace engine
