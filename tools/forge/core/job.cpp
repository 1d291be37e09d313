/*
 * Gives a job its files and records a digest for what passes through, inputs in the reader and
 * outputs in the job. Recipe reads through Bytes, and each Write encodes first and then goes
 * through WriteBytes, so the records are kept in few places. Both maps are filled by Note under
 * one mutex.
 */
#include "forge/core/job.h"

#include <algorithm>

#include "engine/core/files.h"
#include "forge/core/digest.h"
#include "forge/core/glb.h"

namespace forge {

namespace fs = std::filesystem;

DataNode RecipeReader::Recipe(const std::string& path) {
    return DataNode::Parse(Bytes(path), (folder_ / path).lexically_normal().string());
}

std::string RecipeReader::Bytes(const std::string& path) {
    std::optional<std::string> bytes = engine::ReadFile(folder_ / path);
    if (!bytes) throw engine::DataError((folder_ / path).string() + ": cannot be read");
    // The digest is taken from the very bytes handed out, so a later change to the file cannot
    // slip in between.
    Note(inputs_, path, Digest(*bytes));
    // Without the move the text would be copied, since the content of an optional is not moved on
    // return by itself.
    return std::move(*bytes);
}

std::vector<std::string> RecipeReader::List(const std::string& folder, std::string_view suffix) {
    // Notes the folder as well, since the result depends on which files are there and not just on
    // their content.
    Note(inputs_, folder, DigestOfPath(folder_ / folder));
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a missing folder yields an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / folder, missing)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(suffix)) {
            names.push_back(name.substr(0, name.size() - suffix.size()));
        }
    }
    // Directory order is unspecified; sorting gives the same list on every run.
    std::ranges::sort(names);
    return names;
}

void RecipeReader::DependOnTree(const fs::path& folder) {
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        // Keys are relative to the recipe folder, like those of the other inputs, even for a tree
        // outside it.
        Note(inputs_, fs::relative(entry.path(), folder_), DigestOfPath(entry.path()));
    }
}

void RecipeReader::Note(Digests& digests, const std::string& path, std::string digest) {
    const std::lock_guard lock(mutex_);
    // A path noted again keeps its latest digest.
    digests[path] = std::move(digest);
}

Job::Job(fs::path recipeFolder, fs::path outputFolder, std::vector<fs::path> contentFolders)
    : RecipeReader(std::move(recipeFolder)),
      outputFolder_(std::move(outputFolder)),
      contentFolders_(std::move(contentFolders)) {}

void Job::Write(const std::string& resource, const Model& model) {
    WriteBytes(resource + ".glb", EncodeGlb(model));
}

void Job::Write(const std::string& resource, const Image& image) {
    WriteBytes(resource + ".png", image.Encode());
}

void Job::Write(const std::string& resource, const Yaml& yaml) {
    WriteBytes(resource + ".yaml", yaml.Text());
}

void Job::WriteBytes(const std::string& path, std::string_view bytes) {
    if (!engine::WriteFile(outputFolder_ / path, bytes)) {
        throw std::runtime_error((outputFolder_ / path).string() + ": cannot be written");
    }
    // Reached only after a successful write, so a failed one leaves no new record.
    Note(outputs_, path, Digest(bytes));
}

}  // namespace forge
