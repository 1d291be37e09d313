/*
 * Parses a binary glTF model and gives checked access to its contents. The constructor tests the
 * container before the parser sees it, and then refuses what cannot be read in full. After that an
 * accessor is read in layers: `ViewBytes` bounds the buffer view, `Locate` bounds the accessor
 * within it, and `Floats` or `Indices` converts the numbers one by one. Each failed check goes
 * through the resource file's `Fail`.
 */
#include "engine/render/gltf/document.h"

#include <cstring>
#include <limits>

#include "engine/core/text.h"

namespace engine::gltf {
namespace {

constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;

// Offsets come from the file and need not suit the alignment of `T`, so the bytes are copied and
// not read through a cast pointer.
template <class T>
T Unaligned(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
double Whole(const char* bytes, bool isNormalized) {
    const double value = Unaligned<T>(bytes);
    // A signed type reaches one step further down than up: the byte -128 gives -128 / 127, about
    // -1.008, and is raised to -1. Unsigned values run from 0 to 1.
    return isNormalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

/// The parser lets the last chunk claim a few bytes more than there are.
bool ChunksFit(std::string_view bytes) {
    std::size_t end = kHeaderSize;
    while (end + kChunkHeaderSize <= bytes.size()) {
        // A chunk begins with its length, which leaves out the eight bytes of its own header. A
        // file with one chunk of 20 bytes must therefore be 12 + 8 + 20 = 40 bytes long. Any other
        // size, or one below 12, is refused.
        end += kChunkHeaderSize + Unaligned<std::uint32_t>(&bytes[end]);
    }
    return end == bytes.size();
}

/// A model is one file: it may open no other, and its pictures are unpacked later, by textures.
void Confine(tinygltf::TinyGLTF& parser) {
    tinygltf::FsCallbacks files{};
    files.FileExists = [](const std::string&, void*) { return false; };
    files.ExpandFilePath = [](const std::string& path, void*) { return path; };
    parser.SetFsCallbacks(files);
    // Accepts each picture without decoding it. The packed bytes stay in their buffer view, from
    // where the material reader copies them.
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int,
                             const unsigned char*, int, void*) { return true; },
                          nullptr);
}

}  // namespace

Document::Document(const ResourceFile& file) : file_(file) {
    if (!file.bytes.starts_with("glTF")) file.Fail("not a binary glTF model");
    if (!ChunksFit(file.bytes)) file.Fail("the model is cut short or damaged");

    tinygltf::TinyGLTF parser;
    Confine(parser);
    // Must be set before parsing, or the `extras_json_string` fields that the readers rely on stay
    // empty.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    std::string error;
    std::string warning;
    bool isParsed = false;
    // What the parser throws is turned into the same failure, with the file's name, as what it
    // reports by returning false.
    try {
        isParsed = parser.LoadBinaryFromMemory(
            &model_, &error, &warning, reinterpret_cast<const unsigned char*>(file.bytes.data()),
            static_cast<unsigned>(file.bytes.size()));
    } catch (const std::exception& thrown) {
        error = thrown.what();
    }
    if (!isParsed) file.Fail(fmt::format("the model is damaged: {}", Split(error, '\n').front()));
    // A model lists an extension as required when it cannot be read properly without it. None is
    // supported, so the first one listed is enough to refuse the file.
    if (!model_.extensionsRequired.empty()) {
        file.Fail(fmt::format("needs the extension {}", model_.extensionsRequired.front()));
    }
}

// The result points into the parsed model and is valid for as long as this document.
std::string_view Document::ViewBytes(int view) const {
    const tinygltf::BufferView& part = At(model_.bufferViews, view, "buffer view");
    const std::vector<unsigned char>& data = At(model_.buffers, part.buffer, "buffer").data;
    // The length is compared with what is left after the offset, because adding the two could
    // overflow. The first test keeps that subtraction from wrapping.
    if (part.byteOffset > data.size() || part.byteLength > data.size() - part.byteOffset) {
        file_.Fail(fmt::format("buffer view {} runs past its buffer", view));
    }
    return {reinterpret_cast<const char*>(data.data()) + part.byteOffset, part.byteLength};
}

Document::Items Document::Locate(int accessor) const {
    const tinygltf::Accessor& access = At(model_.accessors, accessor, "accessor");
    const int width = tinygltf::GetNumComponentsInType(access.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(access.componentType);
    // Components wider than four bytes, which are doubles, are refused along with sparse
    // accessors.
    if (access.sparse.isSparse || width <= 0 || componentSize <= 0 || componentSize > 4) {
        file_.Fail(fmt::format("accessor {} is of a kind that is not supported", accessor));
    }

    const std::string_view bytes = ViewBytes(access.bufferView);
    const std::size_t size = static_cast<std::size_t>(width) * componentSize;
    // A stride of zero means that items are packed tightly, so their own size takes over. Indexing
    // the list directly is fine here because `ViewBytes` has already checked the index.
    const std::size_t stride = std::max(model_.bufferViews[access.bufferView].byteStride, size);
    const std::size_t room = bytes.size() - std::min(access.byteOffset, bytes.size());
    // The last item needs only its own size and not a full stride. With items of 12 bytes, a
    // stride of 16 and room for 60, (60 - 12) / 16 = 3 steps fit, so there may be 4 items. Testing
    // `room < size` first keeps the subtraction from wrapping.
    if (access.count == 0 || room < size || access.count - 1 > (room - size) / stride) {
        file_.Fail(fmt::format("accessor {} is empty or runs past its buffer view", accessor));
    }
    return {&bytes[access.byteOffset], access.count,     stride, width,
            access.componentType,      access.normalized};
}

// Neither argument is checked: callers stay within the count and width that `Locate` returned. A
// double holds 32-bit integers exactly, so large indices lose nothing on the way.
double Document::Items::Number(std::size_t item, int component) const {
    const auto size = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(componentType));
    const char* bytes = first + item * stride + component * size;
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Whole<std::int8_t>(bytes, isNormalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Whole<std::uint8_t>(bytes, isNormalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Whole<std::int16_t>(bytes, isNormalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Whole<std::uint16_t>(bytes, isNormalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Unaligned<float>(bytes);
        default: return Whole<std::uint32_t>(bytes, isNormalized);
    }
}

template <class T>
std::vector<T> Document::Floats(int accessor, const T* fill) const {
    constexpr int kWidth = sizeof(T) / sizeof(float[1]);
    const Items items = Locate(accessor);
    // With a fill, a colour of three numbers read as `Vec4` is allowed and keeps the fill's alpha.
    // Without one the widths must be equal.
    if (fill ? items.width > kWidth : items.width != kWidth) {
        file_.Fail(fmt::format("accessor {} should have {} numbers an item", accessor, kWidth));
    }

    std::vector<T> values(items.count, fill ? *fill : T());
    for (std::size_t item = 0; item < items.count; ++item) {
        // `T` must be nothing but floats in a row, as its components are written through a float
        // pointer.
        auto* numbers = reinterpret_cast<float*>(&values[item]);
        for (int component = 0; component < items.width; ++component) {
            numbers[component] = static_cast<float>(items.Number(item, component));
            if (std::isfinite(numbers[component])) continue;
            file_.Fail(fmt::format("accessor {} holds a number that is not finite", accessor));
        }
    }
    return values;
}

// The template's body is in this source file, so a type used elsewhere needs a line here to link.
template std::vector<float> Document::Floats(int, const float*) const;
template std::vector<Vec2> Document::Floats(int, const Vec2*) const;
template std::vector<Vec3> Document::Floats(int, const Vec3*) const;
template std::vector<Vec4> Document::Floats(int, const Vec4*) const;
template std::vector<Mat4> Document::Floats(int, const Mat4*) const;

// Checks types but not range: whether an index points at an existing vertex is for the caller to
// test.
std::vector<std::uint32_t> Document::Indices(int accessor) const {
    const Items items = Locate(accessor);
    const int type = items.componentType;
    if (items.width != 1 || (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                             type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
                             type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)) {
        file_.Fail(fmt::format("accessor {} does not hold indices", accessor));
    }
    std::vector<std::uint32_t> indices(items.count);
    for (std::size_t item = 0; item < items.count; ++item) {
        indices[item] = static_cast<std::uint32_t>(items.Number(item, 0));
    }
    return indices;
}

DataNode Document::Extras(const std::string& json, std::string_view owner) const {
    // JSON is YAML too, and so the readers of our own files serve.
    if (!json.starts_with('{')) return {};
    return DataNode::Parse(json, fmt::format("{} ({})", file_.name, owner));
}

}  // namespace engine::gltf
