#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/data_node.h"
#include "engine/render/texture.h"

namespace engine {

/// The name of a shader value, boiled down to a number so that a draw compares no texts.
class PropertyName {
public:
    PropertyName(std::string_view text);
    PropertyName(const char* text) : PropertyName(std::string_view(text)) {}
    PropertyName(const std::string& text) : PropertyName(std::string_view(text)) {}

    friend bool operator==(PropertyName, PropertyName) = default;

private:
    std::size_t number_;
};

/// Named values for shaders to read. A getter gives zero or null for what has not been set.
class Properties {
public:
    /// Numbers and colours are kept as vectors; a shader reads as many components as it declares.
    using Value = std::variant<Vec4, Mat4, std::shared_ptr<Texture>>;

    void SetFloat(PropertyName name, float value) { Set(name, Vec4(value)); }
    void SetVector(PropertyName name, const Vec4& value) { Set(name, value); }
    void SetColor(PropertyName name, const Color& value) { Set(name, value.ToVec4()); }
    void SetMatrix(PropertyName name, const Mat4& value) { Set(name, value); }

    /// With null, shaders read their default again.
    void SetTexture(PropertyName name, std::shared_ptr<Texture> texture);

    /// Changes the second half of the vector `texture` + "Tiling".
    void SetTextureOffset(std::string_view texture, const Vec2& offset);

    float GetFloat(PropertyName name) const { return GetVector(name).x; }
    Vec4 GetVector(PropertyName name) const;
    Color GetColor(PropertyName name) const { return Color::FromVec4(GetVector(name)); }
    std::shared_ptr<Texture> GetTexture(PropertyName name) const;

    /// Takes on every value that `other` has.
    void Merge(const Properties& other);

    /// Null when it has not been set.
    const Value* Find(PropertyName name) const;

    /// Adds every value to `print`, a texture as `Texture::AddTo` does. Answers false where a
    /// value is a render texture.
    bool AddTo(Fingerprint& print) const;

    /// Adds a map's entries: a number, a list of up to four, a colour such as "#F3EBD6", or a
    /// texture by its path or plain name.
    void Read(const DataNode& map);

private:
    struct Entry {
        PropertyName name;
        Value value;
    };

    void Set(PropertyName name, Value value);

    std::vector<Entry> entries_;
};

inline const PropertyName kMainTexture = "_MainTex";
inline const PropertyName kMainColor = "_Color";

/// Added to a texture's name, this names its scale (xy) and offset (zw).
inline constexpr std::string_view kTilingSuffix = "Tiling";
inline constexpr Vec4 kNoTiling{1, 1, 0, 0};

template <>
struct Codec<Properties> {
    static void Read(Properties& value, const DataNode& node, const Linker*) { value.Read(node); }
};

}  // namespace engine
