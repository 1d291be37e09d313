/*
 * Stores shader values in a flat list of entries and turns data nodes into such values. Names
 * become numbers first, so a lookup walks the list comparing numbers. New values go in through
 * `Set`, which keeps one entry for each name, and the getters go through `Find`, falling back when
 * an entry is absent or holds another type.
 */
#include "engine/render/properties.h"

namespace engine {
namespace {

Properties::Value ReadValue(const DataNode& node) {
    if (node.IsList()) {
        const auto numbers = node.As<std::vector<float>>();
        if (numbers.empty() || numbers.size() > 4) node.Fail("expected one to four numbers");

        // Three numbers are an opaque colour.
        Vec4 vector(0, 0, 0, numbers.size() == 3 ? 1 : 0);
        // Components that the list leaves out keep their start value: [2, 3] becomes (2, 3, 0, 0),
        // while [1, 0, 0] becomes (1, 0, 0, 1).
        for (int index = 0; index < std::ssize(numbers); ++index) vector[index] = numbers[index];
        return vector;
    }
    if (const auto number = ParseNumber<float>(node.Text())) return Vec4(*number);
    if (node.Text().starts_with('#')) return node.As<Color>().ToVec4();
    // YAML takes an unquoted # for the start of a comment, so a bare colour arrives here as empty
    // text.
    if (node.Text().empty()) node.Fail("expected a value (a colour with a # needs quotes)");
    // A plain name wins over a texture file of the same name.
    if (auto plain = Texture::Plain(node.Text())) return plain;
    return node.As<std::shared_ptr<Texture>>();
}

template <class T>
T ValueOr(const Properties::Value* value, T fallback) {
    // `get_if` answers null both for a null `value` and for another type, so a missing entry and a
    // mismatched one take the same path.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : fallback;
}

}  // namespace

PropertyName::PropertyName(std::string_view text) {
    // Equal texts get the same number, counted up from 0. The map is local to the function so that
    // it exists even when a constant such as `kMainTexture` is built before `main`.
    static TextMap<std::size_t> numbers;
    auto found = numbers.find(text);
    if (found == numbers.end()) found = numbers.emplace(text, numbers.size()).first;
    number_ = found->second;
}

void Properties::SetTexture(PropertyName name, std::shared_ptr<Texture> texture) {
    if (texture) return Set(name, std::move(texture));
    // Storing a null would leave an entry that `Find` still reports as set, so the entry is
    // removed instead.
    std::erase_if(entries_, [name](const Entry& entry) { return entry.name == name; });
}

void Properties::SetTextureOffset(std::string_view texture, const Vec2& offset) {
    const PropertyName name = std::string(texture).append(kTilingSuffix);
    // Keeps the scale that is already there: (2, 2, 0, 0) with the offset (0.5, 0) becomes (2, 2,
    // 0.5, 0). Without an entry the scale starts at 1.
    Set(name, Vec4(Vec2(ValueOr(Find(name), kNoTiling)), offset));
}

Vec4 Properties::GetVector(PropertyName name) const {
    return ValueOr(Find(name), Vec4(0));
}

std::shared_ptr<Texture> Properties::GetTexture(PropertyName name) const {
    return ValueOr(Find(name), std::shared_ptr<Texture>());
}

const Properties::Value* Properties::Find(PropertyName name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? nullptr : &found->value;
}

void Properties::Set(PropertyName name, Value value) {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    if (found == entries_.end()) return entries_.push_back({name, std::move(value)});
    found->value = std::move(value);
}

void Properties::Merge(const Properties& other) {
    for (const Entry& entry : other.entries_) Set(entry.name, entry.value);
}

bool Properties::AddTo(Fingerprint& print) const {
    bool followed = true;
    for (const Entry& entry : entries_) {
        print.Add(entry.name);
        std::visit([&](const auto& value) { print.Add(value); }, entry.value);
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(&entry.value);
        // The call stands before `&& followed` so that later textures are still added once one has
        // answered false.
        if (texture && *texture) followed = (*texture)->AddTo(print) && followed;
    }
    return followed;
}

void Properties::Read(const DataNode& map) {
    for (const auto& [name, node] : map.Entries()) Set(name, ReadValue(node));
}

}  // namespace engine
