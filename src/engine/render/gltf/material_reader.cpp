/*
 * Builds engine materials and textures from a glTF model on demand, and keeps each under its index
 * so that later requests share it. A material's extras decide the route: they may name a finished
 * material resource, name a shader and carry its settings, or do neither, in which case a plain
 * shader is chosen by alpha mode. Colour, texture, cutoff and culling then come from the glTF
 * fields on the last two routes.
 */
#include "engine/render/gltf/material_reader.h"

namespace engine::gltf {
namespace {

std::string_view PlainShaderFor(const tinygltf::Material& material) {
    if (material.alphaMode == "BLEND") return "Transparent/Diffuse";
    return material.alphaMode == "MASK" ? "Transparent/Cutout/Diffuse" : "Diffuse";
}

Sampling SamplingOf(const tinygltf::Sampler& sampler) {
    Sampling sampling;
    if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) sampling.filter = Filter::Nearest;
    // Mips are dropped only for the two minifying filters that use none. A sampler that gives no
    // filter keeps them.
    sampling.mips = sampler.minFilter != TINYGLTF_TEXTURE_FILTER_NEAREST &&
                    sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR;
    if (sampler.wrapT == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) sampling.wrap = Wrap::RepeatU;
    // Comes second so that it wins when both directions clamp. Clamping S alone clamps both, while
    // clamping T alone keeps U repeating.
    if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) sampling.wrap = Wrap::Clamp;
    return sampling;
}

}  // namespace

std::shared_ptr<Material> MaterialReader::Get(int index) {
    // Asking the map makes an empty slot, and the reference to it stays good while others are
    // added. If reading throws, the slot stays empty and the next request tries again.
    std::shared_ptr<Material>& material = materials_[index];
    if (material) return material;
    material = Read(index == -1 ? tinygltf::Material()
                                : document_.At(document_.Model().materials, index, "material"));
    return material;
}

std::shared_ptr<Material> MaterialReader::Read(const tinygltf::Material& source) {
    const DataNode extras = document_.Extras(source.extras_json_string, source.name);
    // A named resource replaces the material entirely, and the glTF fields beside it are ignored.
    if (const DataNode* path = extras.Find("material")) {
        return Resources::Get().Require<Material>(*path);
    }

    const bool namesShader = extras.Find("shader") != nullptr;
    // With a shader named in the extras the material starts blank, and the extras are read into it
    // once the glTF values are set.
    auto material =
        namesShader ? std::make_shared<Material>() : Material::Make(PlainShaderFor(source));
    material->path = source.name;

    // What glTF leaves at its default is left to the shader's.
    const tinygltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
    if (const std::vector<double>& factor = base.baseColorFactor; factor.size() == 4) {
        const Vec4 color(factor[0], factor[1], factor[2], factor[3]);
        if (color != Vec4(1)) material->SetVector(kMainColor, color);
    }
    if (base.baseColorTexture.index >= 0) {
        material->SetMainTexture(GetTexture(base.baseColorTexture.index));
    }
    if (source.alphaMode == "MASK") {
        material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
    }
    if (source.doubleSided) material->cull = Cull::None;

    // Extras without a shader are some other tool's.
    if (namesShader) material->Read(extras);
    return material;
}

std::shared_ptr<Texture> MaterialReader::GetTexture(int index) {
    // The key is the texture's index and not the image's, so one image used with two samplers
    // makes two textures.
    std::shared_ptr<Texture>& texture = textures_[index];
    if (texture) return texture;

    const tinygltf::Model& model = document_.Model();
    const tinygltf::Texture& source = document_.At(model.textures, index, "texture");
    const tinygltf::Image& image = document_.At(model.images, source.source, "image");
    // An image without a buffer view refers to its data by URI, which is not followed.
    if (image.bufferView < 0) document_.File().Fail("its pictures must be inside the file");
    const Sampling sampling =
        source.sampler < 0 ? Sampling()
                           : SamplingOf(document_.At(model.samplers, source.sampler, "sampler"));
    // The packed bytes are copied, so the texture does not need the document to stay alive for
    // them.
    texture = std::make_shared<Texture>(
        image.name, std::string(document_.ViewBytes(image.bufferView)),
        fmt::format("{} (image {})", document_.File().name, source.source), sampling);
    return texture;
}

}  // namespace engine::gltf
