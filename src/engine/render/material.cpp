/*
 * Makes materials from a shader's name or a data map, and settles which queue they draw in.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<Material> Material::Make(std::string_view shaderName) {
    auto material = std::make_shared<Material>(Shader::Find(shaderName));
    // The caller still gets a material, only one whose `shader` is null.
    if (!material->shader) Log::Error("there is no shader \"{}\"", shaderName);
    return material;
}

std::shared_ptr<Material> Material::FromData(const DataNode& map) {
    auto material = std::make_shared<Material>();
    material->Read(map);
    return material;
}

void Material::Read(const DataNode& map) {
    map.AllowOnly({"shader", "properties", "queue", "cull", "depthWrite"});
    // The present shader is the fallback, so a map may leave it out only where one is already set.
    // A new material from `FromData` has none and must name it.
    shader = map.Get("shader", shader);
    if (!shader) map.Fail("a material needs a shader");
    if (const DataNode* node = map.Find("properties")) Properties::Read(*node);
    if (const DataNode* node = map.Find("queue")) queue = queue::Read(*node);
    cull = map.Get("cull", cull);
    depthWrite = map.Get("depthWrite", depthWrite);
}

std::string_view Material::ShaderName() const {
    return shader ? shader->Name() : std::string_view();
}

int Material::Queue() const {
    // The material's own queue wins, then the shader's, then the opaque one.
    return queue.value_or(shader ? shader->Queue() : queue::kOpaque);
}

}  // namespace engine
