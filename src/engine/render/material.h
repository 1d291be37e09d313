#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/shader.h"

namespace engine {

/// A shader and the values that it is to read. Copying a material gives an independent one.
///
/// Values are kept whether or not the shader reads them, so `shader` may be swapped at will. While
/// it is null, nothing is drawn.
class Material : public Resource, public Properties {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

    /// A new material with the shader of that name; an error is logged when there is none.
    static std::shared_ptr<Material> Make(std::string_view shaderName);

    /// From a file's map, which may also be written wherever a material's path may.
    static std::shared_ptr<Material> FromData(const DataNode& map);

    /// Reads `shader`, `properties` and the overrides from a map, over what is set already.
    void Read(const DataNode& map);

    /// Empty without a shader.
    std::string_view ShaderName() const;
    int Queue() const;

    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(kMainTexture, std::move(texture));
    }

    std::shared_ptr<Shader> shader;

    /// Where set, these override the shader's.
    std::optional<int> queue;
    std::optional<Cull> cull;
    std::optional<bool> depthWrite;
};

}  // namespace engine
