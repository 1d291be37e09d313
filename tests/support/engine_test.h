#pragma once

#include <filesystem>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/platform/engine.h"
#include "support/log_capture.h"

namespace support {

inline constexpr double kFrameSeconds = 1.0 / 60;

/// tests/fixtures.
std::filesystem::path FixtureFolder();

/// A test inside a running engine, with a simulated clock and nothing kept on disk.
///
/// Resources are looked for among the files that the test adds, then the fixtures, then the shipped
/// content. An error left in `log.errors` fails the test, so clear those that are expected.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(engine::EngineSettings settings = {});
    ~EngineTest() override;

    void AddFile(std::string_view name, std::string_view bytes);

    /// Instantiates a template written in place. Throws `DataError`.
    engine::SceneObject& Build(std::string_view yaml);

    void RunFrames(int count = 1);
    void RunSeconds(double realSeconds);

    LogCapture log;
    engine::TemporaryFolder files;
    engine::Engine runtime;
};

}  // namespace support
