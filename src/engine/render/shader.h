#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/properties.h"

namespace engine {

/// When a material is drawn: lower numbers first. Any number in between will do.
namespace queue {
inline constexpr int kOpaque = 100;
inline constexpr int kCutout = 300;
inline constexpr int kDecal = 390;
inline constexpr int kSky = 400;
inline constexpr int kTransparent = 500;
inline constexpr int kOverlay = 600;

/// Reads a queue's name, such as "Cutout", or its number.
int Read(const DataNode& node);
}  // namespace queue

enum class Blend { Off, Alpha, Premultiplied, Add, AddAlpha, Multiply };
enum class Cull { Back, Front, None };
enum class DepthTest { LessEqual, Less, Equal, Greater, Always };

struct RenderState {
    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    DepthTest depthTest = DepthTest::LessEqual;
    bool depthWrite = true;
    bool colorWrite = true;

    /// In the smallest steps of depth, and as much again per unit of slope. Negative is nearer.
    float depthOffset = 0;
};

/// One trip of a mesh through the GPU. The code has its includes pasted in.
struct ShaderPass {
    RenderState state;
    std::string vertex;
    std::string fragment;
    std::map<std::string, std::string> tags;
};

/// A way to draw surfaces, read from "Shaders/NAME.shader.yaml". See docs/rendering.md.
class Shader : public Resource, public Tracked {
public:
    /// A value that picks a variant of the code: `macro` is defined while it is not zero.
    struct Switch {
        PropertyName property;
        std::string macro;
    };

    static constexpr std::string_view kFolder = "Shaders/";

    /// Throws a `DataError` for a faulty file. The code itself is compiled at first draw.
    Shader(std::string name, const DataNode& file);

    /// Null when there is no such shader.
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// What every shader reads where its material is silent.
    static Properties& Globals();

    /// The whole name, as in "Transparent/Diffuse".
    const std::string& Name() const { return name_; }
    int Queue() const { return queue_; }
    const std::vector<ShaderPass>& Passes() const { return passes_; }
    const std::vector<Switch>& Switches() const { return switches_; }
    const Properties& Defaults() const { return defaults_; }

    /// The value of one of the file's `tags`; empty when it has none of that name.
    std::string_view Tag(const std::string& tag) const;

    /// The detail that the game asks for. Our shaders come in one grade, so it changes nothing.
    int maximumDetail = 0;

private:
    std::string name_;
    int queue_ = queue::kOpaque;
    std::vector<ShaderPass> passes_;
    std::vector<Switch> switches_;
    std::map<std::string, std::string> tags_;
    Properties defaults_;
};

/// A shader is given by its name.
template <>
struct Codec<std::shared_ptr<Shader>> {
    static void Read(std::shared_ptr<Shader>& value, const DataNode& node, const Linker*);
};

}  // namespace engine
