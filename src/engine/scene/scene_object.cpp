/*
 * Keeps the tree of objects: who owns whom, which are live, and how they are moved, searched,
 * cloned and destroyed. A parent owns its children, and every move is a `Detach` followed by an
 * `Attach`. Changes to activity or parent then go through `UpdateLife`, which recomputes the live
 * flags down the branch before any component reacts. Lists handed out are copies, so callbacks may
 * change the tree during a walk.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Takes `item` out of `owners`; null when it is not there.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    if (place == owners.end()) return nullptr;
    // Ownership moves out first, or the erase would destroy the item.
    std::unique_ptr<T> owner = std::move(*place);
    owners.erase(place);
    return owner;
}

}  // namespace

void SceneObject::SetLayer(int layer) {
    layer = std::clamp(layer, 0, kLayerCount - 1);
    // Setting the same layer again does not count, so nothing is sorted anew for it.
    if (layer != layer_) ++layerChanges_;
    layer_ = layer;
}

void SceneObject::SetLayerWithChildren(int layer) {
    for (SceneObject* object : Descendants(Search::All)) object->SetLayer(layer);
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    UpdateLife();
}

void SceneObject::UpdateLife() {
    // Flag the whole branch before telling anyone: the steps may look around, or change it again.
    std::vector<Component*> affected;
    MarkLife(affected);
    for (Component* component : affected) component->Settle();
}

void SceneObject::MarkLife(std::vector<Component*>& affected) {
    const bool live = active_ && !dying_ && parent_ && parent_->live_;
    // Where this flag stays the same, nothing below can change either, so the walk stops. Parents
    // are listed before their children, which gives the order in which components settle.
    if (live == live_) return;
    live_ = live;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->MarkLife(affected);
}

void SceneObject::Destroy() {
    if (doomed_ || dying_) return;
    doomed_ = true;
    // The queue does not own the object; the graveyard does. The scene therefore empties the queue
    // before it clears the graveyard.
    Scene::Get().doomedObjects_.emplace_back(this);
    Scene::Get().Bury(Detach());
}

void SceneObject::DestroyNow() {
    if (dying_) return;
    // Set first, as it makes `MarkLife` take the branch out of life and turns a repeated call from
    // a destroy step into a no-op.
    dying_ = true;
    UpdateLife();

    for (Component* component : GetComponents<Component>()) component->DestroyNow();
    for (SceneObject* child : Children()) {
        // A destroy step may have moved a child to safety.
        if (child->parent_ == this) child->DestroyNow();
    }
    EndLifetime();
    Scene::Get().Bury(Detach());
}

SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent) parent = &Scene::Get().root_;
    // A doomed object or a dormant root is in no parent's list, so `Detach` would return null and
    // `Attach` would dereference it.
    if (doomed_ || dying_ || !parent_ || parent->dying_) return;
    // An object counts as inside itself, so this also refuses making it its own parent. Either
    // case would close a ring of owners.
    if (parent->IsInside(*this)) return Log::Error("{} cannot be put inside itself", Path());

    // Read before the move, since afterwards these would follow from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // A move within the same parent only changes the order, so the local pose is left untouched
    // and gathers no rounding errors.
    const bool staysPut = parent == parent_;
    parent->Attach(Detach());
    if (keep == Keep::WorldPose && !staysPut) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 unit = parent->WorldScale();
        // World scale 2 under a parent of scale 4 needs local scale 0.5. With a zero on any axis
        // there is no such factor, and the local scale stays.
        if (unit.x * unit.y * unit.z != 0) SetLocalScale(scale / unit);
    }
    // The new parent may be inactive or dormant, or live where the old one was not.
    UpdateLife();
}

void SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    // The cached world pose was worked out under the former parent.
    child->MarkMoved();
    children_.push_back(std::move(child));
}

// The parent pointer stays, so that a doomed object keeps its place in the world for the frame.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    return parent_ ? TakeOut(parent_->children_, *this) : nullptr;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(std::move(childName));
    child->layer_ = layer_;
    return AddChild(std::move(child));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> tree) {
    SceneObject& child = *tree;
    Attach(std::move(tree));
    child.UpdateLife();
    return child;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

std::vector<SceneObject*> SceneObject::Descendants(Search search) {
    std::vector<SceneObject*> found;
    CollectDescendants(found, search);
    return found;
}

void SceneObject::CollectDescendants(std::vector<SceneObject*>& found, Search search) {
    found.push_back(this);
    for (const auto& child : children_) {
        // The flag is tested on children only, so the starting object is found even when inactive.
        if (child->active_ || search == Search::All) child->CollectDescendants(found, search);
    }
}

SceneObject* SceneObject::FindChild(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    // For "Arm/Hand" the child is "Arm" and the rest "Hand"; after the last name the rest is
    // empty, and the next call returns the object itself.
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // Siblings may share a name: if the first "Arm" has no "Hand", the next "Arm" is tried.
        if (SceneObject* found = child->FindChild(rest)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view wanted, Search search) {
    // The scene's hidden root is never handed out, though its children are searched.
    if (name == wanted && !isSceneRoot_) return this;
    for (const auto& child : children_) {
        if (!child->active_ && search == Search::Active) continue;
        if (SceneObject* found = child->Find(wanted, search)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    CloneMap clones;
    // All twins must exist before fields are copied, because a `Ref` may point to a part that
    // comes later in the tree.
    std::unique_ptr<SceneObject> copy = CloneShape(clones);
    copy->CopyFields(*this, clones);
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::CloneShape(CloneMap& clones) const {
    auto copy = std::make_unique<SceneObject>(name);
    clones[this] = copy.get();
    copy->tag = tag;
    copy->layer_ = layer_;
    copy->active_ = active_;
    copy->SetLocalPose(position_, rotation_, scale_);
    for (const auto& component : components_) {
        Component& twin = copy->AddComponent(component->Type());
        twin.enabled_ = component->enabled_;
        clones[component.get()] = &twin;
    }
    // `Attach` alone leaves the life flags as they are, so the copy stays dormant.
    for (const auto& child : children_) copy->Attach(child->CloneShape(clones));
    return copy;
}

void SceneObject::CopyFields(const SceneObject& original, const CloneMap& clones) {
    // Parts are paired by index, which relies on `CloneShape` having added them in the original's
    // order.
    for (std::size_t i = 0; i < original.components_.size(); ++i) {
        const Component& source = *original.components_[i];
        source.Type().info.Copy(components_[i]->Self(), source.Self(), clones);
    }
    for (std::size_t i = 0; i < original.children_.size(); ++i) {
        children_[i]->CopyFields(*original.children_[i], clones);
    }
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    // This refers to the component, not to its slot in the vector, so it stays valid if waking
    // adds more components.
    Component& component = *components_.emplace_back(type.create());
    // The owner and type must be in place before `Settle`, which may wake the component.
    component.object_ = this;
    component.type_ = &type;
    component.Settle();
    return component;
}

std::unique_ptr<Component> SceneObject::Release(Component& component) {
    return TakeOut(components_, component);
}

bool SceneObject::Send(std::string_view method, const Argument& argument) {
    bool received = false;
    for (Component* component : GetComponents<Component>()) {
        // An earlier receiver may have destroyed this one, whose memory remains until the end of
        // the frame.
        if (!component->IsDestroyed() && component->Call(method, argument)) received = true;
    }
    return received;
}

}  // namespace engine
