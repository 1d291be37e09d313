/*
 * Steps the world through a frame and delays destruction so that running code keeps valid memory.
 * Components join the step lists and the queue of starts, and starts run ahead of each kind of
 * step. A doomed object or component waits in a queue until `DestroyDoomed`; its remains then lie
 * in the graveyard until `EndFrame` frees them.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::Scene() {
    // The root has no parent to take its life from, and every other object is live only through a
    // chain that ends here.
    root_.isSceneRoot_ = root_.live_ = true;
}

Scene::~Scene() {
    DestroyAll();
}

SceneObject& Scene::Add(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    return (parent ? *parent : root_).AddChild(std::move(tree));
}

void Scene::AddChildrenOf(SceneObject& holder) {
    std::vector<Component*> affected;
    // `Children` returns a copy, which is needed because `Detach` takes each child out of the
    // original list.
    for (SceneObject* child : holder.Children()) {
        root_.Attach(child->Detach());
        child->MarkLife(affected);
    }
    for (Component* component : affected) component->Settle();
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    // An object already at the top is left alone, as moving it would put it last and so change the
    // order of destruction.
    if (object.Parent()) object.SetParent(nullptr);
    object.survivesLoads_ = true;
}

void Scene::DestroyTransient() {
    // Latest first, so that screens go before the managers that they lean on. A destroy step may
    // leave new objects behind, hence the fresh search each time.
    while (true) {
        // Objects doomed by `Destroy` have already left the root's children, so the search below
        // would not find them.
        DestroyDoomed();
        const auto& tops = root_.children_;
        const auto last = std::find_if(tops.rbegin(), tops.rend(),
                                       [](const auto& top) { return !top->survivesLoads_; });
        if (last == tops.rend()) return;
        (*last)->DestroyNow();
    }
}

void Scene::DestroyAll() {
    DestroyTransient();
    // Kept objects outlive everything else, then lose their mark so that the second pass takes
    // them too.
    for (const auto& top : root_.children_) top->survivesLoads_ = false;
    DestroyTransient();
    graveyard_.clear();
}

void Scene::BeginFrame() {
    for (StepList& list : lists_) list.Compact();
    // Counted before this frame's starts, so `FrameStep` stops at this slot even if the list grows
    // meanwhile.
    runningAtFrameStart_ = List(Step::Frame).Size();
    RunStarts();
}

void Scene::FixedStep() {
    RunStarts();
    Run(Step::Fixed, List(Step::Fixed).Size(), &Component::OnFixedStep);
    scheduler_.ResumeRoutines(RoutinePhase::FixedStep);
}

void Scene::FrameStep() {
    RunStarts();
    Run(Step::Frame, runningAtFrameStart_, &Component::OnFrame);
    scheduler_.MakeDueCalls();
    scheduler_.ResumeRoutines(RoutinePhase::Frame);
    RunStarts();
}

void Scene::LateStep() {
    RunStarts();
    Run(Step::Late, List(Step::Late).Size(), &Component::OnLateFrame);
    scheduler_.ResumeRoutines(RoutinePhase::EndOfFrame);
    RunStarts();
    DestroyDoomed();
}

void Scene::EndFrame() {
    DestroyDoomed();
    graveyard_.clear();
}

void Scene::Join(Component& component) {
    if (component.Type().starts && !component.started_) unstarted_.emplace_back(&component);
    for (std::size_t step = 0; step < kStepCount; ++step) {
        if (component.Type().steps[step]) lists_[step].Add(component);
    }
}

void Scene::Leave(Component& component) {
    for (std::size_t step = 0; step < kStepCount; ++step) {
        if (component.Type().steps[step]) lists_[step].Remove(component);
    }
}

void Scene::RunStarts() {
    // By index: starting one may bring up others.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        // A component can be queued twice, by leaving and joining again before its start, or be
        // gone by now. One that is not running is dropped, and `Join` queues it again.
        if (!component || !component->running_ || component->started_) continue;
        // Set before the call, so that a `Join` during `OnStart` does not queue the component
        // again.
        component->started_ = true;
        component->OnStart();
    }
    unstarted_.clear();
}

void Scene::Run(Step step, std::size_t count, void (Component::*method)()) {
    const StepList& list = List(step);
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (Component* component = list[slot]) (component->*method)();
    }
}

void Scene::Notify(void (Component::*method)(bool), bool value) {
    for (Component* component : FindComponents<Component>()) {
        // An earlier call may have stopped this one, so each is checked at its turn.
        if (component->running_) (component->*method)(value);
    }
}

void Scene::DestroyDoomed() {
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        // The exchange empties the member first, so a destroy step may doom more while this batch
        // is walked; the outer loop picks those up.
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) component->DestroyNow();
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects_, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void Scene::Bury(std::unique_ptr<Tracked> remains) {
    // Null is normal here: `DestroyNow` detaches again what `Destroy` has already buried.
    if (remains) graveyard_.push_back(std::move(remains));
}

}  // namespace engine
