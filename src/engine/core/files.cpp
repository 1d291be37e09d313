/*
 * Reads and writes whole files, takes paths apart and manages temporary folders. Reading and
 * writing report file errors through their results.
 */
#include "engine/core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/text.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // The error is not examined here: without the folder, opening the draft fails and the stream
    // remembers it.
    fs::create_directories(path.parent_path(), error);

    // The draft lies beside its target, so the rename stays within one file system and can replace
    // the file in one step.
    const fs::path draft = fs::path(path) += ".writing";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so a late write error shows before the rename.
    file.close();
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;

    fs::remove(draft, error);
    return false;
}

bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && std::ranges::count(Split(path, '/'), "..") == 0;
}

std::string_view WithoutSuffix(std::string_view path) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, the start. "a.b/c.tar.gz" becomes
    // "a.b/c".
    return path.substr(0, path.find('.', path.rfind('/') + 1));
}

fs::path ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "kestrova-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace engine
