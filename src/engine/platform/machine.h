#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

int InstalledMemoryMb();

/// Where the desktop wants `application` to keep its data: under $XDG_DATA_HOME, or else under
/// ~/.local/share. It need not exist. Empty when the user has no home.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace engine
