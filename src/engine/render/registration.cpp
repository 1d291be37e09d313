/*
 * Connects file endings to loaders and component names to classes, so that resources and scenes
 * can be read from data. `RegisterRenderTypes` hands the load functions above it to `Resources`,
 * which calls them with a file's path and bytes when one is needed.
 */
#include "engine/render/registration.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gltf/model_loader.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"

namespace engine {
namespace {

std::shared_ptr<Texture> LoadTexture(const ResourceFile& file) {
    // The settings lie beside the picture under the same path. Without them the defaults of
    // `Sampling` hold: bilinear, repeating and with mips.
    const auto settings = Resources::Get().Read(file.path + ".texture.yaml");
    const Sampling sampling = settings ? settings->Yaml().As<Sampling>() : Sampling();
    return std::make_shared<Texture>(file.path, file.bytes, file.name, sampling);
}

std::shared_ptr<Shader> LoadShader(const ResourceFile& file) {
    if (!file.path.starts_with(Shader::kFolder)) file.Fail("shaders belong in the folder Shaders");
    // The folder is cut off the name here and put back by `Shader::Find`, so the two must agree on
    // `kFolder`.
    return std::make_shared<Shader>(file.path.substr(Shader::kFolder.size()), file.Yaml());
}

std::shared_ptr<Material> LoadMaterial(const ResourceFile& file) {
    return Material::FromData(file.Yaml());
}

}  // namespace

void RegisterRenderTypes() {
    Resources& resources = Resources::Get();
    resources.AddLoader<Texture>(".png", LoadTexture);
    resources.AddLoader<Shader>(".shader.yaml", LoadShader);
    resources.AddLoader<Material>(".material.yaml", LoadMaterial);
    // One ending serves two types: the type that is asked for decides whether a model gives a
    // whole template or just its first mesh.
    resources.AddLoader<Template>(".glb", gltf::LoadModel);
    resources.AddLoader<Mesh>(".glb", gltf::LoadFirstMesh);

    ComponentRegistry::Get()
        .Add<Camera>("Camera")
        .Add<SceneEnvironment>("Environment")
        .Add<Light>("Light")
        .Add<MeshRenderer>("MeshRenderer")
        .Add<MotionBlur>("MotionBlur")
        .Add<Projector>("Projector")
        .Add<ShaderGlobals>("ShaderGlobals")
        .Add<SkinnedRenderer>("SkinnedRenderer")
        .Add<Skybox>("Skybox");
}

}  // namespace engine
