#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/description.h"
#include "forge/core/image.h"
#include "forge/core/model.h"
#include "forge/core/yaml.h"

namespace forge {

using engine::DataNode, engine::Description;

/// Digests of files by their paths.
using Digests = std::map<std::string, std::string>;

/// Reads recipes and remembers which, so that nobody has to declare what a job depends on.
///
/// Paths start at the strand's folder under data/recipes/. Any thread may call.
class RecipeReader {
public:
    explicit RecipeReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Parses a YAML file: `Recipe("species/kudu.yaml").As<Species>()`.
    DataNode Recipe(const std::string& path);
    /// Throws if the file cannot be read.
    std::string Bytes(const std::string& path);
    /// The files in `folder` ("." for the strand's own) that end in `suffix`, sorted, and named
    /// without folder or suffix.
    std::vector<std::string> List(const std::string& folder, std::string_view suffix = ".yaml");

    /// For files that are read by other means: notes all that is under a folder, given in full.
    void DependOnTree(const std::filesystem::path& folder);

    const Digests& Inputs() const { return inputs_; }

protected:
    void Note(Digests& digests, const std::string& path, std::string digest);

private:
    std::filesystem::path folder_;
    Digests inputs_;
    std::mutex mutex_;
};

/// What a running job reads and writes through. Any thread may call.
///
/// Output is named by resource path: `Write("Models/kudu", model)` makes Models/kudu.glb.
class Job : public RecipeReader {
public:
    Job(std::filesystem::path recipeFolder, std::filesystem::path outputFolder,
        std::vector<std::filesystem::path> contentFolders);

    /// Where the game would find its resources: the written content, then the forged.
    const std::vector<std::filesystem::path>& ContentFolders() const { return contentFolders_; }

    void Write(const std::string& resource, const Model& model);
    void Write(const std::string& resource, const Image& image);
    /// Adds only ".yaml": a scene is `Write("Scenes/NAME.scene", scene)`.
    void Write(const std::string& resource, const Yaml& yaml);
    /// `path` has its own suffix.
    void WriteBytes(const std::string& path, std::string_view bytes);

    const Digests& Outputs() const { return outputs_; }

private:
    std::filesystem::path outputFolder_;
    std::vector<std::filesystem::path> contentFolders_;
    Digests outputs_;
};

}  // namespace forge
