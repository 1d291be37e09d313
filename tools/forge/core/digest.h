#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace forge {

/// A short text that differs whenever `bytes` do.
std::string Digest(std::string_view bytes);

/// The digest of a file's bytes or of the names in a folder; "none" where there is neither.
std::string DigestOfPath(const std::filesystem::path& path);

}  // namespace forge
