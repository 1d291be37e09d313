/*
 * Turns a data file into a tree of objects with components. `Read` first expands the styles, then
 * `Build` and `Apply` recurse through the nodes to create objects, set their properties and attach
 * components, whose fields are merely queued. Once the tree stands, `ReadFields` works through the
 * queue, and `Find` resolves the paths in those fields from the object at hand. The queue points
 * into the data, so the nodes must stay where they are until it has been read.
 */
#include "engine/scene/tree_reader.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/scene/style_sheet.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

/// The first object below `scope`, nearest level first, at which `path` can begin.
SceneObject* FindBelow(SceneObject& scope, std::string_view path) {
    // Breadth first, with the queue growing as it is walked; hence the index, which outlives a
    // reallocation.
    std::vector<SceneObject*> queue{&scope};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (SceneObject* found = queue[i]->FindChild(path)) return found;
        for (SceneObject* child : queue[i]->Children()) queue.push_back(child);
    }
    return nullptr;
}

/// Looks below `from`, then below each of its ancestors in turn.
SceneObject* FindNearest(SceneObject& from, std::string_view path) {
    if (path == ".") return &from;
    if (path.starts_with('/')) return from.Root().FindChild(path.substr(1));
    // Each "../" climbs one level and the rest is looked up from there; climbing past the root
    // finds nothing.
    if (path == ".." || path.starts_with("../")) {
        if (!from.Parent()) return nullptr;
        return path == ".." ? from.Parent() : FindNearest(*from.Parent(), path.substr(3));
    }
    for (SceneObject* scope = &from; scope; scope = scope->Parent()) {
        if (SceneObject* found = FindBelow(*scope, path)) return found;
        // A scope's own name counts only after everything below it has been tried.
        if (scope->name == path) return scope;
    }
    return nullptr;
}

/// A position in the interface needs no z.
Vec3 ReadPosition(const DataNode& node) {
    return node.IsList() && node.Items().size() == 2 ? Vec3(node.As<Vec2>(), 0) : node.As<Vec3>();
}

void ApplyProperty(SceneObject& object, const std::string& key, const DataNode& value) {
    if (key == "name") {
        object.name = value.Text();
    } else if (key == "position") {
        object.SetLocalPosition(ReadPosition(value));
    } else if (key == "rotation") {
        object.SetLocalRotation(value.As<Quat>());
    } else if (key == "scale") {
        object.SetLocalScale(value.As<Vec3>());
    } else if (key == "tag") {
        object.tag = value.Text();
    } else if (key == "active") {
        object.SetActive(value.As<bool>());
    } else {
        value.Fail(fmt::format("an object has no \"{}\"", key));
    }
}

}  // namespace

std::unique_ptr<SceneObject> TreeReader::Read(DataNode file, std::string name) {
    StyleSheet styles;
    // This removes the sheet's keys, which `Apply` would otherwise take for properties and refuse.
    styles.Absorb(file);
    styles.Expand(file);

    std::unique_ptr<SceneObject> root = Build(file, 0);
    if (!file.Find("name")) root->name = std::move(name);
    for (const UnreadFields& unread : std::exchange(unread_, {})) ReadFields(unread);
    return root;
}

std::unique_ptr<SceneObject> TreeReader::Build(DataNode& node, int parentLayer) {
    std::unique_ptr<SceneObject> object;
    // A clone keeps the layers of its template; only a plain object takes its parent's.
    if (const DataNode* path = node.Find("template")) {
        const auto source = Resources::Get().Require<Template>(*path);
        object = source->Root().Clone();
        sources_.push_back(source);
    } else {
        object = std::make_unique<SceneObject>("");
        object->SetLayer(parentLayer);
    }
    Apply(*object, node);
    return object;
}

void TreeReader::Apply(SceneObject& object, DataNode& node) {
    // Layers come first, whatever their place in the map, because new children inherit them.
    if (const DataNode* layer = node.Find("layers")) object.SetLayerWithChildren(ReadLayer(*layer));
    // Given both, the object ends on `layer` and the children from its template on `layers`, while
    // children built below inherit `layer`.
    if (const DataNode* layer = node.Find("layer")) object.SetLayer(ReadLayer(*layer));

    for (auto& [key, value] : node.Entries()) {
        if (key == "template" || key == "layer" || key == "layers" || key == "override") continue;
        if (key == "children") {
            for (DataNode& child : value.Items()) object.AddChild(Build(child, object.Layer()));
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            ApplyComponents(object, key, value);
        } else {
            ApplyProperty(object, key, value);
        }
    }

    // Last, so that paths can reach the children added above. The component fields queued here
    // also come after theirs, and so are read over them.
    if (DataNode* overrides = node.Find("override")) {
        for (auto& [path, changes] : overrides->Entries()) {
            SceneObject* target = FindBelow(object, path);
            if (!target) changes.Fail(fmt::format("there is no \"{}\" to override", path));
            // `Apply` skips this key, so it would otherwise go unnoticed.
            if (changes.Find("template")) changes.Fail("an override cannot name a template");
            Apply(*target, changes);
        }
    }
}

void TreeReader::ApplyComponents(SceneObject& object, const std::string& typeName, DataNode& node) {
    const ComponentType* type = ComponentRegistry::Get().Find(typeName);
    if (!type && ComponentRegistry::Get().skipsUnknown) return;
    if (!type) node.Fail(fmt::format("unknown component \"{}\"", typeName));

    // The nth of a type in the file changes the nth that the object has, or else is added.
    std::vector<Component*> present = object.GetComponents<Component>();
    std::erase_if(present, [type](const Component* one) { return &one->Type() != type; });
    // A single map counts as a list of one.
    const std::span<DataNode> all = node.IsList() ? std::span(node.Items()) : std::span(&node, 1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // With two present and three in the file, the first two are changed and the third is
        // added.
        unread_.push_back({i < present.size() ? present[i] : &object.AddComponent(*type), &all[i]});
    }
}

void TreeReader::ReadFields(const UnreadFields& unread) {
    Component& component = *unread.component;
    if (const DataNode* enabled = unread.fields->Find("enabled")) {
        component.SetEnabled(enabled->As<bool>());
        // Handled here for every type, and taken out so that `Read` gets just the type's own
        // fields.
        std::erase_if(unread.fields->Entries(), [](auto& entry) { return entry.key == "enabled"; });
    }
    // Must be set before `Read`, which may come back through `this` to `Find`.
    reading_ = &component.Object();
    component.Type().info.Read(component.Self(), *unread.fields, this);
}

Tracked& TreeReader::Find(const DataNode& path, Filter fits) const {
    SceneObject* object = FindNearest(*reading_, path.Text());
    if (!object) path.Fail(fmt::format("there is no object \"{}\"", path.Text()));
    // A field may want the object itself or one of its components; the first that fits is taken.
    if (fits(*object)) return *object;
    for (Component* component : object->GetComponents<Component>()) {
        if (fits(*component)) return *component;
    }
    path.Fail(fmt::format("\"{}\" lacks the component that this field needs", object->Path()));
}

}  // namespace engine
