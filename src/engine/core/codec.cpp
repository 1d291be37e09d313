/*
 * Turns the text and lists of a data file into booleans, rotations, colours, rectangles and
 * curves. The compound types go through `As`, and so leave the checking of single numbers to the
 * codecs for those. The two helpers at the top do not return, so code after a failed check can
 * count on a valid value.
 */
#include "engine/core/codec.h"

#include <fmt/format.h>

namespace engine {

void detail::FailExpecting(const DataNode& node, std::string_view what) {
    if (node.IsText()) node.Fail(fmt::format("expected {}, not \"{}\"", what, node.Text()));
    node.Fail(fmt::format("expected {}", what));
}

void detail::FailEnum(const DataNode& node, std::span<const std::string_view> names) {
    std::vector<std::string_view> known(names.begin(), names.end());
    // Empty names would leave bare commas in the message.
    std::erase(known, "");
    FailExpecting(node, fmt::format("one of {}", fmt::join(known, ", ")));
}

void Codec<bool>::Read(bool& value, const DataNode& node, const Linker*) {
    const std::string word = ToLower(Trim(node.Text()));
    if (word != "true" && word != "false") detail::FailExpecting(node, "true or false");
    value = word == "true";
}

void Codec<Quat>::Read(Quat& value, const DataNode& node, const Linker*) {
    value = FromEuler(node.As<Vec3>());
}

void Codec<Color>::Read(Color& value, const DataNode& node, const Linker*) {
    if (node.IsList()) {
        const bool hasAlpha = node.Items().size() == 4;
        // A list without exactly four items has to pass as a `Vec3`, and becomes opaque.
        value = Color::FromVec4(hasAlpha ? node.As<Vec4>() : Vec4(node.As<Vec3>(), 1));
        return;
    }
    const std::optional<Color> color = Color::Parse(node.Text());
    if (!color) detail::FailExpecting(node, "a colour such as F3EBD6 (a # needs quotes)");
    value = *color;
}

void Codec<Rect>::Read(Rect& value, const DataNode& node, const Linker*) {
    const auto numbers = node.As<std::array<float, 4>>();
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Codec<Curve>::Read(Curve& value, const DataNode& node, const Linker*) {
    // `AddKey` only adds, so the curve's earlier keys have to go first.
    value = {};
    if (node.IsText()) return value.AddKey({0, node.As<float>()});

    for (const DataNode& item : node.Items()) {
        const auto numbers = item.As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 4) {
            detail::FailExpecting(item, "a time, a value and at most two slopes");
        }
        Curve::Key key{numbers[0], numbers[1]};
        if (numbers.size() > 2) {
            key.slopeIn = numbers[2];
            // A third number alone serves for both slopes: [0, 1, 2] has 2 on either side, while
            // [0, 1, 2, 3] goes in with 2 and out with 3.
            key.slopeOut = numbers.back();
        }
        value.AddKey(key);
    }
}

}  // namespace engine
