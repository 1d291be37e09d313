#pragma once

#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "engine/core/math.h"
#include "engine/resources/resource.h"

namespace engine::gltf {

/// A parsed ".glb" file. The parser trusts the file's indices and offsets, so everything is read
/// through here, where whatever is wrong throws a `DataError` with the file's name.
class Document {
public:
    /// `file` must outlive this.
    explicit Document(const ResourceFile& file);

    const ResourceFile& File() const { return file_; }
    const tinygltf::Model& Model() const { return model_; }

    template <class T>
    const T& At(const std::vector<T>& list, int index, std::string_view what) const {
        if (index < 0 || index >= std::ssize(list)) {
            file_.Fail(fmt::format("there is no {} {}", what, index));
        }
        return list[index];
    }

    std::string_view ViewBytes(int view) const;

    /// An accessor's items as finite floats, whatever they are stored as. `T` is a float, a vector
    /// or a matrix; where `fill` is given, items may be narrower than that and the rest is its.
    template <class T>
    std::vector<T> Floats(int accessor, const T* fill = nullptr) const;
    std::vector<std::uint32_t> Indices(int accessor) const;

    /// Given as JSON text. Empty unless they are a map.
    DataNode Extras(const std::string& json, std::string_view owner) const;

private:
    /// An accessor's place in its buffer, checked.
    struct Items {
        const char* first;
        std::size_t count;
        std::size_t stride;
        int width;
        int componentType;
        bool isNormalized;

        double Number(std::size_t item, int component) const;
    };

    Items Locate(int accessor) const;

    const ResourceFile& file_;
    tinygltf::Model model_;
};

/// glTF is right-handed and the engine left-handed; negating x takes either to the other.
inline Vec3 Mirrored(const Vec3& vector) {
    return {-vector.x, vector.y, vector.z};
}

/// For a rotation as x, y, z, w.
inline Vec4 Mirrored(const Vec4& rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

inline Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Compose(Vec3(0), Quat(), {-1, 1, 1});
    return mirror * matrix * mirror;
}

}  // namespace engine::gltf
