#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"

namespace engine {

/// Whether a search goes into inactive branches. The object that it starts from always counts.
enum class Search { Active, All };

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the world that owns components and child objects.
///
/// An object has one active flag, and is live when it and all its ancestors are active and in the
/// `Scene`. One made directly is the root of a dormant tree, such as a template: nothing in it
/// wakes until the tree is added to the scene.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string initialName) : name(std::move(initialName)) {}

    std::string name;
    std::string tag;

    int Layer() const { return layer_; }
    void SetLayer(int layer);
    /// Grows whenever any object's layer changes, so that what is sorted by layer knows it is
    /// stale.
    static std::uint64_t LayerChanges() { return layerChanges_; }
    void SetLayerWithChildren(int layer);

    bool IsActive() const { return active_; }
    bool IsLive() const { return live_; }

    /// Components wake, enable and disable inside this call, parents first.
    void SetActive(bool active);

    /// Leaves its parent's children at once, and is destroyed later in the frame, before drawing.
    void Destroy();

    /// Memory stays until the end of the frame, so a component may destroy its own object and go
    /// on.
    void DestroyNow();

    /// Null at the top of the scene.
    SceneObject* Parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
    SceneObject& Root();

    /// Makes this the last child of `parent`, even if it was its child already; null is the top.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    bool IsInside(const SceneObject& ancestor) const;

    /// A new child, on this object's layer.
    SceneObject& AddChild(std::string childName);
    SceneObject& AddChild(std::unique_ptr<SceneObject> tree);

    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const { return *children_[index]; }

    /// A copy of the list, so it may be walked while children come and go.
    std::vector<SceneObject*> Children() const;

    /// This object and those below it, depth first.
    std::vector<SceneObject*> Descendants(Search search = Search::Active);

    /// By a path of names from child to child, as in "Arm/Hand", active or not. "" is this object.
    SceneObject* FindChild(std::string_view path);

    /// The first of `Descendants` with this name.
    SceneObject* Find(std::string_view wanted, Search search = Search::Active);

    /// The names from the top down, joined by "/".
    std::string Path() const;

    /// A dormant copy of this tree. `Ref`s to its own parts point at their copies.
    std::unique_ptr<SceneObject> Clone() const;

    /// On a live object the component wakes inside this call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    /// The first component that is a `T`, which may be any base or interface; null without one.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = ComponentAs<T>(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

    /// Calls `visit` with each component that is a `T`, in order, without making a list. One that
    /// a call adds is visited too; none may be removed meanwhile.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (std::size_t index = 0; index < components_.size(); ++index) {
            if (T* one = ComponentAs<T>(*components_[index])) visit(*one);
        }
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::Active) {
        for (const SceneObject* object : Descendants(search)) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::Active) {
        std::vector<T*> found;
        for (const SceneObject* object : Descendants(search)) object->CollectComponents(found);
        return found;
    }

    /// Starts with this object.
    template <class T>
    T* GetComponentInParents() const {
        for (const SceneObject* object = this; object; object = object->parent_) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Calls the described method on every component that has it; false when none has.
    bool Send(std::string_view method, const Argument& argument = {});

    const Vec3& LocalPosition() const { return position_; }
    const Quat& LocalRotation() const { return rotation_; }
    const Vec3& LocalScale() const { return scale_; }
    Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    const Quat& Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }

    /// Only approximate below a parent that is both turned and unevenly scaled.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Turns about its own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& point, const Vec3& up = kUp);

    const Mat4& LocalToWorld() const { return World().matrix; }
    Mat4 WorldToLocal() const;
    Vec3 PointToWorld(const Vec3& local) const { return TransformPoint(LocalToWorld(), local); }
    Vec3 PointToLocal(const Vec3& world) const { return TransformPoint(WorldToLocal(), world); }
    Vec3 DirectionToWorld(const Vec3& local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from any earlier reading if the world pose may have changed since. Never 0.
    std::uint32_t PoseVersion() const { return World().version; }

private:
    friend class Component;
    friend class Scene;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation;
        std::uint32_t version = 0;

        /// A stale object has only stale descendants.
        bool isStale = true;
    };

    const WorldPose& World() const {
        if (world_.isStale) UpdateWorld();
        return world_;
    }
    void UpdateWorld() const;
    void MarkMoved();

    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* one = ComponentAs<T>(*component)) found.push_back(one);
        }
    }
    void CollectDescendants(std::vector<SceneObject*>& found, Search search);

    void Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    std::unique_ptr<Component> Release(Component& component);
    void UpdateLife();
    void MarkLife(std::vector<Component*>& affected);
    std::unique_ptr<SceneObject> CloneShape(CloneMap& clones) const;
    void CopyFields(const SceneObject& original, const CloneMap& clones);

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{0};
    Quat rotation_;
    Vec3 scale_{1};
    mutable WorldPose world_;
    int layer_ = 0;
    static inline std::uint64_t layerChanges_ = 0;
    bool active_ = true;
    bool live_ = false;
    bool isSceneRoot_ = false;
    bool survivesLoads_ = false;
    bool doomed_ = false;
    bool dying_ = false;
};

}  // namespace engine
