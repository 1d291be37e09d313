/*
 * Condenses bytes, a file or a folder's list of names into sixteen hexadecimal digits, by
 * scrambling eight bytes at a time into a running state.
 */
#include "forge/core/digest.h"

#include <cstring>
#include <set>

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/random.h"

namespace forge {

std::string Digest(std::string_view bytes) {
    // Starting from the length tells apart inputs that differ only in trailing zero bytes, as a
    // short last word is padded with zeros.
    std::uint64_t state = engine::Scramble(bytes.size() + 1);
    for (std::size_t start = 0; start < bytes.size(); start += sizeof state) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + start, std::min(sizeof word, bytes.size() - start));
        state = engine::Scramble(state ^ word);
    }
    return fmt::format("{:016x}", state);
}

std::string DigestOfPath(const std::filesystem::path& path) {
    if (std::filesystem::is_directory(path)) {
        // Folders are listed in no fixed order; the set sorts the names.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            names.insert(entry.path().filename());
        }
        return Digest(fmt::format("{}", fmt::join(names, "/")));
    }
    const std::optional<std::string> bytes = engine::ReadFile(path);
    return bytes ? Digest(*bytes) : "none";
}

}  // namespace forge
