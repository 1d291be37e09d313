#include "engine/platform/machine.h"

#include <cstdlib>

#include <SDL.h>

namespace engine {
namespace {

/// Empty unless the variable holds an absolute path; the desktop standard ignores any other.
std::filesystem::path FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

}  // namespace

int InstalledMemoryMb() {
    return SDL_GetSystemRAM();
}

std::filesystem::path UserDataFolder(std::string_view application) {
    if (const auto data = FolderIn("XDG_DATA_HOME"); !data.empty()) return data / application;
    if (const auto home = FolderIn("HOME"); !home.empty())
        return home / ".local/share" / application;
    return {};
}

}  // namespace engine
