#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/recording_host.h"
#include "framework/core/performance_manager.h"
#include "support/engine_test.h"

namespace support {

/// Holds the save, which must be there before the engine and outlast it.
struct SaveFolder {
    engine::TemporaryFolder save;
};

/// A test inside the whole game, wired as it ships, with no scene loaded.
///
/// Add any tables and preferences that the test needs, then call `Launch`.
class GameTest : protected SaveFolder, public EngineTest {
protected:
    explicit GameTest(kestrova::PerformanceLevel tier = kestrova::PerformanceLevel::Hight);

    /// The host goes before the engine does, so the scene is cleared first.
    ~GameTest() override;

    /// Brings up the managers, as the first scene does.
    void Launch();

    /// Stands in for one of the shipped tables.
    void SetTable(std::string_view name, std::string_view text);

    /// Runs frames, with a real millisecond between them for the downloads' threads, until `holds`.
    /// Fails the test if it still does not after 30 000 frames.
    void RunUntil(const std::function<bool()>& holds);

    /// Moves the wall clock, and the server's with it.
    static void Skip(double seconds) { engine::WallClock::Get().Skip(seconds); }

    std::vector<std::string> hostCalls;
    std::optional<drive::RecordingHost> host{std::in_place, hostCalls};
};

}  // namespace support
