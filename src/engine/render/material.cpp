#include "engine/render/material.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {

std::shared_ptr<Material> Material::Make(std::string_view shaderName) {
    auto material = std::make_shared<Material>(Shader::Find(shaderName));
    if (!material->shader) Log::Error("there is no shader \"{}\"", shaderName);
    material->name = shaderName;
    return material;
}

void Material::Read(const DataNode& map) {
    map.AllowOnly({"shader", "properties", "queue", "cull", "depthWrite"});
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
    return queue.value_or(shader ? shader->Queue() : queue::kOpaque);
}

void Codec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& value, const DataNode& node,
                                            const Linker*) {
    value = nullptr;
    if (node.IsMap()) {
        value = std::make_shared<Material>();
        value->Read(node);
    } else if (!node.Text().empty()) {
        value = Resources::Get().Load<Material>(node.Text());
        if (!value) node.Fail(fmt::format("there is no material \"{}\"", node.Text()));
    }
}

}  // namespace engine
