#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// All the bytes of a file; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates the folders on the way, and replaces the file in one step so that no reader ever finds
/// half of it. False when that fails.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether a path, joined to a folder, stays in it: it is not absolute and has no ".." in it.
bool StaysInside(std::string_view path);

/// Up to the first dot of the file's own name.
std::string_view WithoutSuffix(std::string_view path);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// A fresh folder that is removed, with all that it holds, when this object goes.
class TemporaryFolder {
public:
    /// Throws `std::system_error` when no folder can be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
