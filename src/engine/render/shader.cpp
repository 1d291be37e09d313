/*
 * Reads shader files into passes of complete source text and render state. The constructor takes
 * the shader's own keys first, then either walks the `passes` list or treats the rest of the file
 * as a single pass. For each pass, `ReadPass` collects the state and lets `AppendCode` paste the
 * includes into both stages. Nothing is compiled here.
 */
#include "engine/render/shader.h"

#include <set>

#include <fmt/format.h>

#include "engine/resources/resources.h"

namespace engine {
namespace {

using Tags = std::map<std::string, std::string>;

constexpr std::size_t kMostSwitches = 16;

/// Pastes each include in, the first time it is named. `origin` takes the blame for a missing one.
void AppendCode(std::string& result, std::string_view code, const DataNode& origin,
                std::set<std::string>& included) {
    for (const std::string_view line : Split(code, '\n')) {
        if (!Trim(line).starts_with("#include")) {
            result.append(line).push_back('\n');
            continue;
        }
        // Splitting at the quotes gives the text before, the path and the text after, hence three
        // pieces.
        const std::vector<std::string_view> pieces = Split(line, '"');
        if (pieces.size() != 3) origin.Fail("expected #include \"PATH\"");
        // Paths start at the shader folder, not at the including file: "Lib/Fog" means
        // "Shaders/Lib/Fog.glsl".
        const std::string path = fmt::format("{}{}.glsl", Shader::kFolder, pieces[1]);
        // The path is noted before its file is read, so files that include each other do not
        // recurse forever.
        if (!included.insert(path).second) continue;

        const auto include = Resources::Get().Read(path);
        if (!include) origin.Fail(fmt::format("there is no {} to include", path));
        AppendCode(result, include->bytes, origin, included);
    }
}

std::string ReadCode(const DataNode& node) {
    std::string code;
    // Each stage starts with an empty set, because vertex and fragment code each need their own
    // copy of a shared include.
    std::set<std::string> included;
    AppendCode(code, node.Text(), node, included);
    return code;
}

ShaderPass ReadPass(const DataNode& node) {
    node.AllowOnly({"vertex", "fragment", "blend", "cull", "depthTest", "depthWrite", "colorWrite",
                    "depthOffset", "tags"});
    RenderState state;
    state.blend = node.Get("blend", state.blend);
    state.cull = node.Get("cull", state.cull);
    state.depthTest = node.Get("depthTest", state.depthTest);
    // Needs `blend` to be read already: a pass that blends leaves depth alone unless the file says
    // otherwise.
    state.depthWrite = node.Get("depthWrite", state.blend == Blend::Off);
    state.colorWrite = node.Get("colorWrite", state.colorWrite);
    state.depthOffset = node.Get("depthOffset", state.depthOffset);
    return {state, ReadCode(node["vertex"]), ReadCode(node["fragment"]), node.Get("tags", Tags())};
}

}  // namespace

// Names are tried before numbers. A number need not match a named queue: 350 falls between
// `Cutout` and `Decal`.
int queue::Read(const DataNode& node) {
    static const std::map<std::string, int> named = {
        {"Opaque", kOpaque},           {"Decal", kDecal},    {"Cutout", kCutout}, {"Sky", kSky},
        {"Transparent", kTransparent}, {"Overlay", kOverlay}};
    if (const auto found = named.find(node.Text()); found != named.end()) return found->second;
    if (const auto number = ParseNumber<int>(node.Text())) return *number;
    node.Fail(fmt::format("\"{}\" is neither a queue's name nor a number", node.Text()));
}

Shader::Shader(std::string name, const DataNode& file)
    : name_(std::move(name)),
      tags_(file.Get("tags", Tags())),
      defaults_(file.Get("properties", Properties())) {
    if (const DataNode* node = file.Find("queue")) queue_ = queue::Read(*node);
    for (const std::string& property : file.Get("switches", std::vector<std::string>())) {
        // A switch on "_GLOW" defines the macro "_GLOW_ON".
        switches_.push_back({property, property + "_ON"});
    }
    // Each switch can double the variants of the code, so 16 already allow 65536.
    if (switches_.size() > kMostSwitches) file["switches"].Fail("too many switches");

    if (const DataNode* passes = file.Find("passes")) {
        file.AllowOnly({"queue", "properties", "switches", "tags", "passes"});
        for (const DataNode& pass : passes->Items()) passes_.push_back(ReadPass(pass));
        return;
    }

    // Without a list, whatever is not the shader's own is its one pass.
    DataNode pass = file;
    // `tags` stays in, so the shader and its one pass both get them. Any other unknown key is
    // caught by `AllowOnly` in `ReadPass`.
    std::erase_if(pass.Entries(), [](const DataNode::Entry& entry) {
        return entry.key == "queue" || entry.key == "properties" || entry.key == "switches";
    });
    passes_.push_back(ReadPass(pass));
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Resources::Get().Load<Shader>(std::string(kFolder).append(name));
}

Properties& Shader::Globals() {
    static Properties globals;
    return globals;
}

// The view points into `tags_`, so it must not outlive the shader.
std::string_view Shader::Tag(const std::string& tag) const {
    const auto found = tags_.find(tag);
    return found == tags_.end() ? std::string_view() : found->second;
}

void Codec<std::shared_ptr<Shader>>::Read(std::shared_ptr<Shader>& value, const DataNode& node,
                                          const Linker*) {
    // Empty text is a valid way to say "no shader", while an unknown name is an error. In both
    // cases no earlier shader is left in `value`.
    value = nullptr;
    if (node.Text().empty()) return;
    value = Shader::Find(node.Text());
    if (!value) node.Fail(fmt::format("there is no shader \"{}\"", node.Text()));
}

}  // namespace engine
