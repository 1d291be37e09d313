#pragma once

#include <filesystem>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace engine {

/// What the launcher says about the machine and this run.
struct SystemInfo {
    int systemMemoryMb = 3072;
    int graphicsMemoryMb = 1024;

    /// Where the game may keep files. Empty for tools that keep nothing.
    std::filesystem::path dataFolder;
    bool isDevelopmentBuild = false;
};

/// The machine that the game runs on, and its way of asking to leave.
class System : public Service<System> {
public:
    explicit System(SystemInfo info) : info_(std::move(info)) {}

    const SystemInfo& Info() const { return info_; }

    /// Only asks: whoever runs the frame loop listens and decides.
    void RequestQuit() { quitRequested.Raise(); }

    Event<> quitRequested;

private:
    SystemInfo info_;
};

}  // namespace engine
