/*
 * Builds one engine with its game services on first use and keeps them until the process ends,
 * because fuzz inputs run one after another in the same process. Files put here land in a
 * temporary folder that the engine searches first.
 */
#include "support.h"

#include "content/services.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/services.h"
#include "profile/services.h"

namespace fuzz {
namespace {

// The order of the members matters: `runtime` is built from the path of `content`, and the
// services are made after the engine and destroyed before it.
struct Process {
    Process()
        : quiet([](engine::Log::Level, std::string_view) {}), runtime([this] {
              engine::EngineSettings settings;
              settings.contentFolders.insert(settings.contentFolders.begin(), content.Path());
              // A fixed start keeps the real date from changing a run.
              settings.simulatedStart = engine::ParseUtc("2026-03-02T10:00:00Z");
              return settings;
          }()) {}

    engine::Log::Listener quiet;
    engine::TemporaryFolder content;
    engine::TemporaryFolder scratch;
    engine::Engine runtime;
    // The tiers above the profile are absent, and these give the answers of a game without them.
    kestrova::FrameworkServices framework;
    kestrova::ContentServices contentParts;
    kestrova::ProfileServices profile;
};

Process& TheProcess() {
    static Process process;
    return process;
}

}  // namespace

engine::Engine& Runtime() {
    return TheProcess().runtime;
}

const std::filesystem::path& Scratch() {
    return TheProcess().scratch.Path();
}

void PutFile(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = TheProcess().content.Path() / name;
    std::filesystem::create_directories(path.parent_path());
    engine::WriteFile(path, bytes);
    engine::Resources::Get().UnloadUnused();
}

}  // namespace fuzz
